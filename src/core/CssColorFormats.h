#pragma once
// The current color written in CSS notations. Opacity is the percent 0..100 the
// current color carries; R, G and B are the color's three low bytes as stored.

#include <string>

#include "core/Color.h"
#include "core/ColorValue.h"

// "#RRGGBBAA": upper-case digits, AA = the opacity on 0..255, rounded.
std::string CssHexAlpha(TColor Color, int Opacity);
// "rgba(r, g, b, a)": a = opacity / 100 with at most two decimals (0, 0.45, 1).
std::string CssRGBA(TColor Color, int Opacity);
// "hsl(h, s%, l%)" and "hsla(h, s%, l%, a)": CSS's conversion from RGB, hue in whole
// degrees 0..359 (0 for grays), saturation and lightness in whole percents.
std::string CssHSL(TColor Color);
std::string CssHSLA(TColor Color, int Opacity);
// "oklch(L% C h)": OKLCh as CSS Color 4 computes it from sRGB; each value with six
// significant digits (at most six decimals), so the text reads back to the same bytes;
// h in degrees [0, 360), 0 when C shows as 0.
std::string CssOKLCH(TColor Color);

// The notations of CSS Color 4 with the precision browsers serialize them: every
// number with up to six significant digits (and no more than six decimals), hues in
// degrees without a unit, "0" for values that show as zero, and the hue 0 when the
// chroma shows as 0. Lab and LCh are CIE's on the D50 white (Bradford adapted), as
// lab() and lch() mean them. An opacity under 100 adds " / a" (at most two decimals).
//   lab(54.2905 80.8049 69.891)         lch(54.2905 106.837 40.8577)
//   oklab(0.627955 0.224863 0.125846)   hwb(0 0% 0%)   hsl(0 100% 50%)
//   color(display-p3 0.917488 0.200287 0.138561)
std::string CssLab(TColor Color, int Opacity = 100);
std::string CssLch(TColor Color, int Opacity = 100);
std::string CssOklab(TColor Color, int Opacity = 100);
std::string CssHwb(TColor Color, int Opacity = 100);
// hsl() with CSS's conversion at that precision, so it reads back to the same bytes
// (the whole-number CssHSL does not): hsl(209.6 100% 55.8824%).
std::string CssHslExact(TColor Color, int Opacity = 100);
std::string CssDisplayP3(TColor Color, int Opacity = 100);

// A value at full precision written in Notation (see ColorValue.h): a value read from
// a text gives that text back in its own notation.
std::string CssValueText(const TColorValue& Value, TValueSpace Notation, int Opacity = 100);

// A number as those notations write it: up to six significant digits, at most six
// decimals, no exponent, no trailing zeros, no "-0".
std::string CssNumberText(double Value);
// A hue in degrees as they write it: [0, 360), 360 after rounding becoming 0.
std::string CssHueText(double Degrees);

// The unrounded values behind the texts, for tests: hue in degrees [0, 360),
// saturation and lightness 0..1; OKLCh lightness 0..1, chroma, hue in degrees.
void CssRgbToHsl(TColor Color, double& H, double& S, double& L);
void CssRgbToOklch(TColor Color, double& L, double& C, double& H);
