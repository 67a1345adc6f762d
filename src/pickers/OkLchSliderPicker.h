#pragma once
// A slider of one OKLCh channel (lightness 0..1, chroma 0..MaxChroma or hue 0..360)
// whose strip shows the color each value would give with the other two channels
// as they are: inside sRGB as it is, outside it as the sRGB color it maps to under
// a light hatch (crossed beyond Display P3). The first and last pixel columns stand
// for the ends of the range; the indicator is a bar in black and white.
//
// Own-channel changes only move the indicator; changes of the other two rebuild the
// strip (device pixels, on the first paint and at every change of size or ratio).
// OnChange: after every mouse selection or arrow step (1 pixel, 10 with Ctrl), and
// from SetValue on a real change; never from SetLch.

#include "core/OkLab.h"
#include "pickers/mbColorPickerControl.h"
#include "platform/Bitmap32.h"

enum TOkLchChannel { okLightness, okChroma, okHue };

class TOkLchSliderPicker : public TmbColorPickerControl {
  Q_OBJECT
 public:
  TOkLchSliderPicker(TOkLchChannel Channel, QWidget* Parent = nullptr);

  TOkLchChannel Channel() const { return channel_; }
  // The top of the own channel's range: 1, MaxChroma or 360.
  double MaxValue() const;
  // The own channel.
  double Value() const;
  void SetValue(double Value);
  // All three channels, quietly.
  TOkLch Lch() const { return lch_; }
  void SetLch(const TOkLch& Lch);

  TColor GetSelectedColor() const override { return GamutMapToColor(lch_); }
  // The own channel at client column X, and the three channels there.
  double ValueAtPoint(int X) const;
  TOkLch LchAtPoint(int X) const;
  TColor GetColorAtPoint(int X, int Y) const override;
  double XOfValue(double Value) const;

  QAccessible::Role AccessibleRole() const override { return QAccessible::Slider; }
  QString AccessibleValue() const override;
  bool AccessibleRange(int& Value, int& Min, int& Max) const override;

  void CreateBuffer() override;
  const TBitmap32& Buffer() const { return buffer_; }

 protected:
  void Resize() override;
  void Paint() override;
  void MouseSelect(int X, int Y) override;
  bool HandleArrowKey(int Key, int Step) override;
  bool CMHintShow(THintInfo& HintInfo) override;

 private:
  double& Own();
  double Clamped(double Value) const;

  TOkLchChannel channel_;
  TOkLch lch_{0.7, 0.1, 30};
  TBitmap32 buffer_;
};
