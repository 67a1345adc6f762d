/*
 * Lets the user choose a color from a honeycomb, a gray row and an intensity slider, with the
 * geometry and cell colors held in layout_. Mouse and keyboard selection end in SetSelectedColor,
 * which looks the color up among the cells, stores a signed index, raises OnChange and asks for a
 * repaint. An intensity change rebuilds the cells first and then selects the same index again, so
 * the selected color follows the new level. Painting keeps the background, cells and slider bar in
 * a cached picture and draws the selection outline and slider marker over it each time. Cells are
 * built on demand, so code that indexes them has to call EnsureCells or check CellsBuilt first.
 */
#include "pickers/HexaColorPicker.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/Contrast.h"
#include "core/HintFormat.h"
#include "core/MathUtils.h"
#include "core/RGBHSLUtils.h"
#include "platform/Chrome.h"
#include "platform/ContrastInk.h"
#include "platform/SysColors.h"

namespace {

// A cell below this ratio against the background gets a visible edge; an inverted
// outline below this ratio against its cell is drawn in black or white instead.
constexpr double kLeastCellRatio = 1.5;
constexpr double kLeastMarkRatio = 3.0;

// (H - 6) * 24 / 53: the honeycomb and gray row together are about 53/24 radii tall.
constexpr long double kHeightToRadius = 0.45283018867924528303L;

}  // namespace

void DrawCell(TCanvas& Canvas, int X, int Y, int Size) {
  const auto p = THexaLayout::CellPolygon(X, Y, Size);
  Canvas.Polygon(std::vector<TPoint>(p.begin(), p.end()));
}

THexaColorPicker::THexaColorPicker(QWidget* Parent) : TCustomControl(Parent) {
  layout_.SetHoneyRadius(90);
  sliderWidth_ = 12;
  resize(204, 206);
  setMinimumSize(MinWidth, MinHeight);
  SetTabStop(true);
  setAccessibleName(QStringLiteral("Hexagon picker"));
  navIndex_ = 0;
  hintFormat_ = QStringLiteral("RGB(%r, %g, %b)\rHex: #%hex");
  SetShowHint(true);
  sliderVisible_ = true;
  sliderMarker_ = smArrow;
  newArrowStyle_ = false;
  cellFound_ = false;
  intensityIncrement_ = 1;
  layout_.SetIntensityLevel(1.0f);
  // Comes last of the layout calls because it needs the radius, the slider's visibility and its
  // width. The cells themselves wait for the first EnsureCells or BuildCells.
  layout_.CalcLayout(sliderVisible_, sliderWidth_);
  OnMouseWheelUp = [this](QObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled) {
    WheelUp(Sender, Shift, MousePos, Handled);
  };
  OnMouseWheelDown = [this](QObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled) {
    WheelDown(Sender, Shift, MousePos, Handled);
  };
  intensityText_ = QStringLiteral("Intensity");
  // Every HSL figure the program shows is on 0..360, 0..255, 0..255.
  SetHSLScale(kPickerHSLScale);
}

QString THexaColorPicker::AccessibleValue() const {
  return AccessibleColorText(selectedColor_) + QStringLiteral(", intensity %1%").arg(Intensity());
}

THexaColorPicker::~THexaColorPicker() = default;

// ---- selection ------------------------------------------------------------------

void THexaColorPicker::SetSelectedColor(TColor Value) {
  // Creating the window selects black; it must not overwrite the color written here.
  HandleNeeded();
  selectedColor_ = Value;
  LocateColor(Value);
  // Draws nothing: it only moves navIndex_ to the new selection, so the next arrow key starts from
  // there even if no paint has happened yet.
  PaintCells();
  // The handler runs after the index and color are both updated, so it can read a consistent
  // state.
  if (OnChange) OnChange(this);
  Invalidate();
}

void THexaColorPicker::LocateColor(TColor Color) {
  const TColor c = ColorToRGB(Color);
  EnsureCells();
  // The result is positive for the honeycomb, negative for the grays and 0 when no cell has the
  // color. A color without a cell stays selected but gets no outline.
  selIndex_ = layout_.FindColor(c);
  cellFound_ = selIndex_ != 0;
}

// Writes the color that the marked cell has now: index 5 reads honeycomb cell 4, index -1 reads
// gray cell 0. SetSelectedColor then searches by color, so when two cells share it the index can
// move to the other one. With nothing marked the selection becomes clNone, even if a color without
// a cell was selected before.
void THexaColorPicker::ReselectCell() {
  if (selIndex_ > 0)
    SetSelectedColor(layout_.HoneyCells()[selIndex_ - 1].Color);
  else if (selIndex_ < 0)
    SetSelectedColor(layout_.GrayCells()[-selIndex_ - 1].Color);
  else
    SetSelectedColor(clNone);
}

void THexaColorPicker::PaintCells() {
  // An index of 0 passes both tests and leaves navIndex_ alone, so the arrow keys go on from the
  // cell marked last.
  if (selIndex_ > 0) navIndex_ = selIndex_ - 1;
  if (selIndex_ < 0) navIndex_ = selIndex_ + 1;  // -e for gray cell e
}

// ---- intensity --------------------------------------------------------------------

int THexaColorPicker::Intensity() const { return int(Round(double(layout_.IntensityLevel()) * 100)); }

// Shared by the slider, the keys and the wheel. OnChange comes first, through ReselectCell, and
// OnIntensityChange follows once the new color is in place.
void THexaColorPicker::SetIntensityLevel(float Level) {
  HandleNeeded();
  layout_.SetIntensityLevel(Level);
  InvalidateRect(SliderInvalidRect());
  BuildCells();
  InvalidateRect(layout_.HoneyRect());
  // Has to follow BuildCells, or the cell's color at the old intensity would be selected again.
  ReselectCell();
  if (OnIntensityChange) OnIntensityChange(this);
}

// Turns a percentage into the 0..1 level, so 25 becomes 0.25. No range check happens here;
// StepIntensity clamps before it calls.
void THexaColorPicker::SetIntensity(int Value) { SetIntensityLevel(static_cast<float>(Value / 100.0L)); }

void THexaColorPicker::StepIntensity(bool Up) {
  const int v = Intensity() + (Up ? intensityIncrement_ : -intensityIncrement_);
  // A step that would overshoot stops at the end: 98 with an increment of 5 gives 103, which
  // becomes 100.
  SetIntensity(std::clamp(v, 0, 100));
}

// ---- layout -------------------------------------------------------------------------

void THexaColorPicker::EnsureCells() {
  // The window is created first: creating it selects black, which needs the cells.
  HandleNeeded();
  if (!layout_.CellsBuilt()) BuildCells();
}

void THexaColorPicker::BuildCells() {
  HandleNeeded();
  layout_.BuildCells();
  // The cached picture shows the old cells, so the next Paint has to redraw it.
  pictureValid_ = false;
}

// Places the parts before building the cells that depend on them. The selected color and index are
// left as they are and OnChange is not raised.
void THexaColorPicker::Relayout() {
  layout_.CalcLayout(sliderVisible_, sliderWidth_);
  BuildCells();
  PaintCells();
  Invalidate();
}

void THexaColorPicker::SetHoneyRadius(int Value) {
  layout_.SetHoneyRadius(Value);
  Relayout();
}

// Takes the smaller of the radius that fits the width and the one that fits the height. With a
// visible slider 12 wide, 204 x 206 gives (204 - 12 - 10) / 2 = 91 across and 200 * 0.4528 =
// 90.57, rounded to 91, down, so the result is 91.
int THexaColorPicker::RadiusFor(int W, int H) const {
  const int a = sliderVisible_ ? int(RoundExt((W - sliderWidth_ - 10) / 2.0L))
                               : int(RoundExt(W / 2.0L - 5));
  const int b = int(RoundExt((H - 6) * kHeightToRadius));
  return std::min(a, b);
}

void THexaColorPicker::SetSliderVisible(bool Value) {
  if (sliderVisible_ == Value) return;
  sliderVisible_ = Value;
  Relayout();
}

void THexaColorPicker::SetSliderMarker(TMarker Value) {
  if (sliderMarker_ == Value) return;
  sliderMarker_ = Value;
  Relayout();
}

void THexaColorPicker::SetNewArrowStyle(bool Value) {
  if (newArrowStyle_ == Value) return;
  newArrowStyle_ = Value;
  Relayout();
}

void THexaColorPicker::SetSliderWidth(int Value) {
  // The width cannot be changed while the slider is hidden; the call is ignored rather than
  // remembered.
  if (sliderWidth_ == Value || !sliderVisible_) return;
  sliderWidth_ = Value;
  layout_.CalcLayout(sliderVisible_, sliderWidth_);
  // Reads the slider rectangle just computed, so CalcLayout must come first. If the new width
  // brings a Resize, the radius is worked out again from it.
  resize(layout_.SliderRect().Right + 2, height());
  BuildCells();
  PaintCells();
  Invalidate();
}

void THexaColorPicker::CreateWnd() {
  // Gives a new window a defined selection. SetSelectedColor calls HandleNeeded before storing its
  // argument so that this black lands first and is then replaced.
  SetSelectedColor(clBlack);
  if (width() >= MinWidth && height() >= MinHeight) SetHoneyRadius(RadiusFor(width(), height()));
}

void THexaColorPicker::Resize() {
  // Below the minimum the last layout stays, since the size rule would give a radius too small to
  // be useful.
  if (width() < MinWidth || height() < MinHeight) return;
  SetHoneyRadius(RadiusFor(width(), height()));
  TCustomControl::Resize();
}

// ---- painting -----------------------------------------------------------------------

void THexaColorPicker::DrawCells(TCanvas& c, TColor Back) {
  const TPoint o = layout_.HoneyOrigin();
  const int S = layout_.CellSize();
  c.Pen.Style = psSolid;
  c.Pen.Mode = pmCopy;
  c.Pen.Width = 1;
  c.Brush.Style = bsSolid;
  // A cell on the background nearly the background's color (the white gray on a light
  // window, the black one on a dark window, yellow at full intensity) gets an edge that
  // stands out. Only the grays and the honeycomb's outer ring touch the background.
  const TColor edge = FromQColor(ReadableInk(palette().color(QPalette::Mid), ToQColor(Back), 3.0));
  // Cells that stand out from the background are outlined in their own color, which hides the
  // outline.
  const auto pen = [Back, edge](TColor Cell) { return ContrastRatio(Cell, Back) < kLeastCellRatio ? edge : Cell; };
  const TCombArray& cells = layout_.HoneyCells();
  // Cell 0 is the centre.
  const auto fromCentre = [&cells](const CombCell& Cell) {
    return std::hypot(Cell.X - cells[0].X, Cell.Y - cells[0].Y);
  };
  double step = 0;  // the distance between neighbouring centres
  // The nearest cell to the centre is a direct neighbour, so the minimum over all cells is the
  // spacing of the grid.
  for (std::size_t i = 1; i < cells.size(); ++i) step = i == 1 ? fromCentre(cells[i]) : std::min(step, fromCentre(cells[i]));
  // The outer ring lies at least (rings) * step * cos 30 from the centre, the ring
  // inside it at most (rings - 1) * step.
  const double outer = (THexaLayout::EdgeCells - 1 - 0.9) * step;
  for (const CombCell& cell : cells) {
    c.Brush.Color = cell.Color;
    // Inner cells border only on other cells, so a contrasting edge there would draw a line
    // through the honeycomb.
    c.Pen.Color = fromCentre(cell) > outer ? pen(cell.Color) : cell.Color;
    DrawCell(c, o.X + cell.X, o.Y + cell.Y, S);
  }
  const TPoint g = layout_.GrayOrigin();
  const TCombArray& grays = layout_.GrayCells();
  for (std::size_t e = 0; e < grays.size(); ++e) {
    c.Brush.Color = grays[e].Color;
    c.Pen.Color = pen(grays[e].Color);
    DrawCell(c, g.X + grays[e].X, g.Y + grays[e].Y, layout_.GrayCellSize(int(e)));
  }
  if (!sliderVisible_) return;
  // White at the top to black at the bottom, one line per row.
  const TRect& s = layout_.SliderRect();
  const int h = s.Bottom - s.Top - 1;
  // Gray levels per row, chosen so that row 0 is 255 and row h is 0. With h = 100 it is 2.55, and
  // row 20 gets 80 * 2.55 = 204. A bar one row high would divide by zero, hence the test.
  const float f = h > 0 ? static_cast<float>(255.0L / h) : 0.0f;
  if (c.Ratio() != 1.0) {
    DrawScaledSlider(c, f);
    return;
  }
  for (int k = 0; k <= h; ++k) {
    const int v = int(RoundExt((h - k) * (long double)f));
    c.Pen.Color = RGB(v, v, v);
    c.MoveTo(s.Left, s.Top + k);
    c.LineTo(s.Left + sliderWidth_, s.Top + k);
  }
}

void THexaColorPicker::DrawScaledSlider(TCanvas& c, float Step) {
  // One gray per device row, from the same formula at the row's centre.
  const TRect& s = layout_.SliderRect();
  const int h = s.Bottom - s.Top - 1;
  const TRect d = c.ToDevice(TRect{s.Left, s.Top, s.Left + sliderWidth_, s.Top + h + 1});
  QImage& target = *c.Target();
  const double r = c.Ratio();
  const int right = std::min(d.Right, target.width());
  for (int y = std::max(d.Top, 0); y < std::min(d.Bottom, target.height()); ++y) {
    // Converts the centre of a device row back to a logical row and holds it within the bar. At
    // ratio 2 with Top = 10, device row 20 gives -0.25, clamped to 0, and row 21 gives 0.25, so
    // the shading is finer than one step per logical row.
    const long double k = std::clamp<long double>((y + 0.5L) / r - 0.5L - s.Top, 0, h);
    const int v = std::clamp(int(RoundExt((h - k) * (long double)Step)), 0, 255);
    auto* row = reinterpret_cast<std::uint32_t*>(target.scanLine(y));
    // Multiplying by 0x010101 repeats the gray in all three channels, and the top byte makes the
    // pixel opaque. The loops are cut to the image because this writes to its memory directly.
    for (int x = std::max(d.Left, 0); x < right; ++x) row[x] = 0xFF000000u | std::uint32_t(v * 0x010101);
  }
}

void THexaColorPicker::DrawSelection(TCanvas& c) {
  if (selIndex_ == 0) return;
  const int S = layout_.CellSize();
  const TPoint o = layout_.HoneyOrigin();
  c.Pen.Style = psSolid;
  c.Pen.Width = 2;
  c.Brush.Style = bsClear;
  // The inverting outline vanishes on a middle gray (#808080 turns #7f7f7f): there the
  // outline is drawn in black or white instead.
  const TColor marked = ColorToRGB(selIndex_ > 0 ? layout_.HoneyCells()[selIndex_ - 1].Color
                                                 : layout_.GrayCells()[-selIndex_ - 1].Color);
  // Xor with white inverts each channel, so the test compares the cell with exactly the color the
  // outline would take.
  if (ContrastRatio(marked, marked ^ 0xFFFFFF) >= kLeastMarkRatio) {
    c.Pen.Mode = pmXor;
    c.Pen.Color = clWhite;
  } else {
    c.Pen.Mode = pmCopy;
    c.Pen.Color = FromQColor(ContrastingInk(ToQColor(marked)));
  }
  if (selIndex_ > 0) {
    const CombCell& cell = layout_.HoneyCells()[selIndex_ - 1];
    DrawCell(c, o.X + cell.X, o.Y + cell.Y, S);
  } else {
    const int e = -selIndex_ - 1;
    const CombCell& cell = layout_.GrayCells()[e];
    const TPoint g = layout_.GrayOrigin();
    DrawCell(c, g.X + cell.X, g.Y + cell.Y, layout_.GrayCellSize(e));
    // A white or black center shows as selected together with its twin in the gray row.
    const TColor center = layout_.HoneyCells()[0].Color;
    // The color search prefers the grays, so a white or black centre is stored as a gray index and
    // would otherwise never show its own outline.
    if ((e == 0 && center == clWhite) || (e == THexaLayout::GrayCellCount - 1 && center == clBlack))
      DrawCell(c, o.X, o.Y, S);
  }
  c.Pen.Style = psClear;
  // Leaving the inverting mode on would invert whatever is drawn next on this canvas.
  c.Pen.Mode = pmCopy;
  c.Pen.Width = 1;
  c.Brush.Style = bsSolid;
}

void THexaColorPicker::DrawSliderMarker(TCanvas& c) {
  if (!sliderVisible_) return;
  const TRect& s = layout_.SliderRect();
  const int h = s.Bottom - s.Top - 1;
  const int x = s.Left + sliderWidth_ + 1;
  // Level 1 points at the top row and level 0 at the last one. With h = 100 a level of 0.25 lies
  // 75 rows below the top.
  const int y = s.Top + int(RoundExt((1 - (long double)layout_.IntensityLevel()) * h));
  c.Pen.Style = psSolid;
  c.Pen.Width = 1;
  if (sliderMarker_ == smRect) {
    c.Brush.Style = bsClear;
    // Inverting what lies beneath keeps the frame visible at both the white and the black end of
    // the bar.
    c.Pen.Mode = pmNot;
    c.Rectangle(x - sliderWidth_ - 4, y - 3, x + 2, y + 3);
    c.Pen.Mode = pmCopy;
    c.Brush.Style = bsSolid;
    return;
  }
  c.Pen.Mode = pmCopy;
  c.Brush.Style = bsSolid;
  if (newArrowStyle_) {
    c.Brush.Color = ChromeColor(clWhite, this);
    c.Pen.Color = IsDarkPalette(palette()) ? ChromeColor(clBlack, this) : clBtnShadow;
    c.Polygon({{x, y}, {x + 4, y - 4}, {x + 6, y - 4}, {x + 7, y - 3}, {x + 7, y + 3}, {x + 6, y + 4}, {x + 4, y + 4}});
  } else {
    c.Brush.Color = ChromeColor(clBlack, this);
    c.Pen.Color = c.Brush.Color;
    c.Polygon({{x, y}, {x + 6, y - 4}, {x + 6, y + 4}});
  }
}

void THexaColorPicker::Paint() {
  EnsureCells();
  const TColor back = ParentBackground() && ThemesEnabled() ? ParentBackgroundColor() : Color();
  // The picture holds device pixels: cells are antialiased there.
  const double ratio = PaintRatio();
  // Rounded up so that a partly covered last device pixel is included: 205 at ratio 1.25 is
  // 256.25, which needs 257 pixels.
  const QSize size = ratio == 1.0 ? QSize(width(), height())
                                  : QSize(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
  // Selection and marker are not part of this test because they are not in the picture, so moving
  // them costs no redraw of the cells.
  if (!pictureValid_ || pictureBack_ != back || picture_.size() != size || picture_.devicePixelRatio() != ratio) {
    picture_ = QImage(size, QImage::Format_RGB32);
    picture_.setDevicePixelRatio(ratio);
    TCanvas pc(&picture_);
    pc.Brush.Color = back;
    pc.FillRect(ClientRect());
    DrawCells(pc, ColorToRGB(back));
    pictureValid_ = true;
    pictureBack_ = back;
  }
  TCanvas& c = Canvas();
  c.Draw(0, 0, picture_);
  DrawSelection(c);
  DrawSliderMarker(c);
  PaintCells();
}

void THexaColorPicker::InvalidateRect(const TRect& R) {
  if (!R.IsEmpty()) update(R.Left, R.Top, R.Width(), R.Height());
}

TRect THexaColorPicker::SliderInvalidRect() const {
  // All the marker can cover: the frame marker reaches 4 pixels left of the bar and the
  // arrow 4 pixels above and below its point, which may sit on either end of the bar.
  const TRect& s = layout_.SliderRect();
  return TRect{s.Left - 4, s.Top - 4, s.Right, s.Bottom + 4};
}

// ---- mouse ----------------------------------------------------------------------------

bool THexaColorPicker::RouteSlider(int X, int Y) {
  if (!sliderVisible_) return false;
  const TRect& s = layout_.SliderRect();
  // Both edges count: a press on the bottom edge sets the intensity to 0.
  const bool inX = X >= s.Left && X <= s.Right;
  // A drag can start only inside the bar while no other area owns it. Once the slider owns it, Y
  // no longer matters but X still does. When the pointer leaves sideways this returns false, and
  // the other two areas refuse it because dragArea_ is still daSlider.
  const bool claimed = (inX && Y >= s.Top && Y <= s.Bottom && dragArea_ == daNone) || (inX && dragArea_ == daSlider);
  if (!claimed) return false;
  dragArea_ = daSlider;
  // With Top = 10 and Bottom = 110, Y = 35 gives 0.75. A drag down to Y = 130 gives -0.2, which
  // the clamp turns into 0.
  const long double level = 1 - (long double)(Y - s.Top) / (s.Bottom - s.Top);
  SetIntensityLevel(static_cast<float>(std::clamp(level, 0.0L, 1.0L)));
  return true;
}

bool THexaColorPicker::RouteGrayRow(int X, int Y) {
  if (!layout_.GrayRect().Contains(X, Y) || (dragArea_ != daNone && dragArea_ != daGrayRow)) return false;
  // The row claims the drag before looking for a cell, so a press that hits no cell still keeps
  // the honeycomb from taking over until the button is released.
  dragArea_ = daGrayRow;
  const int e = layout_.GrayCellAt(X, Y);
  if (e == -1) return false;
  if (selIndex_ > 0) InvalidateRect(layout_.HoneyRect());
  // Moving within the cell already marked does nothing, which spares a drag an OnChange for every
  // mouse move.
  if (-(e + 1) != selIndex_) {
    selIndex_ = -(e + 1);
    InvalidateRect(layout_.GrayRect());
    ReselectCell();
  }
  return true;
}

bool THexaColorPicker::RouteHoneycomb(int X, int Y) {
  if (!layout_.HoneyRect().Contains(X, Y) || (dragArea_ != daNone && dragArea_ != daHoneycomb)) return false;
  dragArea_ = daHoneycomb;
  const int i = layout_.CellAt(X, Y);
  // No cell lies here, but the honeycomb owns the drag, so the selection simply stays.
  if (i == -1) return true;
  if (selIndex_ < 0) InvalidateRect(layout_.GrayRect());
  if (i + 1 != selIndex_) {
    selIndex_ = i + 1;
    InvalidateRect(layout_.HoneyRect());
    ReselectCell();
  }
  return true;
}

void THexaColorPicker::RouteMouse(int X, int Y) {
  EnsureCells();
  if (RouteSlider(X, Y)) return;
  if (RouteGrayRow(X, Y)) return;
  RouteHoneycomb(X, Y);
}

// Records the pointer and the color under it on every move, pressed or not, because CMHintShow
// uses both to decide whether there is anything to show.
void THexaColorPicker::WMMouseMove(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  pointer_ = TPoint{X, Y};
  hoverColor_ = clNone;
  if (layout_.CellsBuilt()) {
    if (layout_.GrayRect().Contains(X, Y)) {
      const int e = layout_.GrayCellAt(X, Y);
      if (e != -1) hoverColor_ = layout_.GrayCells()[e].Color;
    } else if (layout_.HoneyRect().Contains(X, Y)) {
      const int i = layout_.CellAt(X, Y);
      if (i != -1) hoverColor_ = layout_.HoneyCells()[i].Color;
    }
  }
  // After a press on bare background no area owns the drag yet, so the first area entered with the
  // button held claims it.
  if (Shift & ssLeft) RouteMouse(X, Y);
}

void THexaColorPicker::WMLButtonDown(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(mbLeft, Shift, X, Y);
  leftDown_ = true;
  SetFocus();
  if (ClientRect().Contains(X, Y)) RouteMouse(X, Y);
}

void THexaColorPicker::WMLButtonUp(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseUp(mbLeft, Shift, X, Y);
  leftDown_ = false;
  // The area is saved before the reset because the last line depends on it: only a drag over cells
  // selects again on release, while a slider drag does not.
  const int area = dragArea_;
  dragArea_ = daNone;
  if (cellFound_ && selIndex_ != 0 && (area == daHoneycomb || area == daGrayRow)) ReselectCell();
}

void THexaColorPicker::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft)
    WMLButtonDown(Shift, X, Y);
  else
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void THexaColorPicker::MouseMove(TShiftState Shift, int X, int Y) { WMMouseMove(Shift, X, Y); }

void THexaColorPicker::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft)
    WMLButtonUp(Shift, X, Y);
  else
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void THexaColorPicker::WheelUp(QObject*, TShiftState, TPoint, bool& Handled) {
  // With the slider hidden Handled is left as it came, so the wheel is not claimed here.
  if (!sliderVisible_) return;
  Handled = true;
  StepIntensity(true);
}

void THexaColorPicker::WheelDown(QObject*, TShiftState, TPoint, bool& Handled) {
  if (!sliderVisible_) return;
  Handled = true;
  StepIntensity(false);
}

// ---- keyboard -------------------------------------------------------------------------

int THexaColorPicker::CurrentNumber() const {
  // Only negative values mean grays. Zero reads as the honeycomb centre, also after gray cell 0
  // was marked, so stepping goes on from the centre.
  if (navIndex_ < 0) return layout_.GrayCells()[-navIndex_].NavNumber;
  return layout_.HoneyCells()[navIndex_].NavNumber;
}

// Numbers of 0 and below belong to the grays, positive ones to the honeycomb. Gray cells 0 and 16,
// the ends of the row, are not searched. A number that no cell has leaves the selection unchanged.
void THexaColorPicker::SelectNumber(int Number) {
  if (Number <= 0) {
    const TCombArray& grays = layout_.GrayCells();
    for (int e = 1; e <= 15; ++e)
      if (grays[e].NavNumber == Number) return SetSelectedColor(grays[e].Color);
    return;
  }
  for (const CombCell& cell : layout_.HoneyCells())
    if (cell.NavNumber == Number) return SetSelectedColor(cell.Color);
}

bool THexaColorPicker::CNKeyDown(int& Key, TShiftState Shift) {
  if (Key != VK_LEFT && Key != VK_RIGHT && Key != VK_UP && Key != VK_DOWN) return TCustomControl::CNKeyDown(Key, Shift);
  // CurrentNumber and SelectNumber index the cells directly, so they must exist before either is
  // called.
  EnsureCells();
  const bool ctrl = Shift & ssCtrl;
  if (Key == VK_LEFT) {
    if (ctrl)
      SetSelectedColor(clWhite);
    else
      SelectNumber(THexaLayout::PrevNumber(CurrentNumber()));
  } else if (Key == VK_RIGHT) {
    if (ctrl)
      SetSelectedColor(clBlack);
    else
      SelectNumber(THexaLayout::NextNumber(CurrentNumber()));
  } else if (sliderVisible_) {
    const bool up = Key == VK_UP;
    if (ctrl)
      SetIntensity(up ? 100 : 0);
    else
      StepIntensity(up);
  }
  // Raised after the step, so a key handler already sees the new color or intensity.
  DoKeyDownEvent(Key, Shift);
  return true;
}

// ---- hint -------------------------------------------------------------------------------

bool THexaColorPicker::CMHintShow(THintInfo& HintInfo) {
  const TRect& slider = layout_.SliderRect();
  if (hoverColor_ == clNone && !slider.Contains(pointer_)) return true;
  if (!ShowHint()) return false;
  HintInfo.ReshowTimeout = 1;
  HintInfo.HideTimeout = 5000;
  const TPoint p = HintInfo.CursorPos;
  if (sliderVisible_ && slider.Contains(p)) {
    HintInfo.HintStr = intensityText_ + QString::asprintf(": %d%%", Intensity());
    const QPoint at = mapToGlobal(QPoint(slider.Right, p.Y - 8));
    HintInfo.HintPos = TPoint{at.x(), at.y()};
    return true;
  }
  if (!layout_.CellsBuilt()) return true;
  TColor color = clNone;
  if (layout_.GrayRect().Contains(p)) {
    // While the button is held the hint follows the selected cell instead of the pointer. If the
    // selection is in the honeycomb, say index 5, this gives -6, and the test below rejects it.
    const int e = leftDown_ ? -selIndex_ - 1 : layout_.GrayCellAt(p.X, p.Y);
    if (e >= 0) color = layout_.GrayCells()[e].Color;
  } else if (layout_.HoneyRect().Contains(p)) {
    const int i = leftDown_ ? selIndex_ - 1 : layout_.CellAt(p.X, p.Y);
    if (i >= 0) color = layout_.HoneyCells()[i].Color;
  }
  // Without a color under the pointer the hint text is left untouched.
  if (color != clNone) HintInfo.HintStr = QString::fromStdString(FormatHint(hintFormat_.toStdString(), color));
  return true;
}
