#pragma once
// Enumerations shared by the picker controls.

#include <cstdint>

// Shape of the selection marker of a two-dimensional picker.
enum TMarkerStyle : std::uint8_t { msCircle = 0, msSquare = 1, msCross = 2, msCrossCirc = 3 };

// Direction of a slider's strip.
enum TTrackBarLayout { lyHorizontal, lyVertical };
// Where a slider's arrows stand: above/left of the strip, below/right, or both.
enum TSliderPlacement { spBefore, spAfter, spBoth };
// A slider's position indicator: arrows, or an inverted rectangle across the strip.
enum TSelIndicator { siArrows, siRect };

// What a slider asks its concrete picker to do (the code handed to DoAction).
enum SliderAction {
  saResize = 0,         // the control was resized
  saPaint = 1,          // draw the gradient into StripRect
  saMouseMove = 2,      // a left-button drag moved ArrowPos
  saMouseDown = 3,      // left button pressed; ArrowPos set
  saMouseUp = 4,        // left button released; ArrowPos set
  saWheelUp = 5,        // one wheel notch up
  saWheelDown = 6,      // one wheel notch down
  saKeyUp = 7,          // Up key (vertical layout)
  saKeyCtrlUp = 8,      // Ctrl+Up
  saKeyDown = 9,        // Down key (vertical layout)
  saKeyCtrlDown = 10,   // Ctrl+Down
  saKeyLeft = 11,       // Left key (horizontal layout)
  saKeyCtrlLeft = 12,   // Ctrl+Left
  saKeyRight = 13,      // Right key (horizontal layout)
  saKeyCtrlRight = 14,  // Ctrl+Right
  saRebuild = 15,       // Layout or WebSafe changed: rebuild the gradient picture
};
