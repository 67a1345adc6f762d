#pragma once
// The chrome of the custom-drawn controls (slider arrows, grid lines, frames) in the
// colors of the palette they show under. Their fixed black, white and grays stay exact
// under a light palette; under a dark one (window color lightness below 50 %) they turn
// round: black becomes the palette's text color, white its window color, a gray the
// mix of the two in the same proportion, so the chrome keeps its contrast.

#include <QPalette>

#include "core/Color.h"

class QWidget;

// Whether the palette's window color is darker than mid-gray (HSL lightness < 50 %).
bool IsDarkPalette(const QPalette& Palette);

// Fixed (a gray from black to white) as it shows under W's palette.
TColor ChromeColor(TColor Fixed, const QWidget* W);
