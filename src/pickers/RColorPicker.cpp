/*
 * Gives the shared channel slider its red design, starting values, vertical layout, hint text and
 * accessible name.
 */
#include "pickers/RColorPicker.h"

namespace {

const TChannelSliderPicker::TChannelDesign kDesign = {TChannelSliderPicker::cmRGB, 0, 255, 256, true, "%r", {1, 2, 0}};

}  // namespace

TRColorPicker::TRColorPicker(QWidget* Parent)
    : TChannelSliderPicker(Parent, kDesign, 255, 122, 122, lyVertical, 22, 268, "Red: %r") {
  setAccessibleName(QStringLiteral("Red slider"));
}
