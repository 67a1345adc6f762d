/*
 * Paints a color patch and repaints it when a property really changes. The setters share a
 * pattern: an unchanged value returns early, otherwise the field is stored, the control
 * invalidated and, for color and opacity, the notify event called last. Paint then picks one of
 * two routes by color and opacity, and both work from the outside in: outline, optional rings and,
 * for translucent colors, the checkerboard.
 */
#include "swatches/mbColorPreview.h"

#include "platform/SysColors.h"

TColor Blend(TColor A, TColor B, int P) {
  const TColor a = ColorToRGB(A);
  const TColor b = ColorToRGB(B);
  // The scale follows from P: 75 gives d = 100, so a channel of 200 over 0 becomes (200 * 75 + 50)
  // / 100 = 150. P = 100 already means a tenth; PaintTranslucent does not pass it, since Paint
  // sends opacity 100 there just for clNone, which is not blended.
  const int d = P < 100 ? 100 : 1000;
  auto mix = [&](int ca, int cb) { return ((ca * P + cb * (d - P) + d / 2) / d) & 0xFF; };
  return mix(GetRValue(a), GetRValue(b)) + mix(GetGValue(a), GetGValue(b)) * 256 +
         mix(GetBValue(a), GetBValue(b)) * 65536;
}

TmbColorPreview::TmbColorPreview(QWidget* Parent) : TCustomControl(Parent) {
  resize(68, 32);
  setAccessibleName(QStringLiteral("Color swatch"));
  SetTabStop(false);
  setFocusPolicy(Qt::NoFocus);
}

void TmbColorPreview::SetColor(TColor Value) {
  if (color_ == Value) return;
  color_ = Value;
  value_ = ColorValueOf(Value);
  Invalidate();
  if (OnColorChange) OnColorChange(this);
}

void TmbColorPreview::SetColorValue(const TColorValue& Value) {
  // Values with the same sRGB color can still differ, so both parts have to match before the call
  // is dropped.
  if (color_ == Value.Color && SameColorValue(value_, Value)) return;
  color_ = Value.Color;
  value_ = Value;
  Invalidate();
  if (OnColorChange) OnColorChange(this);
}

void TmbColorPreview::SetOpacity(int Value) {
  if (opacity_ == Value) return;
  opacity_ = Value;
  Invalidate();
  if (OnOpacityChange) OnOpacityChange(this);
}

void TmbColorPreview::SetBlockSize(int Value) {
  // PaintTranslucent divides by the block size, so zero must not get in.
  if (Value <= 0 || blockSize_ == Value) return;
  blockSize_ = Value;
  Invalidate();
}

void TmbColorPreview::SetSwatchStyle(bool Value) {
  if (swatchStyle_ == Value) return;
  swatchStyle_ = Value;
  Invalidate();
}

void TmbColorPreview::Paint() {
  TCanvas& c = Canvas();
  const TRect r = ClientRect();
  if (color_ == clNone || opacity_ != 100)
    PaintTranslucent(c, r);
  else
    PaintOpaque(c, r);
}

namespace {

// Outline in the shadow color, inside filled with Fill.
void OutlineAndFill(TCanvas& c, const TRect& r, TColor fill) {
  c.Pen.Color = clBtnShadow;
  c.Pen.Mode = pmCopy;
  c.Pen.Style = psSolid;
  c.Pen.Width = 1;
  c.Brush.Style = bsSolid;
  c.Brush.Color = fill;
  c.Rectangle(r);
}

void FillInset(TCanvas& c, const TRect& r, int k, TColor fill) {
  c.Brush.Color = fill;
  c.FillRect(r.Inset(k));
}

// The bevelled rings: inset 1 plain, inset 2 at 75 %, inset 3 at 87 %, inset 4 the color.
void SwatchRings(TCanvas& c, const TRect& r, TColor ring, TColor color) {
  FillInset(c, r, 1, ring);
  FillInset(c, r, 2, Blend(color, clBlack, 75));
  FillInset(c, r, 3, Blend(color, clBlack, 87));
  FillInset(c, r, 4, color);
}

}  // namespace

void TmbColorPreview::PaintTranslucent(TCanvas& c, const TRect& r) {
  const bool plainBoard = color_ == clNone || opacity_ == 0;
  const TColor tile = plainBoard ? clSilver : Blend(color_, clSilver, opacity_);
  const TColor back = plainBoard ? clWhite : Blend(color_, clWhite, opacity_);
  OutlineAndFill(c, r, back);
  if (swatchStyle_) SwatchRings(c, r, back, back);
  // The clip keeps the squares off the outline and rings, as the loops start at 0, 0 and run past
  // the far edges: at height 32 and s = 6, rows 0 to 5 cover 36 pixels.
  c.SetClipRect(r.Inset(swatchStyle_ ? 5 : 1));
  const int s = blockSize_;
  c.Brush.Color = tile;
  for (int row = 0; row <= r.Height() / s; ++row)
    for (int col = 0; col <= r.Width() / s; ++col)
      if ((row + col) % 2 == 1) c.FillRect(Bounds(col * s, row * s, s, s));
  c.ResetClip();
}

void TmbColorPreview::PaintOpaque(TCanvas& c, const TRect& r) {
  if (swatchStyle_) {
    OutlineAndFill(c, r, clWindow);
    SwatchRings(c, r, clWindow, color_);
  } else {
    OutlineAndFill(c, r, color_);
  }
}
