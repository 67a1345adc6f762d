#pragma once
// The current color written in CSS notations. Opacity is the percent 0..100 the
// current color carries; R, G and B are the color's three low bytes as stored.

#include <string>

#include "core/Color.h"

// "#RRGGBBAA": upper-case digits, AA = the opacity on 0..255, rounded.
std::string CssHexAlpha(TColor Color, int Opacity);
// "rgba(r, g, b, a)": a = opacity / 100 with at most two decimals (0, 0.45, 1).
std::string CssRGBA(TColor Color, int Opacity);
// "hsl(h, s%, l%)" and "hsla(h, s%, l%, a)": CSS's conversion from RGB, hue in whole
// degrees 0..359 (0 for grays), saturation and lightness in whole percents.
std::string CssHSL(TColor Color);
std::string CssHSLA(TColor Color, int Opacity);
// "oklch(L% C h)": OKLCh as CSS Color 4 computes it from sRGB; L in percent with two
// decimals, C with four, h in degrees with two (0 when C shows as 0).
std::string CssOKLCH(TColor Color);

// The unrounded values behind the texts, for tests: hue in degrees [0, 360),
// saturation and lightness 0..1; OKLCh lightness 0..1, chroma, hue in degrees.
void CssRgbToHsl(TColor Color, double& H, double& S, double& L);
void CssRgbToOklch(TColor Color, double& L, double& C, double& H);
