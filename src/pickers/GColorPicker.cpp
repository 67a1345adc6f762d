/*
 * Turns the shared channel slider into a green one through a constant design.
 */
#include "pickers/GColorPicker.h"

namespace {

// Writes red and blue before green, the own channel.
const TChannelSliderPicker::TChannelDesign kDesign = {TChannelSliderPicker::cmRGB, 1, 255, 256, true, "%g", {0, 2, 1}};

}  // namespace

TGColorPicker::TGColorPicker(QWidget* Parent)
    : TChannelSliderPicker(Parent, kDesign, 122, 255, 122, lyVertical, 22, 268, "Green: %g") {
  setAccessibleName(QStringLiteral("Green slider"));
}
