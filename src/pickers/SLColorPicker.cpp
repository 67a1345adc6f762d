/*
 * Turns positions in a square into saturation and luminance, and those values back into a marker
 * position. Hue alone determines the stored picture, which painting stretches to the control's
 * size, while the other two values only move the marker. Mouse and arrow input both place the
 * marker, convert its position with notification held back, then report once.
 */
#include "pickers/SLColorPicker.h"

#include "core/HTMLColors.h"
#include "core/MathUtils.h"
#include "core/RGBHSLUtils.h"
#include "core/Scanlines.h"
#include "pickers/SelPropUtils.h"

namespace {

constexpr int kPictureSize = 256;

TColor Complement(TColor c) { return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c)); }

}  // namespace

TSLColorPicker::TSLColorPicker(QWidget* Parent) : TmbColorPickerControl(Parent) {
  resize(255, 255);
  SetHSLScale(kPickerHSLScale);
  SetMarkerStyle(msCircle);
  setAccessibleName(QStringLiteral("Saturation and luminance square"));
}

// Hue is the only one of the three values that the picture depends on, so only this setter
// rebuilds it.
void TSLColorPicker::SetHue(int Value) {
  AssignValue(hue_, Value, 0, 360, [this] {
    RebuildBuffer();
    UpdateMarker();
  });
}

void TSLColorPicker::SetSaturation(int Value) {
  AssignValue(saturation_, Value, 0, 255, [this] { UpdateMarker(); });
}

void TSLColorPicker::SetLuminance(int Value) {
  AssignValue(luminance_, Value, 0, 255, [this] { UpdateMarker(); });
}

void TSLColorPicker::CreateBuffer() {
  if (buffer_.Empty()) buffer_.SetSize(kPictureSize, kPictureSize);
  for (int i = 0; i < kPictureSize; ++i) {
    std::uint32_t* row = buffer_.ScanLine(i);
    // Row 0 holds luminance 255 and row 255 holds 0, matching the upward direction used by
    // LuminanceAt.
    HSLRowToPixels(hue_, 255 - i, row, kPictureSize, kPickerHSLScale);
    if (WebSafe())
      for (int j = 0; j < kPictureSize; ++j) row[j] = ColorToPixel(SnapToWebSafe(PixelToColor(row[j])));
  }
}

void TSLColorPicker::UpdateMarker() {
  // The results run up to Width() and Height() inclusive: at width 255, saturation 255 puts the
  // marker at x 255, one past the last column.
  SetMarkerPos(MulDiv(saturation_, Width(), 255), MulDiv(255 - luminance_, Height(), 255));
}

// Inverse of UpdateMarker's scaling: at width 510, x 100 gives saturation 50, which maps back to x
// 100.
int TSLColorPicker::SaturationAt(int X) const { return MulDiv(255, X, Width()); }
int TSLColorPicker::LuminanceAt(int Y) const { return MulDiv(255, Height() - Y, Height()); }

void TSLColorPicker::SelectFromPoint(int X, int Y) {
  // The guard must outlive both setters, so that callers can raise a single OnChange once the pair
  // is complete.
  TSilentChange silent(*this);
  SetSaturation(SaturationAt(X));
  SetLuminance(LuminanceAt(Y));
}

TColor TSLColorPicker::GetColorAtPoint(int X, int Y) const {
  const TColor c = TripleToColor(HSLToTriple(hue_, SaturationAt(X), LuminanceAt(Y), kPickerHSLScale));
  return WebSafe() ? SnapToWebSafe(c) : c;
}

// Computed from the three integers instead of stored, so a color written earlier may come back
// slightly different after rounding.
TColor TSLColorPicker::GetSelectedColor() const {
  const TColor c = TripleToColor(HSLToTriple(hue_, saturation_, luminance_, kPickerHSLScale));
  return WebSafe() ? SnapToWebSafe(c) : c;
}

void TSLColorPicker::SetSelectedColor(TColor Value) {
  if (WebSafe()) Value = SnapToWebSafe(Value);
  TSilentChange silent(*this);
  int h = 0, s = 0, v = 0;
  TripleToHSV(RGBToTriple(GetRValue(Value), GetGValue(Value), GetBValue(Value)), h, s, v);
  SetHue(h);
  SetSaturation(s);
  SetLuminance(v);
}

void TSLColorPicker::CreateWnd() {
  TmbColorPickerControl::CreateWnd();
  UpdateMarker();
}

void TSLColorPicker::Resize() {
  TmbColorPickerControl::Resize();
  // The values stay put and the marker is placed again for the new size; the picture needs no
  // rebuild because Paint stretches it.
  UpdateMarker();
}

void TSLColorPicker::Paint() {
  Canvas().StretchDraw(ClientRect(), buffer_.Image());
  const TColor under = GetColorAtPoint(MarkerX(), MarkerY());
  // The inverted circle is lost on the square's middle grays: the circle keeps its
  // shape in two tones instead.
  if (MarkerStyle() == msCircle)
    DrawMarkerTwoToneCircle(MarkerX(), MarkerY(), Canvas(), under);
  else
    DrawMarker(MarkerX(), MarkerY(), Complement(under));
}

void TSLColorPicker::MouseSelect(int X, int Y) {
  SetMarkerPos(X, Y);
  SelectFromPoint(X, Y);
  DoChange();
}

bool TSLColorPicker::HandleArrowKey(int Key, int Step) {
  int x = MarkerX(), y = MarkerY();
  if (!MoveByArrow(Key, Step, x, y)) return false;
  // The marker is not clamped to the edge: a step that would leave the square does
  // nothing (the key still counts as handled).
  if (x < 0 || y < 0 || x > Width() || y > Height()) return true;
  // In a wide square a one-pixel step may leave the value alone: at width 1020, x 100 and 101 both
  // give saturation 25. OnChange is still raised.
  SetMarkerPos(x, y);
  SelectFromPoint(x, y);
  DoChange();
  return true;
}
