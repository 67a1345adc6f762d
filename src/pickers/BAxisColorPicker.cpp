/*
 * Sets up the shared RGB box with channel 2 fixed, 0 across and 1 up.
 */
#include "pickers/BAxisColorPicker.h"

namespace {

const TAxisTable kBAxis = {2, 0, 1, "R: %r G: %g\rHex: %hex"};

}  // namespace

TBAxisColorPicker::TBAxisColorPicker(QWidget* Parent) : TRGBAxisColorPicker(kBAxis, Parent) {
  setAccessibleName(QStringLiteral("Red and green box"));
}
