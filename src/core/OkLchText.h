#pragma once
// OKLCh values as the OKLCH page writes them: lightness in percent with two
// decimals, chroma with three, hue in degrees with one.

#include <string>

#include "core/Color.h"
#include "core/OkLab.h"

// "oklch(62.80% 0.258 29.2)" (lightness 0..1 given).
std::string OkLchText(const TOkLch& Lch);

// A picker hint template for an OKLCh point: %okL, %okC and %okH (any letter case)
// become the point's lightness (percent), chroma and hue as above, then every other
// placeholder of FormatHint is expanded for Color, the color shown for the point.
std::string FormatOkLchHint(const std::string& Format, const TOkLch& Lch, TColor Color);
