/*
 * Gives the shared channel slider its HSV design, with channel 2, the value, as the one being
 * edited.
 */
#include "pickers/VColorPicker.h"

namespace {

const TChannelSliderPicker::TChannelDesign kDesign = {TChannelSliderPicker::cmHSV, 2, 255, 255, true, "%v", {0, 1, 2}};

}  // namespace

TVColorPicker::TVColorPicker(QWidget* Parent)
    : TChannelSliderPicker(Parent, kDesign, 0, 0, 255, lyVertical, 22, 267, "Value: %v") {
  setAccessibleName(QStringLiteral("Value slider"));
}
