#pragma once
// Reading a color typed or pasted as text. Accepted, letter case and surrounding
// blanks ignored:
//   #rgb  #rgba  #rrggbb  #rrggbbaa  rrggbb     hexadecimal digits
//   rgb(r, g, b)  rgba(r, g, b, a)              numbers 0..255 or percents
//   rgb(r g b / a)                              the space-separated form
//   hsl(h, s%, l%)  hsla(h, s%, l%, a)          hue in degrees (or deg, rad, grad, turn)
//   hsl(h s% l% / a)  hsl(h s l)                 hue in degrees (or deg, rad, grad, turn)
//   hwb(h w% b% / a)
//   lab(L a b / a)  lch(L C h / a)              CIE Lab and LCh on D50 (Bradford adapted)
//   oklab(L a b / a)  oklch(L C h / a)
//   color(space c1 c2 c3 / a)                   srgb, srgb-linear, display-p3, a98-rgb,
//                                               prophoto-rgb, rec2020, xyz, xyz-d50, xyz-d65
//   a CSS color keyword (red, rebeccapurple, transparent)
//   a constant name of a plain color (clRed, clMoneyGreen, ...)
// As CSS reads them: the space-separated forms take numbers or percents for every
// channel and the keyword none (zero) for any of them; the comma form (rgb and hsl
// only) wants all three channels of one kind, and percents for hsl's saturation and
// lightness. Out-of-range numbers are clamped as CSS clamps them; a number too large
// for a double (1e500) is a large number, clamped. A function's name touches its "(".
// A color outside sRGB (lab, lch, oklab, oklch, color()) becomes the sRGB color CSS's
// gamut mapping gives (chroma reduced in OKLCh), and OutOfGamut says so; channels are
// rounded to bytes as CSS serializes sRGB.

#include <cstddef>
#include <optional>
#include <string>

#include "core/Color.h"
#include "core/ColorValue.h"

struct TColorText {
  bool Ok = false;
  TColor Color = 0;              // a plain RGB color when Ok
  std::optional<double> Alpha;   // 0..1, when the text gives one
  bool OutOfGamut = false;       // outside sRGB by more than half a byte step: the nearest is shown
  std::string Error;             // "not a color: ..." when not Ok
  TColorValue Value;             // the color at full precision in the notation it was written in
};

// A text longer than this (blanks around it not counted) is no color: the longest
// notation with comments and many digits stays far below it.
inline constexpr std::size_t kMaxColorText = 1024;

TColorText ParseColorText(const std::string& Text);

// Alpha 0..1 as the opacity percent 0..100 the current color carries.
int AlphaToOpacity(double Alpha);
