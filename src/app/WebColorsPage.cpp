#include "app/WebColorsPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>

#include "app/PaletteFilters.h"
#include "app/PaletteFolders.h"
#include "core/HintFormat.h"
#include "core/PaletteFormats.h"
#include "core/WebColors.h"
#include "platform/Anchors.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "swatches/mbColorPalette.h"
#include "swatches/mbColorPreview.h"

namespace {

// The grid's area: 18 columns by 14 rows of 18-pixel cells, room for the 12 rows of the
// web-safe colors, with the drop-down under it. On a larger page the cells grow.
constexpr int kColumns = 18, kRows = 14, kCellSize = 18;
constexpr int kGridWidth = kColumns * kCellSize, kGridHeight = kRows * kCellSize;

QString WebSafeText() { return QStringLiteral("Web-safe colors"); }
QString OpenText() { return QStringLiteral("Open palette file..."); }

}  // namespace

void TLazyComboBox::Fill() {
  if (filled_) return;
  filled_ = true;
  if (OnFirstUse) OnFirstUse();
}

void TLazyComboBox::showPopup() {
  Fill();
  QComboBox::showPopup();
}

void TLazyComboBox::focusInEvent(QFocusEvent* e) {
  Fill();
  QComboBox::focusInEvent(e);
}

TWebColorsPage::TWebColorsPage(TmbColorPreview& Preview, QWidget* Parent) : TPickerPage(Preview, Parent) {
  // The grid sits in a frameless scrolling area exactly where it always was; only a
  // palette with more rows than fit makes it scroll.
  scrWebCols = new QScrollArea(this);
  scrWebCols->setObjectName(QStringLiteral("scrWebCols"));
  scrWebCols->setGeometry(24, 16, kGridWidth, kGridHeight);
  scrWebCols->setFrameShape(QFrame::NoFrame);
  scrWebCols->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrWebCols->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scrWebCols->setWidgetResizable(false);
  scrWebCols->setFocusPolicy(Qt::NoFocus);  // the grid itself takes the focus, as before
  scrWebCols->viewport()->setBackgroundRole(QPalette::Window);
  scrWebCols->viewport()->setAutoFillBackground(false);

  WebCols = new TmbColorPalette;
  WebCols->setObjectName(QStringLiteral("WebCols"));
  WebCols->setAccessibleName(QStringLiteral("Web colors"));
  WebCols->setGeometry(0, 0, kGridWidth, kGridHeight);
  WebCols->SetHintFormat(QStringLiteral("RGB(%r, %g, %b)\rHex: %hex"));
  WebCols->SetCellStyle(csCorel);
  WebCols->SetShowHint(true);
  WebCols->OnMouseDown = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    WebColsMouseDown(s, b, sh, x, y);
  };
  WebCols->OnSelColorChange = [this](QObject*) { ScrollToSelection(); };
  // A palette's cell shows its name above the numbers every cell shows.
  WebCols->OnGetHintText = [this](TColor Color, int Index, QString& HintStr, bool& Handled) {
    if (paletteFile_.isEmpty() || Index < 0 || Index >= WebCols->ColorNameCount()) return;
    const QString numbers = QString::fromStdString(FormatHint(WebCols->HintFormat().toStdString(), Color));
    const QString name = WebCols->ColorName(Index);
    HintStr = name.isEmpty() ? numbers : name + QLatin1Char('\r') + numbers;
    Handled = true;
  };
  scrWebCols->setWidget(WebCols);

  cmbPalette = new TLazyComboBox(this);
  cmbPalette->setObjectName(QStringLiteral("cmbPalette"));
  cmbPalette->setGeometry(24, 16 + kGridHeight + 6, kGridWidth, 22);
  cmbPalette->setToolTip(QStringLiteral("The colors the grid shows: the web-safe colors, or a palette of GIMP, "
                                        "Inkscape or Krita, or one from a file"));
  cmbPalette->setAccessibleName(QStringLiteral("Palette"));
  cmbPalette->addItem(WebSafeText(), QString());
  cmbPalette->addItem(OpenText());
  cmbPalette->OnFirstUse = [this] { ListPalettes(); };
  connect(cmbPalette, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { RunHandler([&] { PaletteChosen(i); }); });

  // The cells grow with the page, square, as many of them as before; the drop-down
  // stays under the grid, as wide as it is.
  TAnchorLayout::Of(this).OnGrow = [this, grid = scrWebCols->geometry(), choice = cmbPalette->geometry()](QSize Growth) {
    const QRect room = AnchoredRect(grid, akAll, Growth);
    const int cell = std::max(kCellSize, std::min(room.width() / kColumns, room.height() / kRows));
    const QRect area(grid.topLeft(), QSize(kColumns * cell, kRows * cell));
    scrWebCols->setGeometry(area);
    cmbPalette->setGeometry(choice.left(), choice.top() + area.height() - grid.height(), area.width(), choice.height());
    if (WebCols->CellSize() != cell) WebCols->SetCellSize(cell);
    FitGrid();
  };
}

void TWebColorsPage::AddWebColors() {
  std::vector<TColor> colors = WebCols->ColorValues();
  for (TColor c : WebColors()) colors.push_back(c);
  webColors_ = colors;
  WebCols->SetColorValues(std::move(colors), TPaletteNames(), true);
}

void TWebColorsPage::LoadPalette(const QString& FileName) {
  if (FileName.isEmpty()) {
    if (!paletteFile_.isEmpty()) {
      paletteFile_.clear();
      WebCols->SetAutoHeight(false);
      FitGrid();
      WebCols->SetColorValues(webColors_, TPaletteNames(), true);
      WebCols->SetSelectedCell(-1);
    }
    ShowChoice();
    return;
  }
  // The grid keeps the colors and the one store of names as read: a cell's text and
  // hint are made when they are asked for, so a palette of millions of colors costs
  // no text for each.
  TPackedPalette palette = ReadPackedPaletteFile(QFile::encodeName(FileName).toStdString());
  for (TColor& c : palette.Colors) c &= 0xFFFFFF;
  paletteFile_ = QFileInfo(FileName).absoluteFilePath();
  WebCols->SetSelectedCell(-1);
  WebCols->SetAutoHeight(true);
  WebCols->SetColorValues(std::move(palette.Colors), std::move(palette.Names), true);
  FitGrid();
  scrWebCols->verticalScrollBar()->setValue(0);
  ShowChoice();
}

void TWebColorsPage::RestorePalette(const QString& FileName) {
  try {
    LoadPalette(FileName);
  } catch (const std::exception&) {
    LoadPalette(QString());
  }
}

void TWebColorsPage::FitGrid() {
  const int gridWidth = scrWebCols->width(), gridHeight = scrWebCols->height();
  if (paletteFile_.isEmpty()) {
    WebCols->setGeometry(0, 0, gridWidth, gridHeight);
    return;
  }
  // The rows grow with the palette; when they do not fit, the scroll bar takes its
  // width from the grid, which keeps whole cells.
  const int cell = WebCols->CellSize();
  const int n = WebCols->ColorCount();
  const int columns = gridWidth / cell;
  int width = gridWidth;
  if ((n + columns - 1) / columns * cell > gridHeight)
    width -= scrWebCols->verticalScrollBar()->sizeHint().width();
  WebCols->resize(width, WebCols->height());  // AutoHeight sets the height from the rows
}

void TWebColorsPage::ScrollToSelection() {
  const int i = WebCols->SelectedCell();
  const int cell = WebCols->CellSize(), columns = WebCols->Columns();
  if (i < 0 || columns <= 0) return;
  scrWebCols->ensureVisible((i % columns) * cell + cell / 2, (i / columns) * cell + cell / 2, cell, cell);
}

void TWebColorsPage::ListPalettes() {
  if (listed_) return;
  listed_ = true;
  // The list goes between "Web-safe colors" and "Open palette file..."; a palette
  // opened from a file before keeps its entry after the listed ones.
  int at = 1;
  for (const TPaletteFile& f : FindPaletteFiles()) {
    // A palette already shown (restored or opened) moves to its place in the list.
    for (int i = at; i < cmbPalette->count() - 1; ++i)
      if (cmbPalette->itemData(i).toString() == f.Path) cmbPalette->removeItem(i--);
    cmbPalette->insertItem(at, f.Title, f.Path);
    cmbPalette->setItemData(at, QDir::toNativeSeparators(f.Path), Qt::ToolTipRole);
    ++at;
  }
  ShowChoice();
}

int TWebColorsPage::EntryOf(const QString& FileName) {
  if (FileName.isEmpty()) return 0;
  const int open = cmbPalette->count() - 1;
  for (int i = 1; i < open; ++i)
    if (cmbPalette->itemData(i).toString() == FileName) return i;
  QString title = QFileInfo(FileName).completeBaseName();
  title.replace(QLatin1Char('_'), QLatin1Char(' '));
  cmbPalette->insertItem(open, title, FileName);
  cmbPalette->setItemData(open, QDir::toNativeSeparators(FileName), Qt::ToolTipRole);
  return open;
}

void TWebColorsPage::ShowChoice() { cmbPalette->setCurrentIndex(EntryOf(paletteFile_)); }

void TWebColorsPage::PaletteChosen(int Index) {
  // Whatever happens, the drop-down ends showing what the grid shows.
  struct TShowChoice {
    TWebColorsPage* page;
    ~TShowChoice() { page->ShowChoice(); }
  } showChoice{this};
  if (Index == cmbPalette->count() - 1) {
    QString fileName = paletteFile_.isEmpty() ? QDir::homePath() : QFileInfo(paletteFile_).absolutePath();
    if (!Dialogs().ExecuteOpen(this, QStringLiteral("Open Palette"), QtFileFilter(ReadablePaletteFilter()), fileName)) return;
    LoadPalette(QFileInfo(fileName).absoluteFilePath());
    return;
  }
  LoadPalette(cmbPalette->itemData(Index).toString());
}

void TWebColorsPage::WebColsMouseDown(QObject*, TMouseButton, TShiftState, int, int) {
  ReportColor(WebCols->SelectedColor());
}

// The cell of that color, or none.
void TWebColorsPage::ShowColor(TColor Color) { WebCols->SetSelectedCell(WebCols->IndexOfColor(Color)); }

void TWebColorsPage::ReadSettings(const TSettingsReader& Settings) {
  // The palette first (none: the web-safe colors), so the cell index is one of its cells.
  RestorePalette(Settings.Text("Palette"));
  WebCols->SetSelectedCell(Settings.Int("Color", 0));
}

void TWebColorsPage::WriteSettings(TSettingsWriter& Settings) const {
  Settings.Int("Color", WebCols->SelectedCell());
  // Only a file that names a palette, or named one, holds the key.
  if (!paletteFile_.isEmpty() || !Settings.Stored("Palette").isEmpty()) Settings.Text("Palette", paletteFile_);
}
