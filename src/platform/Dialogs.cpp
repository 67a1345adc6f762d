/*
 * Sends message boxes and the file, color and text prompts through one replaceable TDialogs
 * object. Dialogs() returns the current object, and SetDialogs swaps it and hands the old one to
 * the caller. The prompts start from the value in the caller's variable and, when cancelled,
 * return false and leave that variable as it was.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include "platform/SysColors.h"

namespace {

// Built on the first call, so it is ready however early in the program a dialog is asked for.
std::unique_ptr<TDialogs>& Current() {
  static std::unique_ptr<TDialogs> dialogs = std::make_unique<TDialogs>();
  return dialogs;
}

// Message boxes carry the program's title. It is not set as Qt's application display
// name, which the window system would append to every dialog's caption.
QString Title() { return QStringLiteral("Tintora 1.0"); }

}  // namespace

TDialogs& Dialogs() { return *Current(); }

// Turns pairs of description and patterns into Qt's form: "Images (*.png)|*.png;*.bmp" becomes
// "Images (*.png *.bmp)". A last part without a partner is dropped.
QString QtFileFilter(const QString& Filter) {
  const QStringList parts = Filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    // The description's own "(...)" is replaced by the patterns in Qt's notation.
    const qsizetype paren = description.lastIndexOf(QLatin1Char('('));
    // A parenthesis at position 0 stays, since cutting there would leave an empty description.
    if (paren > 0 && description.endsWith(QLatin1Char(')'))) description = description.left(paren).trimmed();
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& p : patterns) p = p.trimmed();
    filters.append(QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' '))));
  }
  return filters.join(QStringLiteral(";;"));
}

std::unique_ptr<TDialogs> SetDialogs(std::unique_ptr<TDialogs> Value) {
  // Moved out first, because assigning over it would destroy the old object. A null Value installs
  // a plain TDialogs, so Dialogs() always has an object to return.
  std::unique_ptr<TDialogs> old = std::move(Current());
  Current() = Value ? std::move(Value) : std::make_unique<TDialogs>();
  return old;
}

void TDialogs::ShowError(QWidget* Parent, const QString& Text) { QMessageBox::critical(Parent, Title(), Text); }

void TDialogs::ShowMessage(QWidget* Parent, const QString& Text) {
  QMessageBox::information(Parent, Title(), Text);
}

bool TDialogs::ShowMessageOptOut(QWidget* Parent, const QString& Text, const QString& OptOut) {
  QMessageBox box(QMessageBox::Information, Title(), Text, QMessageBox::Ok, Parent);
  auto* check = new QCheckBox(OptOut, &box);
  box.setCheckBox(check);
  box.exec();
  // The check box is a child of box, so it is read before box is destroyed. Its state counts
  // however the box was closed.
  return check->isChecked();
}

bool TDialogs::Confirm(QWidget* Parent, const QString& Caption, const QString& Text) {
  // Any result other than Yes is a refusal, closing the box included.
  return QMessageBox::question(Parent, Caption, Text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool TDialogs::ExecuteColor(QWidget* Parent, TColor& Color) {
  const QColor chosen = QColorDialog::getColor(ToQColor(Color), Parent);
  // Qt reports a cancelled color dialog as an invalid color.
  if (!chosen.isValid()) return false;
  Color = FromQColor(chosen);
  return true;
}

bool TDialogs::ExecuteOpen(QWidget* Parent, const QString& Title, const QString& Filter, QString& FileName) {
  const QString name = QFileDialog::getOpenFileName(Parent, Title, FileName, Filter);
  if (name.isEmpty()) return false;
  FileName = name;
  return true;
}

bool TDialogs::ExecuteSave(QWidget* Parent, const QString& Title, const QString& Filter,
                           const QString& DefaultSuffix, QString& FileName) {
  QFileDialog dlg(Parent, Title, FileName, Filter);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setDefaultSuffix(DefaultSuffix);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
  FileName = dlg.selectedFiles().first();
  return true;
}

bool TDialogs::ExecuteSaveAs(QWidget* Parent, const QString& Title, const QString& Filter, QString& SelectedFilter,
                             QString& FileName) {
  QFileDialog dlg(Parent, Title, FileName, Filter);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  // The first pattern's extension, so the overwrite question asks about the real name.
  const auto suffixOf = [](const QString& NameFilter) {
    // "PNG (*.png *.apng)" gives "png": the 3 skips "(*." and the next space or parenthesis ends
    // it. "All files (*)" has no match and gives an empty suffix.
    const qsizetype star = NameFilter.indexOf(QLatin1String("(*."));
    if (star < 0) return QString();
    QString ext = NameFilter.mid(star + 3);
    const qsizetype end = ext.indexOf(QRegularExpression(QStringLiteral("[ )]")));
    return end < 0 ? ext : ext.left(end);
  };
  if (!SelectedFilter.isEmpty()) dlg.selectNameFilter(SelectedFilter);
  // Set once by hand, since filterSelected is raised only when the user picks a filter. It must
  // follow selectNameFilter to see the caller's choice.
  dlg.setDefaultSuffix(suffixOf(dlg.selectedNameFilter()));
  QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg,
                   [&](const QString& f) { dlg.setDefaultSuffix(suffixOf(f)); });
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
  FileName = dlg.selectedFiles().first();
  SelectedFilter = dlg.selectedNameFilter();
  return true;
}

bool TDialogs::InputQuery(QWidget* Parent, const QString& Caption, const QString& Prompt, QString& Value) {
  bool ok = false;
  const QString text = QInputDialog::getText(Parent, Caption, Prompt, QLineEdit::Normal, Value, &ok);
  // The flag tells Cancel from an accepted empty text, which is stored like any other.
  if (!ok) return false;
  Value = text;
  return true;
}
