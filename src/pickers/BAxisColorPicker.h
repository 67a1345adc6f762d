#pragma once
// The RGB box with blue fixed, red across, green up.

#include "pickers/RGBAxisColorPicker.h"

class TBAxisColorPicker : public TRGBAxisColorPicker {
  Q_OBJECT
 public:
  explicit TBAxisColorPicker(QWidget* Parent = nullptr);
};
