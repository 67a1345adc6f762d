/*
 * Turns the shared channel slider into a blue one through a constant design.
 */
#include "pickers/BColorPicker.h"

namespace {

// Own channel 2 comes last in the write order.
const TChannelSliderPicker::TChannelDesign kDesign = {TChannelSliderPicker::cmRGB, 2, 255, 256, true, "%b", {0, 1, 2}};

}  // namespace

TBColorPicker::TBColorPicker(QWidget* Parent)
    : TChannelSliderPicker(Parent, kDesign, 122, 122, 255, lyVertical, 22, 268, "Blue: %b") {
  setAccessibleName(QStringLiteral("Blue slider"));
}
