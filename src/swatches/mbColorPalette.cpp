#include "swatches/mbColorPalette.h"

#include <QEvent>
#include <QFile>
#include <algorithm>
#include <QFileInfo>
#include <string>
#include <vector>

#include "core/ColorNames.h"
#include "core/Exceptions.h"
#include "core/HintFormat.h"
#include "core/sStrUtils.h"
#include "platform/Chrome.h"
#include "platform/Edges.h"
#include "swatches/mbColorPreview.h"

namespace {

const char* const kFormatNotSupported =
    "The file format you are trying to load is not supported in this version of the palette\r"
    "Please send a request to Orvex along with the files of this format so\r"
    "loading support for this file can be added too";

constexpr TColor kDisabledGray = 0x808080;

bool IsMarker(const QString& S, const char* Name) { return S.compare(QLatin1String(Name), Qt::CaseInsensitive) == 0; }

// The toolbar-button faces a themed cell shows: a flat face when disabled, else a
// highlight-colored frame around a tint that deepens from hot over checked to pressed.
enum TToolbarFace { tfDisabled, tfHot, tfPressed, tfChecked, tfCheckedHot };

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

void Line(TCanvas& c, int X1, int Y1, int X2, int Y2) {
  c.MoveTo(X1, Y1);
  c.LineTo(X2, Y2);
}

std::vector<std::string> ToStd(const QStringList& List) {
  std::vector<std::string> v;
  v.reserve(static_cast<std::size_t>(List.size()));
  for (const QString& s : List) v.push_back(s.toStdString());
  return v;
}

QStringList LinesOf(const std::string& Text) {
  QStringList lines;
  std::size_t start = 0;
  while (start < Text.size()) {
    std::size_t end = Text.find("\r\n", start);
    if (end == std::string::npos) end = Text.size();
    lines.append(QString::fromStdString(Text.substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

}  // namespace

TmbColorPalette::TmbColorPalette(QWidget* Parent) : TCustomControl(Parent) {
  SetParentBackground(true);
  SetTabStop(true);
  SetShowHint(false);
  resize(180, 126);
  setAccessibleName(QStringLiteral("Color palette"));
}

void TmbColorPalette::CreateWnd() { Layout(); }

void TmbColorPalette::Resize() {
  Layout();
  TCustomControl::Resize();
}

// ---------------------------------------------------------------- list and properties

void TmbColorPalette::ListStep() {
  lastIndex_ = colors_.size() - 1;
  if (OnColorsChange) OnColorsChange(this);
}

void TmbColorPalette::ListChanged() {
  lastIndex_ = colors_.size() - 1;
  hasEmptyEntry_ = std::any_of(colors_.cbegin(), colors_.cend(), [](const QString& s) { return s.isEmpty(); });
  Layout();
  Invalidate();
}

void TmbColorPalette::Pad() {
  while (colors_.size() < minColors_) {
    colors_.append(QStringLiteral("clNone"));
    ListStep();
  }
}

void TmbColorPalette::CutTo(int Count) {
  while (colors_.size() > Count) {
    colors_.removeLast();
    ListStep();
  }
}

void TmbColorPalette::SetColors(const QStringList& Value) {
  colors_ = Value;
  ListStep();
  Pad();
  if (maxColors_ > 0) CutTo(maxColors_);
  ListChanged();
  ApplySort();
  Invalidate();
}

void TmbColorPalette::SetColorNames(const QStringList& Value) {
  colorNames_ = Value;
  while (maxColors_ > 0 && colorNames_.size() > maxColors_) colorNames_.removeLast();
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

void TmbColorPalette::SetSelectedCell(int Value) {
  selectedCell_ = Value < colors_.size() ? Value : -1;
  Invalidate();
  SelColorChanged();
}

TColor TmbColorPalette::SelectedColor() const {
  if (selectedCell_ >= 0 && selectedCell_ <= lastIndex_ && selectedCell_ < colors_.size())
    return TextToColor(colors_[selectedCell_].toStdString());
  return storedSelectedColor_;
}

void TmbColorPalette::SetSelectedColor(TColor Value) {
  const QString text = QString::fromStdString(ColorToText(Value));
  for (int i = 0; i < colors_.size(); ++i) {
    if (colors_[i].compare(text, Qt::CaseInsensitive) == 0) {
      selectedCell_ = i;
      break;
    }
    selectedCell_ = -1;
  }
  Invalidate();
  storedSelectedColor_ = Value;
  SelColorChanged();
}

void TmbColorPalette::SetPalette(const QString& FileName) {
  const QString ext = QFileInfo(FileName).suffix().toLower();
  const std::string path = QFile::encodeName(FileName).toStdString();
  // Each reader finishes before the grid changes, so a failing file changes nothing.
  QStringList colors, names;
  if (ext == QLatin1String("pal")) {
    colors = LinesOf(ReadPalFile(path));
  } else if (ext == QLatin1String("aco")) {
    AcoColors aco;
    ReadAcoFile(path, aco);
    for (TColor c : aco.Colors) colors.append(QString::fromStdString(ColorToString(c)));
    if (aco.HasNames)
      for (const std::u16string& n : aco.Names) names.append(QString::fromUtf16(n.data(), qsizetype(n.size())));
  } else if (ext == QLatin1String("act")) {
    colors = LinesOf(ReadActFile(path));
  } else {
    throw Exception(kFormatNotSupported);
  }
  colorNames_ = names;
  colors_ = colors;
  ListStep();
  ListChanged();
  ApplySort();
  Invalidate();
  SelColorChanged();
}

void TmbColorPalette::ApplySort() {
  if (sortMode_ == smNone || colors_.isEmpty()) return;
  const TColor selected = SelectedColor();
  std::vector<std::string> list = ToStd(colors_);
  SortPalColors(list, sortMode_, sortOrder_);
  // The sort empties the list and adds the entries back one by one; each of those
  // is a change of the list.
  colors_.clear();
  ListStep();
  for (const std::string& s : list) {
    colors_.append(QString::fromStdString(s));
    ListStep();
  }
  ListChanged();
  SetSelectedColor(selected);
  Invalidate();
}

// ---------------------------------------------------------------- layout and geometry

void TmbColorPalette::Layout() {
  columns_ = Width() / cellSize_;
  int h = Height();
  if (autoHeight_ && columns_ > 0) {
    const int n = colors_.size();
    h = (n / columns_ + (n % columns_ == 0 ? 0 : 1)) * cellSize_;
  }
  if (h == 0) h = cellSize_;
  const int w = columns_ * cellSize_;
  if (w != Width() || h != Height()) resize(w, h);
}

int TmbColorPalette::CellAt(int X, int Y) const {
  if (!ClientRect().Contains(X, Y)) return -1;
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
  if (n > colors_.size() - 1) n = 0;
  return n;
}

TColor TmbColorPalette::CellColor(int Index) const {
  if (Index < 0 || Index >= colors_.size()) return clNone;
  return TextToColor(colors_[Index].toStdString());
}

// ---------------------------------------------------------------- painting

QRect TmbColorPalette::PaintArea(const QRect& Exposed) const {
  // Whole rows around what is exposed: a long palette's grid is as tall as all its
  // rows, far beyond any screen, and only the rows in view are drawn.
  if (columns_ <= 0) return rect();
  const int top = Exposed.top() / cellSize_ * cellSize_;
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

  lastIndex_ = colors_.size() - 1;
  int r = 0, col = 0, first = 0;
  // An empty entry takes no place of its own, so the rows are known only from the start.
  const bool rowsByIndex = columns_ > 0 && !hasEmptyEntry_;
  if (rowsByIndex) {
    // From the row above the band: a raised cell there reaches a pixel into it.
    r = std::max(0, bandTop_ / cellSize_ - 1);
    first = r * columns_;
  }
  const int lastRow = (bandTop_ + area.height()) / cellSize_ + 1;
  for (int i = first; i < colors_.size(); ++i) {
    const QString& s = colors_[i];
    if (!s.isEmpty()) {
      if ((col + 1) * cellSize_ > Width()) {
        ++r;
        col = 0;
      }
      if (rowsByIndex && r > lastRow) break;
      DrawCell(s, TRect{col * cellSize_, r * cellSize_ - bandTop_, (col + 1) * cellSize_, (r + 1) * cellSize_ - bandTop_},
               col + r * columns_);
    }
    ++col;
  }
  bandTop_ = 0;
}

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
    Line(c, R.Left, R.Top, R.Left, R.Bottom - 1);
    Line(c, R.Left, R.Bottom - 1, R.Right, R.Bottom - 1);
    if (R.Top + bandTop_ == 0) Line(c, R.Left, R.Top, R.Right, R.Top);
    if (R.Right == Width())
      Line(c, R.Right - 1, R.Top, R.Right - 1, R.Bottom - 1);
    else if (Index == lastIndex_)
      Line(c, R.Right, R.Top, R.Right, R.Bottom);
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

void TmbColorPalette::DrawCell(const QString& S, TRect R, int Index) {
  TCanvas& c = Canvas();
  c.Brush = TBrush{};
  c.Brush.Color = Color();
  ComputeCellState(Index);
  DrawFrame(R, Index);

  if (OnPaintCell) {
    TRect passed = R;
    if (cellStyle_ == csCorel && columns_ > 1) passed.Right += 1;
    bool handled = false;
    OnPaintCell(c, passed, TextToColor(S.toStdString()), Index, cellState_, transparentStyle_, handled);
    if (handled) return;
  }

  const bool custom = IsMarker(S, "clCustom");
  const bool transparent = IsMarker(S, "clTransparent");
  if (!custom && !transparent) {
    const bool enabled = isEnabled();
    const TColor color = TextToColor(S.toStdString());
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
      q = q.Inset(-1);
      Line(c, q.Left, q.Top, q.Right - 1, q.Bottom - 1);
      c.Pen.Width = 1;
      c.Pen.Color = clBlack;
      break;
    case tsCorel:
      if (cellStyle_ == csCorel) {
        c.Pen.Color = clBlack;
        q = q.Inset(-3);
      } else {
        c.Pen.Color = enabled ? clBtnShadow : kDisabledGray;
      }
      c.Brush.Color = clWhite;
      c.Rectangle(q);
      Line(c, q.Left, q.Top, q.Right, q.Bottom);
      Line(c, q.Right - 1, q.Top, q.Left - 1, q.Bottom);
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
      Line(c, m - 2, q.Bottom + 1, m + 3, q.Bottom + 1);
      break;
    }
    case tsNone: break;
  }
}

// ---------------------------------------------------------------- mouse, keys, focus

void TmbColorPalette::MouseMove(TShiftState Shift, int X, int Y) {
  const int cell = CellAt(X, Y);
  if (cell != hotCell_) {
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
  if (colors_.isEmpty() || hotCell_ < 0) return true;
  if (!ShowHint()) return false;
  HintInfo.ReshowTimeout = 1;
  HintInfo.HideTimeout = 5000;
  const bool valid = hotCell_ < colors_.size();
  if (OnGetHintText) {
    QString text = HintInfo.HintStr;
    bool handled = false;
    OnGetHintText(valid ? CellColor(hotCell_) : clNone, valid ? hotCell_ : -1, text, handled);
    if (handled) {
      HintInfo.HintStr = text;
      return true;
    }
  }
  if (hotCell_ < colorNames_.size()) {
    HintInfo.HintStr = colorNames_[hotCell_];
  } else if (valid) {
    const QString& s = colors_[hotCell_];
    if (IsMarker(s, "clCustom") || IsMarker(s, "clTransparent"))
      HintInfo.HintStr = QString::fromStdString(ReplaceAllNoCase(s.toStdString(), "cl", ""));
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
  mouseState_ = mouseInside_ ? 1 : 0;
  Invalidate();
  TCustomControl::CMExit();
}

void TmbColorPalette::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) Invalidate();
  TCustomControl::changeEvent(e);
}
