/*
 * Gives the shared RGB box its red-fixed axis table, hint text and accessible name.
 */
#include "pickers/RAxisColorPicker.h"

namespace {

const TAxisTable kRAxis = {0, 2, 1, "G: %g B: %b\rHex: %hex"};

}  // namespace

TRAxisColorPicker::TRAxisColorPicker(QWidget* Parent) : TRGBAxisColorPicker(kRAxis, Parent) {
  setAccessibleName(QStringLiteral("Green and blue box"));
}
