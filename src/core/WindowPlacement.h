#pragma once
// Where a window with a saved place opens: fully on one screen's free area.
// Coordinates are the desktop's logical pixels (device pixels divided by the scale),
// so the same rule holds at every desktop scale.

#include <vector>

#include "core/Geometry.h"

// The top-left corner for a window of Width by Height wanted at Wanted, given the
// free areas of the screens. The window stays
// on the screen that holds the largest part of it, or the nearest screen when none
// holds any, and is moved the least distance that brings it fully onto that
// screen; a window larger than the screen keeps its top-left corner on it. With no
// screens Wanted is kept.
TPoint PlaceOnScreen(TPoint Wanted, int Width, int Height, const std::vector<TRect>& Screens);
