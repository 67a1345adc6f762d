/*
 * Builds the dialog's controls at fixed positions and copies the tab pages into its list and back.
 * LoadPages fills the list from a page control; the move buttons and check marks then change the
 * rows alone, and ApplyPages writes the result back. Ok and Cancel just close the dialog with
 * accept or reject, so LoadPages has to run before it is shown and ApplyPages after it is
 * accepted.
 */
#include "app/SettingsForm.h"

#include "core/ColorHistory.h"
#include "platform/PageControl.h"

namespace {

QPushButton* MakeButton(QWidget* parent, const QString& caption, int y) {
  auto* b = new QPushButton(caption, parent);
  b->setGeometry(192, y, 85, 22);
  // In a dialog a push button is auto-default, so a focused Move Up would take the Enter key; with
  // this off, Enter goes to the default button, Ok.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfrmSettings::TfrmSettings(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("frmSettings"));
  setWindowTitle(QStringLiteral("View Settings"));
  // Room below the page list for one check box per program-wide option.
  setFixedSize(305, 411);

  chlTabs = new QListWidget(this);
  chlTabs->setObjectName(QStringLiteral("chlTabs"));
  chlTabs->setGeometry(24, 16, 161, 161);
  chlTabs->setUniformItemSizes(true);

  btnUp = MakeButton(this, QStringLiteral("Move &Up"), 16);
  btnUp->setObjectName(QStringLiteral("btnUp"));
  btnDown = MakeButton(this, QStringLiteral("Move &Down"), 40);
  btnDown->setObjectName(QStringLiteral("btnDown"));
  btnOk = MakeButton(this, QStringLiteral("Ok"), 133);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setDefault(true);
  btnCancel = MakeButton(this, QStringLiteral("Cancel"), 160);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));

  cbFollowColor = new QCheckBox(QStringLiteral("&Pickers follow the current color"), this);
  cbFollowColor->setObjectName(QStringLiteral("cbFollowColor"));
  cbFollowColor->setGeometry(24, 184, 265, 17);
  cbFollowColor->setChecked(true);

  cbShowLoupe = new QCheckBox(QStringLiteral("Show a &loupe while grabbing a color"), this);
  cbShowLoupe->setObjectName(QStringLiteral("cbShowLoupe"));
  cbShowLoupe->setGeometry(24, 204, 265, 17);
  cbShowLoupe->setChecked(true);

  cbResizable = new QCheckBox(QStringLiteral("Let the window be &resized"), this);
  cbResizable->setObjectName(QStringLiteral("cbResizable"));
  cbResizable->setGeometry(24, 224, 265, 17);

  cbKeepHistory = new QCheckBox(QStringLiteral("&Keep a history of the colors taken"), this);
  cbKeepHistory->setObjectName(QStringLiteral("cbKeepHistory"));
  cbKeepHistory->setGeometry(24, 246, 265, 17);
  // Set before toggled is connected below, so no signal reaches the number box; it starts enabled,
  // which agrees with the checked box.
  cbKeepHistory->setChecked(true);
  cbKeepHistory->setToolTip(QStringLiteral("Off: the history is cleared and its file deleted"));
  // The number sits under its check box, so the check box's text keeps its whole width.
  lblHistorySize = new QLabel(QStringLiteral("Colors it &holds:"), this);
  lblHistorySize->setObjectName(QStringLiteral("lblHistorySize"));
  lblHistorySize->setGeometry(44, 270, 120, 17);
  spHistorySize = new QSpinBox(this);
  spHistorySize->setObjectName(QStringLiteral("spHistorySize"));
  spHistorySize->setAccessibleName(QStringLiteral("Colors in the history"));
  spHistorySize->setGeometry(166, 268, 70, 21);
  lblHistorySize->setBuddy(spHistorySize);
  // The range comes first because a new spin box ends at 99 and would cut a larger default. It
  // starts at 1, since keeping no history is the check box's job.
  spHistorySize->setRange(1, kMaxHistorySize);
  spHistorySize->setValue(kDefaultHistorySize);
  connect(cbKeepHistory, &QCheckBox::toggled, spHistorySize, &QWidget::setEnabled);
  connect(cbKeepHistory, &QCheckBox::toggled, lblHistorySize, &QWidget::setEnabled);

  cbNameKeptColors = new QCheckBox(QStringLiteral("&Name kept colors"), this);
  cbNameKeptColors->setObjectName(QStringLiteral("cbNameKeptColors"));
  cbNameKeptColors->setGeometry(24, 296, 265, 17);
  cbNameKeptColors->setToolTip(QStringLiteral("Keep Color names a color by its nearest name, not by its hex"));

  cbConfirmKeep = new QCheckBox(QStringLiteral("&Confirm each kept color"), this);
  cbConfirmKeep->setObjectName(QStringLiteral("cbConfirmKeep"));
  cbConfirmKeep->setGeometry(24, 318, 265, 17);
  cbConfirmKeep->setChecked(true);
  cbConfirmKeep->setToolTip(QStringLiteral("Off: Keep Color selects the kept entry and says so beside its button"));

  cbCopyAfterPick = new QCheckBox(QStringLiteral("&After a pick, copy as:"), this);
  cbCopyAfterPick->setObjectName(QStringLiteral("cbCopyAfterPick"));
  cbCopyAfterPick->setGeometry(24, 344, 150, 17);
  cbCopyAfterPick->setToolTip(QStringLiteral("Grab Color puts the picked color on the clipboard in this form"));
  cmbCopyAfterPick = new QComboBox(this);
  cmbCopyAfterPick->setObjectName(QStringLiteral("cmbCopyAfterPick"));
  cmbCopyAfterPick->setAccessibleName(QStringLiteral("Copy a picked color as"));
  cmbCopyAfterPick->setGeometry(174, 341, 112, 22);
  // The toggled signal fires on a change alone, so the start state is set by hand to match the
  // unchecked box.
  cmbCopyAfterPick->setEnabled(false);
  connect(cbCopyAfterPick, &QCheckBox::toggled, cmbCopyAfterPick, &QWidget::setEnabled);

  lblScreenColors = new QLabel(QStringLiteral("&Screen colors:"), this);
  lblScreenColors->setObjectName(QStringLiteral("lblScreenColors"));
  lblScreenColors->setGeometry(24, 372, 90, 17);
  cmbScreenColors = new QComboBox(this);
  cmbScreenColors->setObjectName(QStringLiteral("cmbScreenColors"));
  cmbScreenColors->setAccessibleName(QStringLiteral("Screen colors"));
  cmbScreenColors->addItem(QStringLiteral("as the display shows them"));
  cmbScreenColors->addItem(QStringLiteral("as the pixels are"));
  cmbScreenColors->setGeometry(114, 369, 172, 22);
  cmbScreenColors->setToolTip(QStringLiteral("A grab reads a pixel through the display's color profile, or takes its values as they are"));
  lblScreenColors->setBuddy(cmbScreenColors);

  connect(btnUp, &QPushButton::clicked, this, [this] { btnUpClick(btnUp); });
  connect(btnDown, &QPushButton::clicked, this, [this] { btnDownClick(btnDown); });
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);  // Escape rejects too
}

void TfrmSettings::btnUpClick(QObject*) {
  if (chlTabs->currentRow() <= 0) return;
  MoveSelected(-1);
}

void TfrmSettings::btnDownClick(QObject*) {
  const int row = chlTabs->currentRow();
  // In a list of three, row 2 is the last and stops here; without a current row the value is -1,
  // which the first test stops.
  if (row < 0 || row >= chlTabs->count() - 1) return;
  MoveSelected(+1);
}

// Both callers have checked that row and row + Delta exist; nothing is checked here. Taking row 1
// out of A, B, C leaves A, C, and inserting at 1 + 1 gives A, C, B. Between the two calls the list
// no longer owns the item, so it must go back in or it leaks.
void TfrmSettings::MoveSelected(int Delta) {
  chlTabs->setFocus();
  const int row = chlTabs->currentRow();
  QListWidgetItem* item = chlTabs->takeItem(row);  // the item carries its check mark
  chlTabs->insertItem(row + Delta, item);
  // Taking the item out made a neighbour current, so the moved row is selected again; repeated
  // clicks then carry the same page along.
  chlTabs->setCurrentRow(row + Delta);
}

void TfrmSettings::LoadPages(const TPageControl& Pages) {
  chlTabs->clear();
  for (int i = 0; i < Pages.PageCount(); ++i) {
    QWidget* page = Pages.Pages(i);
    auto* item = new QListWidgetItem(Pages.Caption(page), chlTabs);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Pages.TabVisible(page) ? Qt::Checked : Qt::Unchecked);
    item->setSizeHint(QSize(0, 13));
  }
  if (chlTabs->count() > 0) chlTabs->setCurrentRow(0);
}

// Rows are placed from the top down, so pages already set are not shifted by later ones. With
// pages A, B, C and rows C, A, B, row 0 moves C to the front, and A and B are then in place.
// Captions must be unique, as the first match takes the row; a row without a match changes
// nothing.
void TfrmSettings::ApplyPages(TPageControl& Pages) const {
  for (int row = 0; row < chlTabs->count(); ++row) {
    const QListWidgetItem* item = chlTabs->item(row);
    for (int i = 0; i < Pages.PageCount(); ++i) {
      QWidget* page = Pages.Pages(i);
      if (Pages.Caption(page) != item->text()) continue;
      Pages.SetTabVisible(page, item->checkState() == Qt::Checked);
      Pages.SetPageIndex(page, row);
      // The move has renumbered pages, so the search ends here and the next row starts again from
      // index 0.
      break;
    }
  }
}
