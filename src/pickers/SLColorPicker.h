#pragma once
// Saturation/luminance square for one fixed hue: saturation 0..255 from left to right,
// luminance 255..0 from top to bottom. The picture uses the sector formula of the HSL
// model, whose third coordinate is the brightness of the pure hue: the top-left corner
// is white, the top-right the pure hue, the bottom edge black. Reading a color back
// uses the matching HSV routine, so picking, painting and reading agree.
//
// Constructing one sets the program-wide HSL scales to 360, 255, 255.
//
// OnChange: once after every mouse selection or arrow step (even when neither value
// changed), and from the value setters on a real change; never from SelectedColor.

#include "pickers/mbColorPickerControl.h"
#include "platform/Bitmap32.h"

class TSLColorPicker : public TmbColorPickerControl {
  Q_OBJECT
 public:
  explicit TSLColorPicker(QWidget* Parent = nullptr);

  // Degrees 0..360 (360 paints as 0); a change rebuilds the picture.
  int Hue() const { return hue_; }
  void SetHue(int Value);
  // 0..255.
  int Saturation() const { return saturation_; }
  void SetSaturation(int Value);
  // 0..255 (brightness of the largest channel).
  int Luminance() const { return luminance_; }
  void SetLuminance(int Value);

  // The color of Hue, Saturation, Luminance (snapped while WebSafe). Writing it sets
  // the three values from the color's HSV reading (a gray gives hue 0, saturation 0)
  // and raises no OnChange.
  TColor GetSelectedColor() const override;
  void SetSelectedColor(TColor Value) override;

  TColor GetColorAtPoint(int X, int Y) const override;

  QString AccessibleValue() const override {
    return QStringLiteral("saturation %1, luminance %2").arg(saturation_).arg(luminance_);
  }

  // Fills the 256 x 256 picture for Hue and WebSafe.
  void CreateBuffer() override;
  // Moves the marker to the position of Saturation and Luminance.
  void UpdateMarker();
  // Sets Saturation and Luminance from client point (X, Y) without raising OnChange.
  void SelectFromPoint(int X, int Y);

  const TBitmap32& Buffer() const { return buffer_; }

 protected:
  void CreateWnd() override;
  void Resize() override;
  void Paint() override;
  void MouseSelect(int X, int Y) override;
  bool HandleArrowKey(int Key, int Step) override;

 private:
  int SaturationAt(int X) const;
  int LuminanceAt(int Y) const;

  int hue_ = 0;
  int saturation_ = 0;
  int luminance_ = 255;
  TBitmap32 buffer_;
};
