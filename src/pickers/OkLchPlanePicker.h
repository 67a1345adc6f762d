#pragma once
// The OKLCH plane: chroma 0..MaxChroma from left to right and lightness 0..1 from
// bottom to top, at one hue. Colors inside sRGB show as they are; colors inside
// Display P3 only show as the sRGB color they map to (CSS Color 4's mapping) under a
// light hatch; colors beyond P3 show the background. A solid line marks the edge of
// sRGB, a dashed one the edge of P3.
//
// The first and last pixel columns (rows) stand for the ends of the range:
// ChromaAt(X) = X / (W - 1) * MaxChroma, LightnessAt(Y) = 1 - Y / (H - 1); the
// picture holds device pixels, each showing the color at its centre.
//
// The picture is rebuilt on the first paint, a hue change, a resize, a paint at
// another device pixel ratio and a change of the background; lightness and chroma
// only move the marker. OnChange: once after every mouse selection or arrow step,
// and from the value setters on a real change; never from SetSelectedColor.

#include "core/OkLab.h"
#include "pickers/mbColorPickerControl.h"
#include "platform/Bitmap32.h"

class TOkLchPlanePicker : public TmbColorPickerControl {
  Q_OBJECT
 public:
  static constexpr double MaxChroma = 0.37;

  explicit TOkLchPlanePicker(QWidget* Parent = nullptr);

  // 0..1.
  double Lightness() const { return lch_.L; }
  void SetLightness(double Value);
  // 0..MaxChroma.
  double Chroma() const { return lch_.C; }
  void SetChroma(double Value);
  // Degrees, kept in [0, 360); a change rebuilds the picture.
  double Hue() const { return lch_.H; }
  void SetHue(double Value);
  TOkLch Lch() const { return lch_; }
  // All three at once, quietly (no OnChange).
  void SetLch(const TOkLch& Lch);

  // The gamut-mapped color of the three values. Writing it takes the color's OKLCh
  // values (a gray keeps the hue) and raises no OnChange.
  TColor GetSelectedColor() const override;
  void SetSelectedColor(TColor Value) override;

  // The point's values and the color shown there.
  TOkLch LchAtPoint(int X, int Y) const;
  TColor GetColorAtPoint(int X, int Y) const override;
  double XOfChroma(double C) const;
  double YOfLightness(double L) const;

  QAccessible::Role AccessibleRole() const override { return QAccessible::ColorChooser; }
  QString AccessibleValue() const override;

  void CreateBuffer() override;
  const TBitmap32& Buffer() const { return buffer_; }

 protected:
  void Resize() override;
  void Paint() override;
  void MouseSelect(int X, int Y) override;
  bool HandleArrowKey(int Key, int Step) override;
  bool CMHintShow(THintInfo& HintInfo) override;

 private:
  bool SetValue(double& Field, double Value, double Max);
  void SelectFromPoint(int X, int Y);

  TOkLch lch_{0.7, 0.1, 30};
  TBitmap32 buffer_;
  std::uint32_t bufferBack_ = 0;  // the background the picture was built with
};
