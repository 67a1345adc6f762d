#pragma once
// Blue slider: blue 0..255 at the given red and green; 255 at the top (or right).

#include "pickers/ChannelSliderPicker.h"

class TBColorPicker : public TChannelSliderPicker {
  Q_OBJECT
 public:
  explicit TBColorPicker(QWidget* Parent = nullptr);

  // 0..255, fixed
  int Red() const { return Channel(0); }
  void SetRed(int Value) { SetChannel(0, Value); }
  // 0..255, fixed
  int Green() const { return Channel(1); }
  void SetGreen(int Value) { SetChannel(1, Value); }
  // 0..255, the edited channel
  int Blue() const { return Channel(2); }
  void SetBlue(int Value) { SetChannel(2, Value); }
};
