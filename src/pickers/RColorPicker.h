#pragma once
// Red slider: red 0..255 at the given green and blue; 255 at the top (or right).

#include "pickers/ChannelSliderPicker.h"

class TRColorPicker : public TChannelSliderPicker {
  Q_OBJECT
 public:
  explicit TRColorPicker(QWidget* Parent = nullptr);

  // 0..255, the edited channel
  int Red() const { return Channel(0); }
  void SetRed(int Value) { SetChannel(0, Value); }
  // 0..255, fixed
  int Green() const { return Channel(1); }
  void SetGreen(int Value) { SetChannel(1, Value); }
  // 0..255, fixed
  int Blue() const { return Channel(2); }
  void SetBlue(int Value) { SetChannel(2, Value); }
};
