#pragma once
// The RGB box with green fixed, blue across, red up.

#include "pickers/RGBAxisColorPicker.h"

class TGAxisColorPicker : public TRGBAxisColorPicker {
  Q_OBJECT
 public:
  explicit TGAxisColorPicker(QWidget* Parent = nullptr);
};
