#pragma once
// Hexadecimal text of a color (both ways) and snapping to the 216-color web-safe cube.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Color.h"

// Entry i is the multiple of 51 nearest to i (51 is odd, so there are no ties):
// 0..25 -> 0, 26..76 -> 51, ..., 230..255 -> 255. Built before any code runs.
extern const std::array<std::uint8_t, 256> WebSafeSnapTable;

// Six upper-case hex digits, red first, from the low three bytes as they stand
// (clNone gives "FFFFFF"); no number sign.
std::string ColorToHex(TColor Color);

// "#rrggbb" (either letter case, nothing before or after) as a plain RGB color; false
// for any other text.
bool ParseHexColor(std::string_view Text, TColor& Color);

// Each channel to its nearest multiple of 51; the high byte is dropped, so the
// result is always a plain RGB color (clNone gives white).
TColor SnapToWebSafe(TColor Color);
