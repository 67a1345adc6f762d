#pragma once
// The 216 web-safe colors in the order the Web Colors page lists them: channel levels
// 255, 204, 153, 102, 51, 0; green varies slowest, then red, blue fastest. Entry k is
// red Level[(k / 6) % 6], green Level[k / 36], blue Level[k % 6]: white first, black last.

#include <array>

#include "core/Color.h"

constexpr int WebColorCount = 216;

std::array<TColor, WebColorCount> WebColors();
