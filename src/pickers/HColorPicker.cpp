/*
 * Turns the shared channel slider into a hue strip.
 */
#include "pickers/HColorPicker.h"

namespace {

// The 360 picture positions show hues 0 to 359, though the channel reaches 360.
const TChannelSliderPicker::TChannelDesign kDesign = {TChannelSliderPicker::cmHSV, 0, 360, 360, false, "%h", {0, 1, 2}};

}  // namespace

THColorPicker::THColorPicker(QWidget* Parent)
    : TChannelSliderPicker(Parent, kDesign, 0, 255, 255, lyHorizontal, 267, 22, "Hue: %h") {
  setAccessibleName(QStringLiteral("Hue slider"));
}
