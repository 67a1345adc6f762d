#pragma once
// The swatch that shows one color with an opacity: opaque colors as a plain patch,
// translucent ones and "no color" (clNone) over a white and silver checkerboard.

#include "core/Color.h"
#include "core/ColorValue.h"
#include "platform/CustomControl.h"

// P parts of A, the rest B. P below 100 is percent, from 100 on per mille; halves
// round up. System colors are resolved first. High byte of the result is 0.
TColor Blend(TColor A, TColor B, int P);

class TmbColorPreview : public TCustomControl {
  Q_OBJECT
 public:
  explicit TmbColorPreview(QWidget* Parent = nullptr);

  // A reader hears the color and the opacity.
  QAccessible::Role AccessibleRole() const override { return QAccessible::Graphic; }
  QString AccessibleValue() const override {
    return AccessibleColorText(color_) + QStringLiteral(", opacity %1%").arg(opacity_);
  }

  TColor Color() const { return color_; }
  // A new color replaces the value (below) with the plain color; the same color again
  // keeps it.
  void SetColor(TColor Value);
  // The color at full precision (ColorValue.h): what a typed text, the OKLCH page or a
  // pick through a profile gave, else the plain value of Color().
  const TColorValue& Value() const { return value_; }
  // Shows the value's sRGB color and keeps the value.
  void SetColorValue(const TColorValue& Value);
  // Percent of the color over the background; not clamped.
  int Opacity() const { return opacity_; }
  void SetOpacity(int Value);
  // Side of one checkerboard square in pixels; only values above 0 are taken.
  int BlockSize() const { return blockSize_; }
  void SetBlockSize(int Value);
  // Bevelled inner rings around the color.
  bool SwatchStyle() const { return swatchStyle_; }
  void SetSwatchStyle(bool Value);

  TNotifyEvent OnColorChange;
  TNotifyEvent OnOpacityChange;

 protected:
  void Paint() override;

 private:
  void PaintTranslucent(TCanvas& c, const TRect& r);
  void PaintOpaque(TCanvas& c, const TRect& r);

  TColor color_ = clWhite;
  TColorValue value_ = ColorValueOf(clWhite);
  int opacity_ = 100;
  int blockSize_ = 6;
  bool swatchStyle_ = false;
};
