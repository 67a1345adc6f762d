#pragma once
// The RGB box with red fixed, blue across, green up.

#include "pickers/RGBAxisColorPicker.h"

class TRAxisColorPicker : public TRGBAxisColorPicker {
  Q_OBJECT
 public:
  explicit TRAxisColorPicker(QWidget* Parent = nullptr);
};
