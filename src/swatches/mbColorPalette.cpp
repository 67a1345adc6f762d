/*
 * Keeps a list of colors as parallel vectors of values and kinds, plus the original texts when the
 * cells came in as text, and shows it as a clickable grid of squares. Assignments fill the
 * vectors, pad and cut them, then go through ListChanged for the layout and ApplySort for the
 * order. Painting walks the list over the exposed band of rows only and draws each cell from a
 * state worked out from the selected cell, the hot cell and the mouse state. Mouse and key
 * handlers change those fields, ask for a repaint and report through the optional event callbacks.
 */
#include "swatches/mbColorPalette.h"

#include <QEvent>
#include <QFile>
#include <algorithm>
#include <string>
#include <vector>

#include "core/ColorNames.h"
#include "core/Exceptions.h"
#include "core/HintFormat.h"
#include "core/PaletteFormats.h"
#include "core/sStrUtils.h"
#include "platform/Chrome.h"
#include "platform/Edges.h"
#include "swatches/mbColorPreview.h"

namespace {

const char* const kFormatNotSupported =
    "The file format you are trying to load is not supported in this version of the palette\r"
    "Please send a request to Orvex along with the files of this format so\r"
    "loading support for this file can be added too";

// Replaces a cell's own color while the control is disabled, in both cell styles.
constexpr TColor kDisabledGray = 0x808080;

bool IsMarker(const QString& S, const char* Name) { return S.compare(QLatin1String(Name), Qt::CaseInsensitive) == 0; }

// The toolbar-button faces a themed cell shows: a flat face when disabled, else a
// highlight-colored frame around a tint that deepens from hot over checked to pressed.
enum TToolbarFace { tfDisabled, tfHot, tfPressed, tfChecked, tfCheckedHot };

// The canvas brush is left in the last color used here, so a caller that fills afterwards must set
// its own, as DrawCell does.
void DrawToolbarFace(TCanvas& c, const TRect& R, TToolbarFace Face) {
  c.Brush.Style = bsSolid;
  if (Face == tfDisabled) {
    c.Brush.Color = clBtnFace;
    c.FillRect(R);
    return;
  }
  int tint = 0;
  switch (Face) {
    case tfHot: tint = 15; break;
    case tfPressed: tint = 65; break;
    case tfChecked: tint = 35; break;
    case tfCheckedHot: tint = 50; break;
    case tfDisabled: break;
  }
  c.Brush.Color = Blend(clHighlight, clWindow, tint);
  c.FillRect(R);
  c.Brush.Color = clHighlight;
  c.FrameRect(R);
}

// DrawFrame handles ccsNone before it asks for a face, so the fallback to tfHot only completes the
// function.
TToolbarFace FaceOf(TColorCellState State) {
  switch (State) {
    case ccsOver: return tfHot;
    case ccsDown: return tfPressed;
    case ccsChecked: return tfChecked;
    case ccsCheckedHover: return tfCheckedHot;
    case ccsNone: break;
  }
  return tfHot;
}

void StrokeLine(TCanvas& c, int X1, int Y1, int X2, int Y2) {
  c.MoveTo(X1, Y1);
  c.LineTo(X2, Y2);
}

// The palette formats a grid loads from a file.
bool LoadsFormat(TPaletteFormat Format) {
  return Format == TPaletteFormat::Pal || Format == TPaletteFormat::Aco || Format == TPaletteFormat::Act;
}

// Order[k] names the old position of the item that ends up at k: items a, b, c with Order 2, 0, 1
// become c, a, b. Each index must occur exactly once, because the items are moved out and a
// repeated index would pick up a moved-from one.
template <typename T>
void Permute(std::vector<T>& Items, const std::vector<std::size_t>& Order) {
  std::vector<T> sorted;
  sorted.reserve(Items.size());
  for (std::size_t i : Order) sorted.push_back(std::move(Items[i]));
  Items = std::move(sorted);
}

}  // namespace

TmbColorPalette::TmbColorPalette(QWidget* Parent) : TCustomControl(Parent) {
  SetParentBackground(true);
  SetTabStop(true);
  SetShowHint(false);
  resize(180, 126);
  setAccessibleName(QStringLiteral("Color palette"));
}

// columns_ is 0 until a layout has run, so the first one is made here.
void TmbColorPalette::CreateWnd() { Layout(); }

void TmbColorPalette::Resize() {
  // Layout may change the size again, so it runs before the base class handles the resize.
  Layout();
  TCustomControl::Resize();
}

// ---------------------------------------------------------------- list and properties

TmbColorPalette::TCellKind TmbColorPalette::KindOfValue(TColor Value) {
  if (Value == clCustom) return ckCustom;
  if (Value == clTransparent) return ckTransparent;
  return ckColor;
}

// Adds one entry to texts_, cells_ and kinds_ together, which must stay the same length while
// textCells_ is set. A text that cannot be read does not raise here; it is stored as clBlack with
// a kind that tells it from a real black.
void TmbColorPalette::AppendText(const QString& Text) {
  TColor value = clBlack;
  TCellKind kind = ckColor;
  if (Text.isEmpty()) {
    kind = ckEmpty;
  } else if (IsMarker(Text, "clCustom")) {
    kind = ckCustom;
    value = clCustom;
  } else if (IsMarker(Text, "clTransparent")) {
    kind = ckTransparent;
    value = clTransparent;
  } else {
    try {
      value = TextToColor(Text.toStdString());
    } catch (const EConvertError&) {
      kind = ckNoColor;  // raised again where its color is needed
    }
  }
  texts_.append(Text);
  cells_.push_back(value);
  kinds_.push_back(kind);
}

// Leaves texts_ alone, so it is only for lists held as colors; on a text list the texts would fall
// out of step.
void TmbColorPalette::AppendValue(TColor Value) {
  cells_.push_back(Value);
  kinds_.push_back(KindOfValue(Value));
}

// The list must not be empty. CutTo ensures that by looping only while there are more cells than
// its target.
void TmbColorPalette::RemoveLastCell() {
  cells_.pop_back();
  kinds_.pop_back();
  if (textCells_) texts_.removeLast();
}

// Index is not checked here; the callers pass only indexes below ColorCount.
QString TmbColorPalette::CellText(int Index) const {
  if (textCells_) return texts_[Index];
  const TColor c = cells_[static_cast<std::size_t>(Index)];
  return decimalTexts_ ? QString::number(c) : QString::fromStdString(ColorToText(c));
}

QStringList TmbColorPalette::Colors() const {
  if (textCells_) return texts_;
  QStringList texts;
  texts.reserve(ColorCount());
  for (int i = 0; i < ColorCount(); ++i) texts.append(CellText(i));
  return texts;
}

// Does no layout or repaint, so long runs of single changes stay cheap. The vectors must already
// be in step when it is called, since the handler may read the list.
void TmbColorPalette::ListStep() {
  lastIndex_ = ColorCount() - 1;
  if (OnColorsChange) OnColorsChange(this);
}

void TmbColorPalette::ListChanged() {
  lastIndex_ = ColorCount() - 1;
  // Paint needs to know whether there are empty entries before it may compute a row's first cell
  // directly; finding out here spares it a scan on each repaint.
  hasEmptyEntry_ = std::find(kinds_.cbegin(), kinds_.cend(), ckEmpty) != kinds_.cend();
  Layout();
  Invalidate();
}

// With 3 cells and a minimum of 5, two entries are added and OnColorsChange is raised twice. A
// minimum of 0 adds nothing.
void TmbColorPalette::Pad() {
  while (ColorCount() < minColors_) {
    if (textCells_)
      AppendText(QStringLiteral("clNone"));
    else
      AppendValue(clNone);
    ListStep();
  }
}

void TmbColorPalette::CutTo(int Count) {
  while (ColorCount() > Count) {
    RemoveLastCell();
    ListStep();
  }
}

// Padding comes before cutting, and the setters keep the minimum from exceeding a set maximum, so
// padding is not cut off again. ListChanged runs before the sort because ApplySort returns early
// without a sort mode and raises on a cell that is no color; index and layout are right in both
// cases.
void TmbColorPalette::CellsAssigned() {
  ListStep();
  Pad();
  if (maxColors_ > 0) CutTo(maxColors_);
  ListChanged();
  ApplySort();
  Invalidate();
}

void TmbColorPalette::SetColors(const QStringList& Value) {
  cells_.clear();
  kinds_.clear();
  texts_.clear();
  textCells_ = true;
  cells_.reserve(static_cast<std::size_t>(Value.size()));
  kinds_.reserve(static_cast<std::size_t>(Value.size()));
  for (const QString& text : Value) AppendText(text);
  CellsAssigned();
}

void TmbColorPalette::SetColorValues(std::vector<TColor> Values, TPaletteNames Names, bool Decimal) {
  texts_.clear();
  textCells_ = false;
  decimalTexts_ = Decimal;
  kinds_.clear();
  kinds_.reserve(Values.size());
  // The kinds are derived before Values is moved into cells_ below.
  for (TColor c : Values) kinds_.push_back(KindOfValue(c));
  cells_ = std::move(Values);
  names_ = std::move(Names);
  while (maxColors_ > 0 && ColorNameCount() > maxColors_) names_.pop_back();
  CellsAssigned();
}

int TmbColorPalette::IndexOfColor(TColor Value) const {
  for (int i = 0; i < ColorCount(); ++i) {
    const TCellKind kind = kinds_[static_cast<std::size_t>(i)];
    // Empty and unreadable texts are stored as clBlack, so without the kind test a search for
    // black would find them.
    if (kind != ckEmpty && kind != ckNoColor && cells_[static_cast<std::size_t>(i)] == Value) return i;
  }
  return -1;
}

QStringList TmbColorPalette::ColorNames() const {
  QStringList names;
  names.reserve(ColorNameCount());
  for (int i = 0; i < ColorNameCount(); ++i) names.append(ColorName(i));
  return names;
}

QString TmbColorPalette::ColorName(int Index) const {
  if (Index < 0 || Index >= ColorNameCount()) return QString();
  const std::string_view name = names_[static_cast<std::size_t>(Index)];
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

void TmbColorPalette::SetColorNames(const QStringList& Value) {
  names_.clear();
  // A maximum of 0 means no limit, so all names are taken.
  const int n = maxColors_ > 0 ? std::min<int>(maxColors_, Value.size()) : Value.size();
  for (int i = 0; i < n; ++i) names_.push_back(Value[i].toUtf8().toStdString());
}

void TmbColorPalette::SetMinColors(int Value) {
  if (maxColors_ > 0 && Value > maxColors_) Value = maxColors_;
  minColors_ = Value;
  Pad();
  ListChanged();
  ApplySort();
  Invalidate();
}

void TmbColorPalette::SetMaxColors(int Value) {
  if (Value < 0) Value = 0;
  // The new maximum is stored first so that SetMinColors below already clamps against it. With 8
  // cells and a minimum of 8, setting 5 lowers the minimum to 5, then CutTo drops three cells with
  // one notification each.
  maxColors_ = Value;
  if (Value > 0 && Value < minColors_) SetMinColors(Value);
  if (Value > 0) CutTo(Value);
  ListChanged();
  ApplySort();
  Invalidate();
}

void TmbColorPalette::SetSortMode(TSortMode Value) {
  if (sortMode_ == Value) return;
  sortMode_ = Value;
  ApplySort();
  Invalidate();
}

void TmbColorPalette::SetSortOrder(TSortOrder Value) {
  if (sortOrder_ == Value) return;
  sortOrder_ = Value;
  ApplySort();
  Invalidate();
}

void TmbColorPalette::SetCellSize(int Value) {
  if (Value < 1) return;  // every layout and hit test divides by it
  cellSize_ = Value;
  Layout();
  Invalidate();
}

void TmbColorPalette::SetAutoHeight(bool Value) {
  autoHeight_ = Value;
  Layout();
  Invalidate();
}

void TmbColorPalette::SetCellStyle(TCellStyle Value) {
  if (cellStyle_ == Value) return;
  cellStyle_ = Value;
  Invalidate();
}

void TmbColorPalette::SetTransparentStyle(TTransparentStyle Value) {
  if (transparentStyle_ == Value) return;
  transparentStyle_ = Value;
  Invalidate();
}

void TmbColorPalette::SelColorChanged() {
  if (OnSelColorChange) OnSelColorChange(this);
}

// The event is raised even if the index stays the same. The stored color is left as it was, so it
// can differ from the color of the selected cell.
void TmbColorPalette::SetSelectedCell(int Value) {
  selectedCell_ = Value < ColorCount() ? Value : -1;
  Invalidate();
  SelColorChanged();
}

TColor TmbColorPalette::SelectedColor() const {
  // Both bounds matter: while ApplySort replays its notifications, lastIndex_ runs behind the real
  // count, and a handler asking for a selection beyond it gets the stored color.
  if (selectedCell_ >= 0 && selectedCell_ <= lastIndex_ && selectedCell_ < ColorCount()) return CellColor(selectedCell_);
  return storedSelectedColor_;
}

void TmbColorPalette::SetSelectedColor(TColor Value) {
  const QString text = QString::fromStdString(ColorToText(Value));
  for (int i = 0; i < ColorCount(); ++i) {
    // Cells given as colors with their constant texts match by value, as their texts would.
    const bool same = textCells_ || decimalTexts_ ? CellText(i).compare(text, Qt::CaseInsensitive) == 0
                                                  : cells_[static_cast<std::size_t>(i)] == Value;
    if (same) {
      selectedCell_ = i;
      break;
    }
    // Each mismatch clears the selection, so a list with no matching cell ends with none selected.
    selectedCell_ = -1;
  }
  Invalidate();
  // Stored even when no cell matches, so SelectedColor still returns the assigned value.
  storedSelectedColor_ = Value;
  SelColorChanged();
}

void TmbColorPalette::SetPalette(const QString& FileName) {
  const std::string path = QFile::encodeName(FileName).toStdString();
  // The name alone can rule a file out, before anything is read from disk.
  if (!LoadsFormat(PaletteFormatOfName(path))) throw Exception(kFormatNotSupported);
  // The whole file is read before the grid changes, so a failing file changes nothing.
  TPackedPalette palette;
  {
    const std::vector<std::uint8_t> bytes = LoadFileBytes(path);
    const TPaletteFormat format = PickPaletteFormat(path, bytes.data(), bytes.size());
    // The format picked with the help of the content can differ from the one the name suggests, so
    // it is checked again.
    if (!LoadsFormat(format)) throw Exception(kFormatNotSupported);
    palette = ReadPackedPalette(format, bytes.data(), bytes.size());
  }
  names_ = std::move(palette.Names);
  texts_.clear();
  textCells_ = false;
  decimalTexts_ = false;
  kinds_.clear();
  kinds_.reserve(palette.Colors.size());
  for (TColor c : palette.Colors) kinds_.push_back(KindOfValue(c));
  cells_ = std::move(palette.Colors);
  // A load counts as one change of the list, and neither Pad nor CutTo is called, so a palette may
  // be shorter than the minimum or longer than the maximum.
  ListStep();
  ListChanged();
  ApplySort();
  Invalidate();
  SelColorChanged();
}

// Reorders the parallel vectors by one shared order, so value, kind and text of a cell stay
// together.
void TmbColorPalette::ApplySort() {
  if (sortMode_ == smNone || cells_.empty()) return;
  // The selection is remembered by color because its index loses its meaning once cells move.
  // Afterwards SetSelectedColor picks the first matching cell, so among duplicates the selection
  // can land on a different one.
  const TColor selected = SelectedColor();
  // A cell that is no color stops the sort before anything moves.
  for (int i = 0; i < ColorCount(); ++i) {
    const TCellKind kind = kinds_[static_cast<std::size_t>(i)];
    // Called only for the exception it raises. Only text cells can have these two kinds, so texts_
    // has an entry at i.
    if (kind == ckEmpty || kind == ckNoColor) TextToColor(texts_[i].toStdString());
  }
  const std::vector<std::size_t> order = PalSortOrder(cells_, sortMode_, sortOrder_);
  Permute(cells_, order);
  Permute(kinds_, order);
  if (textCells_) {
    QStringList texts;
    texts.reserve(texts_.size());
    for (std::size_t i : order) texts.append(std::move(texts_[static_cast<qsizetype>(i)]));
    texts_ = std::move(texts);
  }
  // The sort is the list emptied and its entries added back one by one; each of those
  // is a change of the list.
  if (OnColorsChange) {
    const int n = ColorCount();
    // Three cells give four calls, with lastIndex_ at -1, 0, 1 and 2. The vectors are already
    // fully sorted during all of them; only lastIndex_ grows. The loop leaves it one too high, and
    // ListChanged puts it right.
    for (lastIndex_ = -1; lastIndex_ < n; ++lastIndex_) OnColorsChange(this);
  }
  ListChanged();
  SetSelectedColor(selected);
  Invalidate();
}

// ---------------------------------------------------------------- layout and geometry

void TmbColorPalette::Layout() {
  // Whole cells only: a width of 185 with 18 pixel cells gives 10 columns, and the control is then
  // narrowed to 180.
  columns_ = Width() / cellSize_;
  int h = Height();
  if (autoHeight_ && columns_ > 0) {
    const int n = ColorCount();
    // Rounds up to whole rows: 25 cells in 10 columns need 3 rows, 54 pixels at a cell size of 18.
    h = (n / columns_ + (n % columns_ == 0 ? 0 : 1)) * cellSize_;
  }
  if (h == 0) h = cellSize_;
  const int w = columns_ * cellSize_;
  // Resize calls Layout again, so resizing only on a real difference is what ends the recursion.
  if (w != Width() || h != Height()) resize(w, h);
}

int TmbColorPalette::CellAt(int X, int Y) const {
  if (!ClientRect().Contains(X, Y)) return -1;
  // With 18 pixel cells and 10 columns, the point 40, 20 is row 1, column 2, which is cell 12.
  return (Y / cellSize_) * columns_ + X / cellSize_;
}

int TmbColorPalette::NextCell(int Key) const {
  const int s = selectedCell_;
  const int k = columns_;
  const int L = lastIndex_;
  int n = s;
  switch (Key) {
    case VK_LEFT:
      n = s - 1;
      if (n < 0) n = L;
      break;
    case VK_RIGHT:
      n = s + 1;
      if (n > L) n = 0;
      break;
    case VK_UP:
      if (k <= 0) break;  // no row structure to move in
      if (s - k >= 0) {
        n = s - k;
      } else {
        // The previous column, on the last row that reaches it. From the first
        // cell this gives -1, no selection.
        int c = (L / k) * k;  // first index of the last row
        // With 10 columns and a last index of 24, up from cell 3 gives 22, on the last row. Up
        // from cell 7 would give 26, past the end, so the row above is used and the result is 16.
        if (L < s + c - 1) c -= k;
        n = c + s - 1;
      }
      break;
    case VK_DOWN:
      if (k <= 0) break;
      // From the bottom: the top of the next column.
      n = s + k > L ? s % k + 1 : s + k;
      break;
    default: break;
  }
  // Catches a step down that runs past the end: in a single row of 6 cells, down from the last
  // computes 6 and goes to cell 0 instead.
  if (n > ColorCount() - 1) n = 0;
  return n;
}

// An index outside the list gives clNone rather than raising, so MouseUp can ask for the selected
// cell without checking that there is one.
TColor TmbColorPalette::CellColor(int Index) const {
  if (Index < 0 || Index >= ColorCount()) return clNone;
  const TCellKind kind = kinds_[static_cast<std::size_t>(Index)];
  if (kind == ckEmpty || kind == ckNoColor) return TextToColor(texts_[Index].toStdString());  // raises
  return cells_[static_cast<std::size_t>(Index)];
}

// ---------------------------------------------------------------- painting

QRect TmbColorPalette::PaintArea(const QRect& Exposed) const {
  // Whole rows around what is exposed: a long palette's grid is as tall as all its
  // rows, far beyond any screen, and only the rows in view are drawn.
  if (columns_ <= 0) return rect();
  const int top = Exposed.top() / cellSize_ * cellSize_;
  // QRect's bottom is the last pixel inside, so its row is included by adding one. With 18 pixel
  // cells, an exposed range of 30 to 50 becomes 18 to 54.
  const int bottom = (Exposed.bottom() / cellSize_ + 1) * cellSize_;
  return QRect(0, top, width(), bottom - top);
}

void TmbColorPalette::Paint() {
  TCanvas& c = Canvas();
  // The band being drawn, in canvas coordinates: cells are placed bandTop_ higher.
  const QRect area = PaintedArea();
  bandTop_ = area.top();
  const TRect band{0, 0, area.width(), area.height()};
  const bool themedBack = ParentBackground() && ThemesEnabled();
  // The image is kept between paints and made anew only when the band changes size. DrawFrame
  // copies from it to restore the background behind idle themed cells.
  if (background_.size() != area.size()) background_ = QImage(area.size(), QImage::Format_RGB32);
  {
    TCanvas back(&background_);
    back.Brush.Color = themedBack ? ParentBackgroundColor() : Color();
    back.FillRect(band);
  }
  if (ParentBackground()) {
    c.Draw(0, 0, background_);
  } else {
    c.Brush.Color = Color();
    c.FillRect(band);
  }

  lastIndex_ = ColorCount() - 1;
  int r = 0, col = 0, first = 0;
  // An empty entry takes no place of its own, so the rows are known only from the start.
  const bool rowsByIndex = columns_ > 0 && !hasEmptyEntry_;
  if (rowsByIndex) {
    // From the row above the band: a raised cell there reaches a pixel into it.
    r = std::max(0, bandTop_ / cellSize_ - 1);
    // With 18 pixel cells, 10 columns and a band starting at 54, drawing starts at row 2, cell 20.
    first = r * columns_;
  }
  const int lastRow = (bandTop_ + area.height()) / cellSize_ + 1;
  for (int i = first; i < ColorCount(); ++i) {
    // An empty entry is not drawn but still advances the column, while the wrap test runs only for
    // drawn cells. With 10 columns and entry 10 empty, the column reaches 11, then entry 11 wraps
    // to the start of row 1 and gets place 10, one less than its list index.
    if (kinds_[static_cast<std::size_t>(i)] != ckEmpty) {
      if ((col + 1) * cellSize_ > Width()) {
        ++r;
        col = 0;
      }
      if (rowsByIndex && r > lastRow) break;
      DrawCell(i, TRect{col * cellSize_, r * cellSize_ - bandTop_, (col + 1) * cellSize_, (r + 1) * cellSize_ - bandTop_},
               col + r * columns_);
    }
    ++col;
  }
  bandTop_ = 0;
}

// Being selected outranks being hot. A selected cell looks pressed only while the pointer is on it
// with the left button held; dragging off it leaves it merely checked.
void TmbColorPalette::ComputeCellState(int Index) {
  if (Index == selectedCell_) {
    if (selectedCell_ != hotCell_)
      cellState_ = ccsChecked;
    else
      cellState_ = buttonDown_ ? ccsDown : ccsCheckedHover;
  } else if (Index != hotCell_ || mouseState_ == 0) {
    cellState_ = ccsNone;
  } else {
    // A hot cell looks hot whether or not the left button is held over it.
    cellState_ = ccsOver;
  }
}

// R is a reference because a raised cell is moved by a pixel, and DrawCell must place the content
// in the moved rectangle.
void TmbColorPalette::DrawFrame(TRect& R, int Index) {
  TCanvas& c = Canvas();
  const bool enabled = isEnabled();
  const bool themed = ThemesEnabled();
  if (cellStyle_ == csDefault) {
    if (themed) {
      if (!enabled)
        DrawToolbarFace(c, R, tfDisabled);
      else if (cellState_ == ccsNone)
        c.Draw(R.Left, R.Top, background_.copy(R.Left, R.Top, R.Width(), R.Height()));
      else
        DrawToolbarFace(c, R, FaceOf(cellState_));
    } else if (!enabled) {
      // A flat, inactive push button.
      c.Brush.Color = clBtnFace;
      c.FillRect(R);
      c.Brush.Color = clBtnShadow;
      c.FrameRect(R);
    } else if (cellState_ == ccsNone) {
      // Fills with the brush DrawCell has just set to the control's color.
      c.FillRect(R);
    } else if (cellState_ == ccsOver) {
      DrawEdge(c, R, BDR_RAISEDINNER, BF_RECT);
    } else {
      DrawEdge(c, R, BDR_SUNKENOUTER, BF_RECT);
    }
    return;
  }

  // Joined grid.
  if (!enabled) {
    if (themed) {
      DrawToolbarFace(c, R, tfDisabled);
    } else {
      c.Brush.Color = Color();
      c.FillRect(R);
    }
    return;
  }
  if (cellState_ == ccsNone) {
    c.Pen = TPen{};
    c.Pen.Color = ChromeColor(clBlack, this);
    // Each idle cell draws only its left and bottom lines, so neighbors share lines instead of
    // doubling them. The top line is added in the first row, the right one in the last column or
    // after the last cell.
    StrokeLine(c, R.Left, R.Top, R.Left, R.Bottom - 1);
    StrokeLine(c, R.Left, R.Bottom - 1, R.Right, R.Bottom - 1);
    // R is relative to the band, so bandTop_ is added to find the control's real top edge;
    // otherwise each band would start with an extra line.
    if (R.Top + bandTop_ == 0) StrokeLine(c, R.Left, R.Top, R.Right, R.Top);
    if (R.Right == Width())
      StrokeLine(c, R.Right - 1, R.Top, R.Right - 1, R.Bottom - 1);
    else if (Index == lastIndex_)
      StrokeLine(c, R.Right, R.Top, R.Right, R.Bottom);
    return;
  }
  if (themed) {
    DrawToolbarFace(c, R, FaceOf(cellState_));
  } else if (cellState_ == ccsOver) {
    R = TRect{R.Left + 1, R.Top + 1, R.Right + 1, R.Bottom + 1};
    DrawEdge(c, R, EDGE_RAISED, BF_RECT);
  } else {
    DrawEdge(c, R, BDR_SUNKENOUTER, BF_RECT);
  }
}

void TmbColorPalette::DrawCell(int Cell, TRect R, int Index) {
  TCanvas& c = Canvas();
  // Frames and glyphs leave the brush and its color changed, so each cell starts from a fresh one.
  c.Brush = TBrush{};
  c.Brush.Color = Color();
  ComputeCellState(Index);
  DrawFrame(R, Index);

  if (OnPaintCell) {
    TRect passed = R;
    // In the joined grid the next cell's left line closes this cell on the right, so the handler's
    // rectangle is widened to take it in.
    if (cellStyle_ == csCorel && columns_ > 1) passed.Right += 1;
    bool handled = false;
    OnPaintCell(c, passed, CellColor(Cell), Index, cellState_, transparentStyle_, handled);
    if (handled) return;
  }

  const TCellKind kind = kinds_[static_cast<std::size_t>(Cell)];
  const bool transparent = kind == ckTransparent;
  // A custom cell gets its frame only; a transparent one gets its glyph below.
  if (kind != ckCustom && !transparent) {
    const bool enabled = isEnabled();
    const TColor color = CellColor(Cell);
    c.Brush.Style = bsSolid;
    if (cellStyle_ == csDefault) {
      R = R.Inset(3);
      c.Pen = TPen{};
      c.Brush.Color = enabled ? color : kDisabledGray;
      c.Pen.Color = enabled ? clBtnShadow : kDisabledGray;
      c.Rectangle(R);
    } else {
      if (cellState_ != ccsNone) {
        R = R.Inset(2);
      } else {
        // Keeps the fill off the lines DrawFrame drew. An 18 pixel cell away from the top and
        // right edges is filled 17 by 17; the first row loses one more pixel at the top, the last
        // column one at the right.
        R.Left += 1;
        R.Bottom -= 1;
        if (R.Top + bandTop_ <= 1) R.Top += 1;
        if (R.Right == Width()) R.Right -= 1;
      }
      c.Brush.Color = enabled ? color : kDisabledGray;
      c.FillRect(R);
    }
  }
  if (transparent) DrawTransparentGlyph(R);
}

void TmbColorPalette::DrawTransparentGlyph(const TRect& R) {
  TCanvas& c = Canvas();
  const bool enabled = isEnabled();
  TRect q = R.Inset(3);
  if (cellStyle_ == csCorel) {
    if (cellState_ != ccsNone)
      q = q.Inset(2);
    else if (columns_ > 1)
      q.Right += 1;
  }
  const int w = q.Right - q.Left;
  const int h = q.Bottom - q.Top;
  c.Pen = TPen{};
  c.Brush = TBrush{};
  switch (transparentStyle_) {
    case tsPhotoshop:
      c.Pen.Color = enabled ? clBtnShadow : kDisabledGray;
      c.Brush.Color = clWhite;
      c.Rectangle(q);
      // Silver in the upper right and lower left quarters over the white rectangle makes a two by
      // two checkerboard.
      c.Brush.Color = clSilver;
      c.FillRect(TRect{q.Left + w / 2, q.Top + 1, q.Right - 1, q.Top + h / 2});
      c.FillRect(TRect{q.Left + 1, q.Top + h / 2, q.Left + w / 2, q.Bottom - 1});
      break;
    case tsPhotoshop2:
      q = q.Inset(1);
      c.Brush.Color = clWhite;
      c.Rectangle(q);
      c.Pen.Color = clRed;
      c.Pen.Width = 2;
      // Takes back the inset made for the rectangle, so the red diagonal runs a pixel past its
      // corners.
      q = q.Inset(-1);
      StrokeLine(c, q.Left, q.Top, q.Right - 1, q.Bottom - 1);
      c.Pen.Width = 1;
      c.Pen.Color = clBlack;
      break;
    case tsCorel:
      if (cellStyle_ == csCorel) {
        c.Pen.Color = clBlack;
        // Takes back the margin of 3 set at the top, so the crossed box meets the grid lines of an
        // idle cell.
        q = q.Inset(-3);
      } else {
        c.Pen.Color = enabled ? clBtnShadow : kDisabledGray;
      }
      c.Brush.Color = clWhite;
      c.Rectangle(q);
      StrokeLine(c, q.Left, q.Top, q.Right, q.Bottom);
      StrokeLine(c, q.Right - 1, q.Top, q.Left - 1, q.Bottom);
      break;
    case tsMicroangelo: {
      q = q.Inset(1);
      q.Bottom -= 1;
      c.Pen.Color = clBlack;
      c.Brush.Color = clTeal;
      c.Rectangle(q);
      c.SetPixel(q.Left + 2, q.Top + 2, clWhite);
      const int m = q.Left + (q.Right - q.Left) / 2;
      c.SetPixel(m, q.Bottom, clBlack);
      StrokeLine(c, m - 2, q.Bottom + 1, m + 3, q.Bottom + 1);
      break;
    }
    case tsNone: break;
  }
}

// ---------------------------------------------------------------- mouse, keys, focus

void TmbColorPalette::MouseMove(TShiftState Shift, int X, int Y) {
  const int cell = CellAt(X, Y);
  if (cell != hotCell_) {
    // CellAt can return a place after the last cell, on the unfilled part of the last row; it
    // counts as no cell.
    hotCell_ = cell > lastIndex_ ? -1 : cell;
    Invalidate();
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TmbColorPalette::CMMouseEnter() {
  mouseInside_ = true;
  mouseState_ = 1;
  Invalidate();
  TCustomControl::CMMouseEnter();
}

void TmbColorPalette::CMMouseLeave() {
  mouseInside_ = false;
  mouseState_ = 0;
  hotCell_ = -1;
  Invalidate();
  TCustomControl::CMMouseLeave();
}

void TmbColorPalette::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    SetFocus();
    buttonDown_ = true;
    mouseState_ = 2;
    const int cell = CellAt(X, Y);
    if (cell >= 0 && cell <= lastIndex_ && cell != selectedCell_) {
      // Remembers the replaced selection so that MouseUp can restore it. The press itself raises
      // no selection event; that waits until OnCellClick has had its chance to refuse.
      previousCell_ = selectedCell_;
      selectedCell_ = cell;
    }
    Invalidate();
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TmbColorPalette::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  buttonDown_ = false;
  mouseState_ = mouseInside_ ? 1 : 0;
  // Read before the handler runs, so it is the color of the pressed cell even if the selection is
  // then put back.
  const TColor color = CellColor(selectedCell_);
  if (Button == mbLeft && ClientRect().Contains(X, Y) && OnCellClick) {
    bool dontCheck = false;
    OnCellClick(Button, Shift, selectedCell_, color, dontCheck);
    if (dontCheck) selectedCell_ = previousCell_;
  }
  Invalidate();
  TCustomControl::MouseUp(Button, Shift, X, Y);
  SelColorChanged();
}

bool TmbColorPalette::CNKeyDown(int& Key, TShiftState Shift) {
  switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: SelColorChanged(); break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      // The selection moves before OnArrowKey is raised, so its handler already sees the new cell.
      SetSelectedCell(NextCell(Key));
      if (OnArrowKey) OnArrowKey(Key, Shift);
      break;
    default: return false;
  }
  Invalidate();
  DoKeyDownEvent(Key, Shift);
  SelColorChanged();
  return true;
}

bool TmbColorPalette::CMHintShow(THintInfo& HintInfo) {
  if (cells_.empty() || hotCell_ < 0) return true;
  if (!ShowHint()) return false;
  HintInfo.ReshowTimeout = 1;
  HintInfo.HideTimeout = 5000;
  const bool valid = hotCell_ < ColorCount();
  if (OnGetHintText) {
    QString text = HintInfo.HintStr;
    bool handled = false;
    OnGetHintText(valid ? CellColor(hotCell_) : clNone, valid ? hotCell_ : -1, text, handled);
    if (handled) {
      HintInfo.HintStr = text;
      return true;
    }
  }
  // Names are tried before the cell itself, since they are optional and may be fewer or more than
  // the cells.
  if (hotCell_ < ColorNameCount()) {
    HintInfo.HintStr = ColorName(hotCell_);
  } else if (valid) {
    const TCellKind kind = kinds_[static_cast<std::size_t>(hotCell_)];
    // A marker has no channel values to format, so its text serves without the prefix: clCustom
    // shows as Custom.
    if (kind == ckCustom || kind == ckTransparent)
      HintInfo.HintStr = QString::fromStdString(ReplaceAllNoCase(CellText(hotCell_).toStdString(), "cl", ""));
    else
      HintInfo.HintStr = QString::fromStdString(FormatHint(hintFormat_.toStdString(), CellColor(hotCell_)));
  }
  return true;
}

void TmbColorPalette::CMEnter() {
  Invalidate();
  TCustomControl::CMEnter();
}

void TmbColorPalette::CMExit() {
  // Losing the focus ends the pressed state and falls back to whether the pointer is inside.
  mouseState_ = mouseInside_ ? 1 : 0;
  Invalidate();
  TCustomControl::CMExit();
}

void TmbColorPalette::changeEvent(QEvent* e) {
  // Frames, swatches and some glyphs are drawn differently when disabled, so the whole grid is
  // repainted.
  if (e->type() == QEvent::EnabledChange) Invalidate();
  TCustomControl::changeEvent(e);
}
