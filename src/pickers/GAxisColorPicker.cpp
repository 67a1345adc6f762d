/*
 * Sets up the shared RGB box with channel 1 fixed, 2 across and 0 up.
 */
#include "pickers/GAxisColorPicker.h"

namespace {

const TAxisTable kGAxis = {1, 2, 0, "R: %r B: %b\rHex: %hex"};

}  // namespace

TGAxisColorPicker::TGAxisColorPicker(QWidget* Parent) : TRGBAxisColorPicker(kGAxis, Parent) {
  setAccessibleName(QStringLiteral("Red and blue box"));
}
