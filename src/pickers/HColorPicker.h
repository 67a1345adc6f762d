#pragma once
// Hue slider: HSV hue 0..360 at the given saturation and value; hue 0 at the left (or top).

#include "pickers/ChannelSliderPicker.h"

class THColorPicker : public TChannelSliderPicker {
  Q_OBJECT
 public:
  explicit THColorPicker(QWidget* Parent = nullptr);

  // degrees 0..360, the edited channel
  int Hue() const { return Channel(0); }
  void SetHue(int Value) { SetChannel(0, Value); }
  // 0..255, fixed
  int Saturation() const { return Channel(1); }
  void SetSaturation(int Value) { SetChannel(1, Value); }
  // 0..255, fixed
  int Value() const { return Channel(2); }
  void SetValue(int Value) { SetChannel(2, Value); }
};
