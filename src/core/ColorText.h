#pragma once
// Reading a color typed or pasted as text. Accepted, letter case and surrounding
// blanks ignored:
//   #rgb  #rgba  #rrggbb  #rrggbbaa  rrggbb     hexadecimal digits
//   rgb(r, g, b)  rgba(r, g, b, a)              numbers 0..255 or percents
//   rgb(r g b / a)                              the space-separated form
//   hsl(h, s%, l%)  hsla(h, s%, l%, a)          hue in degrees (or deg, rad, grad, turn)
//   hsl(h s% l% / a)
//   a CSS color keyword (red, rebeccapurple, transparent)
//   a constant name of a plain color (clRed, clMoneyGreen, ...)
// Out-of-range numbers are clamped as CSS clamps them; the alpha, when given, is a
// number 0..1 or a percent. The comma form wants all three channels of one kind
// (numbers or percents), as CSS does.

#include <optional>
#include <string>

#include "core/Color.h"

struct TColorText {
  bool Ok = false;
  TColor Color = 0;              // a plain RGB color when Ok
  std::optional<double> Alpha;   // 0..1, when the text gives one
  std::string Error;             // "not a color: ..." when not Ok
};

TColorText ParseColorText(const std::string& Text);

// Alpha 0..1 as the opacity percent 0..100 the current color carries.
int AlphaToOpacity(double Alpha);
