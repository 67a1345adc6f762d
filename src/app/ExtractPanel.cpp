/*
 * Shows extracted colors as a grid of swatches above three buttons that keep, copy or export them.
 * The swatch widget owns the color list; the panel reads it back for each button, so there is no
 * second copy to keep in step. SetColors replaces the list and lays the panel out again, since the
 * number of rows decides where the buttons go. Clicks leave through std::function callbacks that
 * the owner may leave unset.
 */
#include "app/ExtractPanel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "app/PaletteFilters.h"
#include "core/Contrast.h"
#include "core/CssPalette.h"
#include "core/NearestColorName.h"
#include "core/PaletteFormats.h"
#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"

namespace {

constexpr int kGap = 4;
constexpr int kButtonHeight = 22;

QColor QColorOf(TColor Color) { return QColor(GetRValue(Color), GetGValue(Color), GetBValue(Color)); }

QString Hex(TColor Color) {
  // Each channel is padded to two digits: 0, 10, 255 gives #000aff.
  return QString::asprintf("#%.2x%.2x%.2x", GetRValue(Color), GetGValue(Color), GetBValue(Color));
}

// The share as a swatch shows it: whole percents from 10 up, one decimal below.
QString Percent(double Share) {
  const double p = Share * 100;
  // The limit is 9.95, not 10, because one decimal would round 9.96 up to "10.0%"; it shows as
  // 10%, while 9.94 shows as 9.9%.
  return p >= 9.95 ? QString::number(static_cast<int>(p + 0.5)) + QLatin1Char('%')
                   : QString::number(p, 'f', 1) + QLatin1Char('%');
}

// A file name without the characters file systems or shells mind.
QString FileNameOf(const QString& Title) {
  QString name;
  // The dot is replaced too: "My Photo (2).png" becomes "my-photo-2-png". The loop below repeats
  // because one pass over three dashes still leaves two.
  for (const QChar c : Title) name += c.isLetterOrNumber() || c == QLatin1Char('-') ? c.toLower() : QLatin1Char('-');
  while (name.contains(QStringLiteral("--"))) name.replace(QStringLiteral("--"), QStringLiteral("-"));
  return name;
}

}  // namespace

TExtractSwatches::TExtractSwatches(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("Swatches"));
  setCursor(Qt::PointingHandCursor);
}

void TExtractSwatches::SetColors(std::vector<TExtractedColor> Colors) {
  colors_ = std::move(Colors);
  update();
}

int TExtractSwatches::Rows() const {
  // Rounds up: 16 colors take one row, 17 take two. An empty strip still counts as one row, which
  // keeps its height and keeps the divisions by Rows() valid.
  return colors_.empty() ? 1 : (static_cast<int>(colors_.size()) + kSwatchesPerRow - 1) / kSwatchesPerRow;
}

QRect TExtractSwatches::CellRect(int Index) const {
  const int n = static_cast<int>(colors_.size());
  if (Index < 0 || Index >= n) return {};
  // 17 colors in 2 rows give (17 + 1) / 2 = 9 per row, so 9 and 8 cells instead of 16 and 1. The
  // last row keeps the same cell width and leaves its end empty.
  const int perRow = (n + Rows() - 1) / Rows();  // rows as evenly filled as they can be
  const int row = Index / perRow, column = Index % perRow;
  // A cell's right edge comes from the same formula as its neighbor's left, so rounding leaves no
  // gap or overlap: width 100 with 3 per row has edges at 0, 33, 66 and 100.
  const int left = width() * column / perRow, right = width() * (column + 1) / perRow;
  const int top = height() * row / Rows(), bottom = height() * (row + 1) / Rows();
  return QRect(left, top, right - left, bottom - top);
}

int TExtractSwatches::CellAt(QPoint Point) const {
  for (int i = 0; i < static_cast<int>(colors_.size()); ++i)
    if (CellRect(i).contains(Point)) return i;
  return -1;
}

void TExtractSwatches::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QFont font = p.font();
  // A QFont is sized in points or in pixels, and the size not in use reads -1, so the one in use
  // is scaled. Pixel sizes must stay above zero.
  if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * 0.85);
  else if (font.pixelSize() > 0) font.setPixelSize(std::max(1, qRound(font.pixelSize() * 0.85)));
  p.setFont(font);
  for (int i = 0; i < static_cast<int>(colors_.size()); ++i) {
    const TExtractedColor& c = colors_[i];
    const QRect cell = CellRect(i).adjusted(0, 0, -1, -1);  // one pixel between cells
    p.fillRect(cell, QColorOf(c.Color));
    // A narrow swatch shows whole percents; one too narrow even for those, none
    // (its hint has it).
    QString text = Percent(c.Share);
    // At 2.5% the text "2.5%" shortens to "3%"; below half a percent it becomes "<1%" rather than
    // "0%".
    if (p.fontMetrics().horizontalAdvance(text) > cell.width() - 2)
      text = c.Share < 0.005 ? QStringLiteral("<1%") : QString::number(qRound(c.Share * 100)) + QLatin1Char('%');
    if (p.fontMetrics().horizontalAdvance(text) > cell.width() - 2) continue;
    // Black or white, whichever reads better on the swatch.
    const double onWhite = ContrastRatio(c.Color, clWhite), onBlack = ContrastRatio(c.Color, clBlack);
    p.setPen(onBlack >= onWhite ? Qt::black : Qt::white);
    p.drawText(cell, Qt::AlignCenter, text);
  }
}

void TExtractSwatches::mousePressEvent(QMouseEvent* Event) {
  const int i = CellAt(Event->position().toPoint());
  // The color is passed by value, so a handler may replace the swatches during the call.
  if (i >= 0 && Event->button() == Qt::LeftButton && OnSwatchClick) OnSwatchClick(colors_[i].Color);
}

bool TExtractSwatches::event(QEvent* Event) {
  if (Event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(Event);
    const int i = CellAt(help->pos());
    if (i < 0) {
      QToolTip::hideText();
    } else {
      // With the cell's rectangle given, Qt hides the hint once the mouse leaves that swatch, and
      // the next one can show its own.
      QToolTip::showText(help->globalPos(),
                         QStringLiteral("%1 \u2014 %2% of the picture")
                             .arg(Hex(colors_[i].Color), QString::number(colors_[i].Share * 100, 'f', 1)),
                         this, CellRect(i));
    }
    // Handled even where no swatch lies, so QWidget does not go on to show a hint of its own.
    return true;
  }
  return QWidget::event(Event);
}

TExtractPanel::TExtractPanel(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("ExtractPanel"));
  Swatches = new TExtractSwatches(this);
  // The panel's callback is looked up at each click, so it can be set after construction.
  Swatches->OnSwatchClick = [this](TColor Color) {
    if (OnSwatchClick) OnSwatchClick(Color);
  };
  const auto button = [this](const QString& Caption, const char* Name) {
    auto* b = new QPushButton(Caption, this);
    b->setObjectName(QString::fromLatin1(Name));
    return b;
  };
  btnKeepAll = button(QStringLiteral("K&eep all"), "btnKeepAll");
  btnKeepAll->setToolTip(QStringLiteral("Keep these colors in the repository (one step to undo)"));
  btnCopyCss = button(QStringLiteral("Cop&y as CSS"), "btnCopyCss");
  btnCopyCss->setToolTip(QStringLiteral("Copy these colors as CSS custom properties"));
  btnExport = button(QStringLiteral("Expo&rt..."), "btnExport");
  btnExport->setToolTip(QStringLiteral("Save these colors as a palette file"));
  connect(btnKeepAll, &QPushButton::clicked, this, [this] {
    std::vector<TColor> colors;
    for (const TExtractedColor& c : Swatches->Colors()) colors.push_back(c.Color);
    if (OnKeepAll && !colors.empty()) OnKeepAll(colors);
  });
  connect(btnCopyCss, &QPushButton::clicked, this, [this] { RunHandler([&] { btnCopyCssClick(btnCopyCss); }); });
  connect(btnExport, &QPushButton::clicked, this, [this] { RunHandler([&] { btnExportClick(btnExport); }); });
  LayOut();
}

void TExtractPanel::SetColors(std::vector<TExtractedColor> Colors, const QString& Title) {
  Swatches->SetColors(std::move(Colors));
  title_ = Title;
  // Colors has been moved from by now; only the swatches' own list tells whether there is anything
  // to act on.
  for (QPushButton* b : {btnKeepAll, btnCopyCss, btnExport}) b->setEnabled(!Swatches->Colors().empty());
  LayOut();
}

int TExtractPanel::NeededHeight() const {
  // Must agree with LayOut: 20 colors need 2 * 22 + 4 + 22 = 70 pixels.
  return Swatches->Rows() * TExtractSwatches::kRowHeight + kGap + kButtonHeight;
}

TPalette TExtractPanel::Palette() const {
  TPalette palette;
  palette.Title = title_.toStdString();
  for (const TExtractedColor& c : Swatches->Colors())
    palette.Colors.push_back(TColorListEntry{NearestColorName(c.Color), c.Color});
  return palette;
}

QString TExtractPanel::CssText() const { return QString::fromStdString(FormatCssPalette(Palette())); }

void TExtractPanel::btnCopyCssClick(QObject*) { QGuiApplication::clipboard()->setText(CssText()); }

void TExtractPanel::btnExportClick(QObject*) {
  const QString filters = QtFileFilter(WritablePaletteFilter());
  // Qt separates filters with ";;"; the first one starts out selected.
  QString filter = filters.section(QStringLiteral(";;"), 0, 0);
  QString fileName = FileNameOf(title_);
  // A cancelled dialog leaves without writing.
  if (!Dialogs().ExecuteSaveAs(this, QStringLiteral("Export Palette"), filters, filter, fileName)) return;
  const TPaletteFormat format = PaletteFormatToWrite(fileName, filter);
  WriteFileAtomically(fileName, WritePalette(format, Palette()));
}

void TExtractPanel::resizeEvent(QResizeEvent*) { LayOut(); }

void TExtractPanel::LayOut() {
  const int w = width(), strip = Swatches->Rows() * TExtractSwatches::kRowHeight;
  Swatches->setGeometry(0, 0, w, strip);
  const int top = strip + kGap;
  // The division may leave a rest, so the third button is placed from the right edge: at width 300
  // each is 97 wide, at 0, 101 and 203, and the last gap takes the spare pixel.
  const int bw = (w - 2 * kGap) / 3;
  btnKeepAll->setGeometry(0, top, bw, kButtonHeight);
  btnCopyCss->setGeometry(bw + kGap, top, bw, kButtonHeight);
  btnExport->setGeometry(w - bw, top, bw, kButtonHeight);
}
