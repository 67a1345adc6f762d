// The main window's history of taken colors: the strip in the bottom panel, left of
// the window buttons, its menu, and when a color counts as taken.
#include <QFileInfo>
#include <QMenu>
#include <cstdio>

#include "app/ColorTaker.h"
#include "app/CopyAsMenu.h"
#include "app/HistoryKeeper.h"
#include "app/MainForm.h"
#include "app/PaletteFilters.h"
#include "app/RepositoryPage.h"
#include "app/SettingsForm.h"
#include "core/AseFile.h"
#include "core/CssPalette.h"
#include "core/PaletteFormats.h"
#include "grab/mbDeskPickerButton.h"
#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "swatches/HistoryStrip.h"
#include "swatches/mbColorPreview.h"

// Ties together the strip that shows the history, the keeper that holds its entries and the taker
// that reports when a color was taken. A taken color goes from the taker to the keeper, whose
// change callback refills the strip; a click on the strip goes back into the swatch. The menu, the
// settings dialog and the export work on the keeper, so the strip follows them through that same
// callback. CreateHistory needs the bottom panel and btnSettings made and placed, since the
// strip's width comes from that button. StartHistory belongs after the settings are in, because it
// uses HistoryFileName and the enabled state.
void TfrmMain::CreateHistory() {
  HistoryStrip = new THistoryStrip(pnlBottom);
  HistoryStrip->setObjectName(QStringLiteral("HistoryStrip"));
  // Level with the window buttons, up to the first of them.
  HistoryStrip->setGeometry(14, 12, btnSettings->x() - 14 - 8, 20);
  History = new THistoryKeeper(this);
  History->OnChange = [this](QObject*) {
    HistoryStrip->SetColors(History->Colors());
    HistoryStrip->setVisible(History->Enabled());
  };
  History->OnMessage = [this](const QString& Text) { Dialogs().ShowError(this, Text); };
  HistoryStrip->OnPick = [this](QObject*, int Index) {
    const THistoryEntries& entries = History->Entries();
    if (Index < 0 || Index >= static_cast<int>(entries.size())) return;
    // Already in the history: made current without moving to the front, with the
    // value it was taken with.
    const THistoryEntry& e = entries[static_cast<std::size_t>(Index)];
    // Settled before the swatch changes, so that this pick does not reach the taker as a new
    // color.
    Taker->Settle(e.Color);
    ColorPreview->SetColorValue(e.ValueOrColor());
  };
  HistoryStrip->OnMenu = [this](QObject*, int Index, QPoint At) { HistoryMenu(Index, At); };
  Taker = new TColorTaker([this] { return ColorPreview->Color(); }, this);
  // Asked anew at each call: while the grab's screen form exists, the current color is provisional
  // and a cancel puts the old one back.
  Taker->Busy = [this] { return btnGrab->ScreenForm() != nullptr; };
  // The current value goes with its color (a typed oklch() is kept as typed).
  Taker->OnTaken = [this](TColor Color) {
    // The swatch may show another color by the time this runs; its full value is used only if it
    // still belongs to the color reported.
    if (Color == ColorPreview->Color()) History->Take(ColorPreview->Value());
    else History->Take(Color);
  };
}

void TfrmMain::StartHistory() {
  // The stored entries are in place before the taker starts to add new ones. The taker starts even
  // with the history off, so SetHistoryOptions need not start it later.
  if (History->Enabled()) History->Load(HistoryFileName);
  Taker->Start();
}

void TfrmMain::TakeCurrentColor() { Taker->Take(ColorPreview->Color()); }

void TfrmMain::FlushHistory() { History->Flush(); }

void TfrmMain::SetHistoryOptions(bool Keep, int Size, bool NameKeptColors) {
  // Set ahead of Load, so the file is read with the new capacity in force.
  History->SetCapacity(Size);
  // Only a change from off to on loads the file; applying the settings with the history already on
  // leaves its entries alone.
  if (Keep && !History->Enabled()) {
    History->SetEnabled(true);
    if (!HistoryFileName.isEmpty()) History->Load(HistoryFileName);
  } else if (!Keep) {
    History->SetEnabled(false);
  }
  shRepository->NameKeptColors = NameKeptColors;
}

void TfrmMain::LoadHistorySettings(TfrmSettings& Form) {
  Form.cbKeepHistory->setChecked(History->Enabled());
  Form.spHistorySize->setValue(History->Capacity());
  Form.spHistorySize->setEnabled(History->Enabled());
  Form.cbNameKeptColors->setChecked(shRepository->NameKeptColors);
  Form.cbConfirmKeep->setChecked(shRepository->ConfirmKeep);
  // Every copy format by its caption, the user's own included; the one chosen before
  // stays listed even when it has gone, so the choice is not lost by looking at it.
  Form.cmbCopyAfterPick->clear();
  for (const TCopyFormatItem& item : CopyFormatList(UserCopyFormats))
    Form.cmbCopyAfterPick->addItem(QString::fromStdString(item.Caption));
  // An empty CopyAfterPick means off, yet the list still needs a selection; the check box carries
  // the on or off state.
  const QString chosen = CopyAfterPick.isEmpty() ? QStringLiteral("#RRGGBB") : CopyAfterPick;
  if (Form.cmbCopyAfterPick->findText(chosen) < 0) Form.cmbCopyAfterPick->addItem(chosen);
  Form.cmbCopyAfterPick->setCurrentText(chosen);
  Form.cbCopyAfterPick->setChecked(!CopyAfterPick.isEmpty());
}

void TfrmMain::ApplyHistorySettings(const TfrmSettings& Form) {
  SetHistoryOptions(Form.cbKeepHistory->isChecked(), Form.spHistorySize->value(),
                    Form.cbNameKeptColors->isChecked());
  shRepository->ConfirmKeep = Form.cbConfirmKeep->isChecked();
  // One string holds both choices, so unchecking the box forgets the format and the dialog next
  // offers "#RRGGBB".
  CopyAfterPick = Form.cbCopyAfterPick->isChecked() ? Form.cmbCopyAfterPick->currentText() : QString();
}

// popup returns at once and the actions run later, so they capture copies of the entry's color and
// value, not references into the history. With Index -1 the menu has only the export, clear and
// undo actions.
void TfrmMain::HistoryMenu(int Index, const QPoint& At) {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("HistoryPopup"));
  // Each call makes a new menu; without this they would pile up as children of the window.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const std::vector<TColor>& colors = History->Colors();
  if (Index >= 0 && Index < static_cast<int>(colors.size())) {
    const TColor color = colors[static_cast<std::size_t>(Index)];
    const TColorValue value = History->Entries()[static_cast<std::size_t>(Index)].ValueOrColor();
    AddCopyAsMenu(*menu, UserCopyFormats, [value] { return value; }, [] { return 100; });
    QAction* keep = menu->addAction(QStringLiteral("&Keep in Repository"));
    keep->setObjectName(QStringLiteral("actHistoryKeep"));
    connect(keep, &QAction::triggered, this, [this, color] { RunHandler([&] { shRepository->KeepColor(color); }); });
    QAction* remove = menu->addAction(QStringLiteral("&Remove"));
    remove->setObjectName(QStringLiteral("actHistoryRemove"));
    connect(remove, &QAction::triggered, this, [this, color] {
      const std::vector<TColor>& now = History->Colors();
      // Looked up by color because the position may have shifted since the menu opened: an entry
      // at 2 is at 3 once another is put before it. A color no longer there removes nothing.
      const auto it = std::find(now.begin(), now.end(), color);
      if (it != now.end()) History->RemoveAt(static_cast<int>(it - now.begin()));
    });
    menu->addSeparator();
  }
  QAction* exportAll = menu->addAction(QStringLiteral("&Export History..."));
  exportAll->setObjectName(QStringLiteral("actHistoryExport"));
  exportAll->setEnabled(!colors.empty());
  connect(exportAll, &QAction::triggered, this, [this] {
    QString fileName = QStringLiteral("history");
    const QString filters = QtFileFilter(WritablePaletteFilter());
    // The first of the filters is preselected: "A (*.a);;B (*.b)" gives "A (*.a)".
    QString filter = filters.section(QStringLiteral(";;"), 0, 0);
    if (!Dialogs().ExecuteSaveAs(this, QStringLiteral("Export History"), filters, filter, fileName)) return;
    RunHandler([&] { ExportHistory(fileName, filter); });
  });
  QAction* clear = menu->addAction(QStringLiteral("C&lear History"));
  clear->setObjectName(QStringLiteral("actHistoryClear"));
  clear->setEnabled(!colors.empty());
  connect(clear, &QAction::triggered, this, [this] { History->Clear(); });
  QAction* undo = menu->addAction(QStringLiteral("&Undo Clear History"));
  undo->setObjectName(QStringLiteral("actHistoryUndoClear"));
  undo->setEnabled(History->CanUndoClear());
  connect(undo, &QAction::triggered, this, [this] { History->UndoClear(); });
  menu->popup(At);
}

void TfrmMain::ExportHistory(QString FileName, const QString& Filter) {
  const TPaletteFormat format = PaletteFormatToWrite(FileName, Filter);
  TPalette palette;
  // Only the last extension is dropped: "history.v2.css" gives the title "history.v2".
  palette.Title = QFileInfo(FileName).completeBaseName().toStdString();
  // Runs parallel to palette.Colors: both get one element per entry, so the same index means the
  // same color.
  std::vector<TColorValue> values;
  for (const THistoryEntry& e : History->Entries()) {
    const TColor c = e.Color;
    // Exactly "#", six digits and the closing null; red 255, green 128, blue 0 gives "#ff8000".
    char name[8];
    std::snprintf(name, sizeof name, "#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
    palette.Colors.push_back(TColorListEntry{name, c});
    values.push_back(e.ValueOrColor());
  }
  // The formats that can hold a value beyond its 8-bit color get it; the others take
  // the sRGB colors, as every export does.
  const std::string bytes = format == TPaletteFormat::Css   ? FormatCssPalette(palette, values)
                            : format == TPaletteFormat::Ase ? FormatAse(palette, values)
                                                            : WritePalette(format, palette);
  WriteFileAtomically(FileName, bytes);
}
