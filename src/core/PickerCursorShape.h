#pragma once
// The eyedropper pointer shown while a screen color is grabbed: 32 x 32 dots, the dropper
// lying from its tip at the hot spot up to the right, drawn in black with white glass.

#include <cstdint>

inline constexpr int kPickerCursorSize = 32;
// The tip, in dots from the top-left corner.
inline constexpr int kPickerCursorHotX = 8;
inline constexpr int kPickerCursorHotY = 23;

// Row by row, the leftmost dot in bit 0: Shape's set dots are black, the others of Mask
// white; dots outside Mask are transparent.
struct TPickerCursorRow {
  std::uint32_t Shape;
  std::uint32_t Mask;
};
inline constexpr TPickerCursorRow kPickerCursorRows[kPickerCursorSize] = {
    {0x00000000, 0x00000000},
    {0x00000000, 0x00000000},
    {0x00000000, 0x00000000},
    {0x00000000, 0x00000000},
    {0x00000000, 0x00000000},
    {0x03c00000, 0x03c00000},
    {0x07e00000, 0x07e00000},
    {0x07f00000, 0x07f00000},
    {0x0ff00000, 0x0ff00000},
    {0x07fe0000, 0x07fe0000},
    {0x07ff0000, 0x07ff0000},
    {0x03ff0000, 0x03ff0000},
    {0x00fe0000, 0x00fe0000},
    {0x007d0000, 0x007f0000},
    {0x00f88000, 0x00ff8000},
    {0x00784000, 0x007fc000},
    {0x00242000, 0x0027e000},
    {0x00021000, 0x0003f000},
    {0x00010800, 0x0001f800},
    {0x00008600, 0x0000fe00},
    {0x00004200, 0x00007e00},
    {0x00002200, 0x00003e00},
    {0x00001d00, 0x00001f00},
    {0x00000300, 0x00000300},
    {0x00000000, 0x00000000},
    {0x00000000, 0x00000000},
    {0x00000000, 0x00000000},
    {0x00000000, 0x00000000},
    {0x00000000, 0x00000000},
    {0x00000000, 0x00000000},
    {0x00000000, 0x00000000},
    {0x00000000, 0x00000000},
};
