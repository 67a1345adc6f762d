#pragma once
// Value slider: HSV value 0..255 at the given hue and saturation; 255 at the top (or right). Its picture has 255 steps: it ends at value 1 (vertical) or 254 (horizontal).

#include "pickers/ChannelSliderPicker.h"

class TVColorPicker : public TChannelSliderPicker {
  Q_OBJECT
 public:
  explicit TVColorPicker(QWidget* Parent = nullptr);

  // degrees 0..360, fixed
  int Hue() const { return Channel(0); }
  void SetHue(int Value) { SetChannel(0, Value); }
  // 0..255, fixed
  int Saturation() const { return Channel(1); }
  void SetSaturation(int Value) { SetChannel(1, Value); }
  // 0..255, the edited channel
  int Value() const { return Channel(2); }
  void SetValue(int Value) { SetChannel(2, Value); }
};
