/*
 * Runs the dialog on its own copy of the user's formats, formats_, so the caller's list stays
 * untouched whatever is done here. Typing goes through EditChanged straight into that copy, while
 * adding, removing and moving change it and then call Reload to rebuild the rows. Both ways end in
 * UpdateState, which refreshes the preview, the error line and the buttons. List rows and formats_
 * are tied by position: the built-in rows come first, so a row number less BuiltInCount is an
 * index into formats_.
 */
#include "app/CopyFormatsForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/ContrastInk.h"

namespace {

constexpr char kPlaceholderHelp[] =
    "Placeholders: %r %g %b  %hex  %name  %hslH %hslS %hslL  %hsvH %hsvS %hsvV  %c %m %y %k\n"
    "%cieL %cieA %cieB %cieX %cieY %cieZ %cieC %cieH  %lab %labL %labA %labB  %lch %lchL %lchC %lchH\n"
    "%oklab %oklabL %oklabA %oklabB  %oklch %oklchL %oklchC %oklchH  %hwb %hwbH %hwbW %hwbB  %p3 %p3R %p3G %p3B";

// The first error among the entries, with the entry's position; empty when all can be
// saved. Entries kept from the file as the program could not use them are saved as
// they were, and do not hold up the others.
QString FirstError(const TCopyTemplates& Formats, int& Index) {
  // Stops at the first fault: if entry 0 is good, 1 is marked unusable and 2 is broken, Index
  // becomes 2.
  for (std::size_t i = 0; i < Formats.size(); ++i) {
    if (!Formats[i].Unusable.empty()) continue;
    // The entry is taken out of the list it is checked against, so it is never compared with
    // itself. Unusable entries stay in that list, although they are not checked themselves.
    TCopyTemplates others = Formats;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
    const std::string why = CopyTemplateError(Formats[i], others);
    if (!why.empty()) {
      Index = static_cast<int>(i);
      return QString::fromStdString(why);
    }
  }
  Index = -1;
  return {};
}

}  // namespace

TCopyFormatsForm::TCopyFormatsForm(QWidget* Parent, const TCopyTemplates& Formats, TColor Color, int Opacity)
    : QDialog(Parent), color_(Color), opacity_(Opacity), formats_(Formats) {
  setObjectName(QStringLiteral("frmCopyFormats"));
  setWindowTitle(QStringLiteral("Copy Formats"));
  setMinimumWidth(600);  // the placeholders' lines fit unbroken
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  lstFormats = new QListWidget(this);
  lstFormats->setObjectName(QStringLiteral("lstFormats"));
  lstFormats->setMinimumWidth(280);
  top->addWidget(lstFormats, 1);
  auto* side = new QVBoxLayout;
  // Makes one side button and adds it below the earlier ones. The click handler captures the
  // button and the member pointer by value, as it runs long after this lambda is gone.
  auto button = [this, side](const char* name, const QString& caption, void (TCopyFormatsForm::*handler)(QObject*)) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, [this, b, handler] { (this->*handler)(b); });
    side->addWidget(b);
    return b;
  };
  btnAdd = button("btnAdd", QStringLiteral("&Add"), &TCopyFormatsForm::btnAddClick);
  btnRemove = button("btnRemove", QStringLiteral("&Remove"), &TCopyFormatsForm::btnRemoveClick);
  btnUp = button("btnUp", QStringLiteral("&Up"), &TCopyFormatsForm::btnUpClick);
  btnDown = button("btnDown", QStringLiteral("Do&wn"), &TCopyFormatsForm::btnDownClick);
  side->addStretch();
  top->addLayout(side);
  layout->addLayout(top, 1);

  auto* fields = new QGridLayout;
  auto* nameLabel = new QLabel(QStringLiteral("&Name:"), this);
  edtName = new QLineEdit(this);
  edtName->setObjectName(QStringLiteral("edtName"));
  nameLabel->setBuddy(edtName);
  auto* templateLabel = new QLabel(QStringLiteral("&Template:"), this);
  edtTemplate = new QLineEdit(this);
  edtTemplate->setObjectName(QStringLiteral("edtTemplate"));
  templateLabel->setBuddy(edtTemplate);
  lblPreview = new QLabel(this);
  lblPreview->setObjectName(QStringLiteral("lblPreview"));
  lblPreview->setTextInteractionFlags(Qt::TextSelectableByMouse);
  fields->addWidget(nameLabel, 0, 0);
  fields->addWidget(edtName, 0, 1);
  fields->addWidget(templateLabel, 1, 0);
  fields->addWidget(edtTemplate, 1, 1);
  fields->addWidget(new QLabel(QStringLiteral("Preview:"), this), 2, 0);
  fields->addWidget(lblPreview, 2, 1);
  layout->addLayout(fields);
  lblError = new QLabel(this);
  lblError->setObjectName(QStringLiteral("lblError"));
  lblError->setWordWrap(true);
  // An error reads as one: red, as dark or light as the theme's window needs for 4.5:1.
  {
    QPalette p = lblError->palette();
    p.setColor(QPalette::WindowText, ReadableInk(QColor(0xC0, 0x1C, 0x28), p.color(QPalette::Window), 4.5));
    lblError->setPalette(p);
  }
  layout->addWidget(lblError);
  auto* help = new QLabel(QString::fromLatin1(kPlaceholderHelp), this);
  help->setObjectName(QStringLiteral("lblPlaceholders"));
  help->setWordWrap(true);
  help->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(help);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  btnOk = new QPushButton(QStringLiteral("OK"), this);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  bottom->addWidget(btnOk);
  bottom->addWidget(btnCancel);
  layout->addLayout(bottom);

  connect(lstFormats, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
  // textEdited comes only from the user's typing, not from setText. ShowSelected can therefore
  // fill the fields without EditChanged running, which would clear the Unusable mark of an entry
  // that was merely selected.
  connect(edtName, &QLineEdit::textEdited, this, [this] { EditChanged(); });
  connect(edtTemplate, &QLineEdit::textEdited, this, [this] { EditChanged(); });
  // With no formats of the user's own, -1 selects the first built-in row.
  Reload(formats_.empty() ? -1 : 0);
  // Sized now, so that showing centres the dialog on the window by its real size.
  adjustSize();
}

int TCopyFormatsForm::BuiltInCount() const { return static_cast<int>(BuiltInCopyFormats().size()); }

// With 17 built-in rows, row 18 gives 1, while row 3 gives -14 and so -1. No current row (-1) also
// ends as -1.
int TCopyFormatsForm::SelectedOwn() const {
  const int own = lstFormats->currentRow() - BuiltInCount();
  return own >= 0 && own < static_cast<int>(formats_.size()) ? own : -1;
}

QString TCopyFormatsForm::RowText(int Own) const {
  const TCopyTemplate& f = formats_[static_cast<std::size_t>(Own)];
  const QString text =
      QString::fromStdString(f.Name) + QStringLiteral("  \u2014  ") + QString::fromStdString(f.Template);
  return f.Unusable.empty() ? text : QStringLiteral("(not offered) ") + text;
}

// Rebuilds all rows from formats_ and selects the given own entry. Call it after formats_ has
// changed, since SelectedOwn relies on rows and entries matching.
void TCopyFormatsForm::Reload(int SelectOwn) {
  // Clearing and filling the list can change the current row and fire its signal; the flag makes
  // ShowSelected ignore that while the rows are incomplete.
  loading_ = true;
  lstFormats->clear();
  for (const TCopyFormatItem& item : BuiltInCopyFormats()) {
    const QString name = QString::fromStdString(item.Name);
    auto* row = new QListWidgetItem(QString::fromStdString(item.Caption) + QStringLiteral("  (built-in") +
                                    (name.isEmpty() ? QString() : QStringLiteral(": ") + name) + QStringLiteral(")"));
    row->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
    lstFormats->addItem(row);
  }
  for (int i = 0; i < static_cast<int>(formats_.size()); ++i) lstFormats->addItem(RowText(i));
  loading_ = false;
  lstFormats->setCurrentRow(SelectOwn >= 0 ? BuiltInCount() + SelectOwn : 0);
  // Called outright, because no signal comes if the current row was already this one. Running it
  // twice only sets the same values again.
  ShowSelected();
}

void TCopyFormatsForm::ShowSelected() {
  if (loading_) return;
  const int own = SelectedOwn();
  const bool editable = own >= 0;
  edtName->setEnabled(editable);
  edtTemplate->setEnabled(editable);
  if (editable) {
    edtName->setText(QString::fromStdString(formats_[static_cast<std::size_t>(own)].Name));
    edtTemplate->setText(QString::fromStdString(formats_[static_cast<std::size_t>(own)].Template));
  } else {
    // A built-in form has no template to show, so its caption, such as "rgb(r, g, b)", stands in
    // the disabled template field.
    const TCopyFormatItems& list = BuiltInCopyFormats();
    const int row = lstFormats->currentRow();
    const bool builtIn = row >= 0 && row < BuiltInCount();
    edtName->setText(builtIn ? QString::fromStdString(list[static_cast<std::size_t>(row)].Name) : QString());
    edtTemplate->setText(builtIn ? QString::fromStdString(list[static_cast<std::size_t>(row)].Caption) : QString());
  }
  UpdateState();
}

// Stores both fields in the selected entry at each keystroke, even while the result is faulty;
// UpdateState then keeps OK disabled until it is mended.
void TCopyFormatsForm::EditChanged() {
  const int own = SelectedOwn();
  if (own < 0) return;
  TCopyTemplate& f = formats_[static_cast<std::size_t>(own)];
  f.Name = edtName->text().toStdString();
  f.Template = edtTemplate->text().toStdString();
  // Edited, it is the user's again: checked as any other.
  f.Unusable.clear();
  // Only this row's text is changed. A Reload here would refill the field being typed in and move
  // its cursor.
  if (QListWidgetItem* row = lstFormats->currentItem()) row->setText(RowText(own));
  UpdateState();
}

// Derives the preview, the message and the button states from formats_ and the current row, so it
// must run after either changes.
void TCopyFormatsForm::UpdateState() {
  const int own = SelectedOwn();
  const int row = lstFormats->currentRow();
  QString preview;
  if (own >= 0) {
    preview = QString::fromStdString(ExpandCopyTemplate(formats_[static_cast<std::size_t>(own)].Template, color_));
  } else if (row >= 0 && row < BuiltInCount()) {
    // Only built-in forms use the opacity; the user's templates are expanded from the color alone.
    preview = QString::fromStdString(BuiltInCopyFormats()[static_cast<std::size_t>(row)].Text(ColorValueOf(color_), opacity_));
  }
  lblPreview->setText(preview);
  // The selected entry's fault first; otherwise the first fault of any other entry.
  QString why;
  if (own >= 0) {
    TCopyTemplates others = formats_;
    others.erase(others.begin() + own);
    const TCopyTemplate& f = formats_[static_cast<std::size_t>(own)];
    why = f.Unusable.empty() ? QString::fromStdString(CopyTemplateError(f, others))
                             : QStringLiteral("Not offered in the menus (kept in the file as it is): ") +
                                   QString::fromStdString(f.Unusable);
  }
  // faulty is a valid index only when first is not empty, which is why the message below tests
  // first before using it.
  int faulty = -1;
  const QString first = FirstError(formats_, faulty);
  if (why.isEmpty() && !first.isEmpty())
    why = QString::fromStdString(formats_[static_cast<std::size_t>(faulty)].Name) + QStringLiteral(": ") + first;
  lblError->setText(why);
  // OK depends on the whole list, not on the selected entry. An entry marked unusable shows its
  // reason above but does not disable OK.
  btnOk->setEnabled(first.isEmpty());
  btnRemove->setEnabled(own >= 0);
  btnUp->setEnabled(own > 0);
  btnDown->setEnabled(own >= 0 && own + 1 < static_cast<int>(formats_.size()));
  // The limit is kept by disabling the button; btnAddClick does not test it again.
  btnAdd->setEnabled(static_cast<int>(formats_.size()) < kMaxCopyTemplates);
}

void TCopyFormatsForm::btnAddClick(QObject*) {
  // A free name: format1, format2, ...
  std::string name;
  // The empty name forces the first round. With format1 and format3 taken, the loop tries format1,
  // then stops at format2.
  for (int n = 1; name.empty() || FindCopyTemplate(formats_, name); ++n) name = "format" + std::to_string(n);
  formats_.push_back({name, "%hex", {}});
  Reload(static_cast<int>(formats_.size()) - 1);
  edtTemplate->setFocus();
  // The starting template is selected, so typing replaces it at once.
  edtTemplate->selectAll();
}

void TCopyFormatsForm::btnRemoveClick(QObject*) {
  const int own = SelectedOwn();
  if (own < 0) return;
  formats_.erase(formats_.begin() + own);
  // Selects the entry that moved into the gap, or the new last one: removing index 0 of 3 selects
  // 0, removing index 2 selects 1.
  Reload(formats_.empty() ? -1 : std::min(own, static_cast<int>(formats_.size()) - 1));
}

void TCopyFormatsForm::btnUpClick(QObject*) {
  const int own = SelectedOwn();
  if (own <= 0) return;
  std::swap(formats_[static_cast<std::size_t>(own)], formats_[static_cast<std::size_t>(own - 1)]);
  // The selection follows the moved entry, so repeated clicks carry it further up.
  Reload(own - 1);
}

void TCopyFormatsForm::btnDownClick(QObject*) {
  const int own = SelectedOwn();
  // The last entry has no neighbor below to swap with; without this test the swap would reach past
  // the end.
  if (own < 0 || own + 1 >= static_cast<int>(formats_.size())) return;
  std::swap(formats_[static_cast<std::size_t>(own)], formats_[static_cast<std::size_t>(own + 1)]);
  Reload(own + 1);
}
