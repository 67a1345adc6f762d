/*
 * Writes colors as CSS text along two routes. The hex, rgba(), hsl() and hsla() writers with whole
 * numbers work straight from the color's bytes, while the finer notations first become a
 * TColorValue, which CssValueText converts to the asked notation and prints. Numbers on that
 * second route pass through CssNumberText and hues through CssHueText, so the rules for zero,
 * rounding and wrapping sit in those two. AlphaText supplies the opacity for both routes, except
 * in the hex form, which rounds it to a byte itself. Nothing is kept between calls.
 */
#include "core/CssColorFormats.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "core/ColorValue.h"
#include "core/CssColorSpaces.h"
#include "core/OkLab.h"

namespace {

std::string Printf(const char* Format, ...) __attribute__((format(printf, 1, 2)));
std::string Printf(const char* Format, ...) {
  // Text beyond 95 characters is cut, not written past the buffer.
  char buf[96];
  va_list ap;
  va_start(ap, Format);
  std::vsnprintf(buf, sizeof buf, Format, ap);
  va_end(ap);
  return buf;
}

// The opacity as CSS's alpha number: at most two decimals, no trailing zeros.
std::string AlphaText(int Opacity) {
  const int o = std::clamp(Opacity, 0, 100);
  if (o == 100) return "1";
  if (o == 0) return "0";
  // 5 gives "0.05" and 50 gives "0.50", cut to "0.5". With 0 and 100 returned above, at most one
  // zero can trail.
  std::string s = Printf("0.%02d", o);
  if (s.back() == '0') s.pop_back();
  return s;
}

// Whole numbers for the hsl() text: hue wraps to 0 when it rounds up to 360.
void HslRounded(TColor Color, long& H, long& S, long& L) {
  double h, s, l;
  CssRgbToHsl(Color, h, s, l);
  H = std::lround(h) % 360;
  S = std::lround(s * 100.0);
  L = std::lround(l * 100.0);
}

}  // namespace

void CssRgbToHsl(TColor Color, double& H, double& S, double& L) {
  SrgbToHsl({GetRValue(Color) / 255.0, GetGValue(Color) / 255.0, GetBValue(Color) / 255.0}, H, S, L);
}

void CssRgbToOklch(TColor Color, double& L, double& C, double& H) {
  const TOkLch lch = OkLabToOkLch(SrgbToOkLab(ColorToSrgb(Color)));
  L = lch.L;
  C = lch.C;
  H = lch.H;
}

std::string CssNumberText(double Value) {
  // Six decimals at most, then six significant digits.
  double v = std::round(Value * 1e6) / 1e6;
  // The comparison also catches -0, so a tiny negative that rounds away shows no sign. Infinities
  // and NaN have no plain digits and become "0".
  if (v == 0 || !std::isfinite(v)) return "0";
  std::string s = Printf("%.6g", v);
  // %.6g turns to an exponent below 0.0001 and from a million up: 0.00005 comes as "5e-05", is
  // printed again as "0.000050" and trimmed to "0.00005". The trimming stops at the decimal point,
  // so the zeros of 1000000 stay.
  if (s.find('e') != std::string::npos) {
    s = Printf("%.6f", v);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s == "-0" ? "0" : s;
}

std::string CssHueText(double Degrees) {
  double h = std::fmod(Degrees, 360.0);
  // fmod keeps the sign of its first argument: -30 stays -30 and becomes 330 here.
  if (h < 0) h += 360.0;
  std::string s = CssNumberText(h);
  // The test is on the text because 359.9999 is below 360 as a number, yet six digits write it as
  // "360".
  return s == "360" ? "0" : s;
}

std::string CssHexAlpha(TColor Color, int Opacity) {
  // 50 percent is 127.5, which lround takes away from zero to 128, written "80".
  const long a = std::lround(std::clamp(Opacity, 0, 100) * 255 / 100.0);
  return Printf("#%02X%02X%02X%02lX", GetRValue(Color), GetGValue(Color), GetBValue(Color), a);
}

std::string CssRGBA(TColor Color, int Opacity) {
  return Printf("rgba(%d, %d, %d, ", GetRValue(Color), GetGValue(Color), GetBValue(Color)) + AlphaText(Opacity) +
         ")";
}

std::string CssHSL(TColor Color) {
  long h, s, l;
  HslRounded(Color, h, s, l);
  return Printf("hsl(%ld, %ld%%, %ld%%)", h, s, l);
}

std::string CssHSLA(TColor Color, int Opacity) {
  long h, s, l;
  HslRounded(Color, h, s, l);
  return Printf("hsla(%ld, %ld%%, %ld%%, ", h, s, l) + AlphaText(Opacity) + ")";
}

namespace {

std::string WithAlpha(std::string Text, int Opacity) {
  // Text must end in ")", as the alpha goes just before the last character: "lab(50 0 0)" at 50
  // becomes "lab(50 0 0 / 0.5)".
  if (Opacity < 100) Text.insert(Text.size() - 1, " / " + AlphaText(Opacity));
  return Text;
}

// Polar channels: the hue is 0 when the chroma shows as 0.
std::string PolarText(const char* Name, double L, double C, double H, int Opacity) {
  // The chroma is judged by its text: 0.0000004 prints as "0", and its hue, mere round-off by
  // then, is dropped.
  const std::string c = CssNumberText(C);
  return WithAlpha(std::string(Name) + "(" + CssNumberText(L) + " " + c + " " + (c == "0" ? "0" : CssHueText(H)) + ")",
                   Opacity);
}

std::string Triple(const std::string& Head, double A, double B, double C, int Opacity) {
  return WithAlpha(Head + CssNumberText(A) + " " + CssNumberText(B) + " " + CssNumberText(C) + ")", Opacity);
}

}  // namespace

std::string CssValueText(const TColorValue& Value, TValueSpace Notation, int Opacity) {
  // After this the three channels are in Notation's own ranges; saturation, whiteness and
  // blackness are fractions and are multiplied by 100 below.
  const TColorValue v = ColorValueIn(Value, Notation);
  const double* c = v.C;
  switch (Notation) {
    case TValueSpace::Hsl: {
      const std::string s = CssNumberText(c[1] * 100);
      return WithAlpha("hsl(" + (s == "0" ? std::string("0") : CssHueText(c[0])) + " " + s + "% " +
                           CssNumberText(c[2] * 100) + "%)",
                       Opacity);
    }
    case TValueSpace::Hwb:
      return WithAlpha("hwb(" + CssHueText(c[0]) + " " + CssNumberText(c[1] * 100) + "% " +
                           CssNumberText(c[2] * 100) + "%)",
                       Opacity);
    case TValueSpace::Lab: return Triple("lab(", c[0], c[1], c[2], Opacity);
    case TValueSpace::Lch: return PolarText("lch", c[0], c[1], c[2], Opacity);
    case TValueSpace::OkLab: return Triple("oklab(", c[0], c[1], c[2], Opacity);
    case TValueSpace::OkLch: {
      // Unlike lch(), the lightness is written in percent, 0.627955 as "62.7955%", so PolarText
      // does not fit; the rule for a zero chroma is repeated here.
      const std::string cs = CssNumberText(c[1]);
      return WithAlpha("oklch(" + CssNumberText(c[0] * 100.0) + "% " + cs + " " + (cs == "0" ? "0" : CssHueText(c[2])) +
                           ")",
                       Opacity);
    }
    default:
      return Triple(std::string("color(") + ColorValueSpaceName(Notation) + " ", c[0], c[1], c[2], Opacity);
  }
}

std::string CssOKLCH(TColor Color) { return CssValueText(ColorValueOf(Color), TValueSpace::OkLch); }
std::string CssLab(TColor Color, int Opacity) { return CssValueText(ColorValueOf(Color), TValueSpace::Lab, Opacity); }
std::string CssLch(TColor Color, int Opacity) { return CssValueText(ColorValueOf(Color), TValueSpace::Lch, Opacity); }
std::string CssOklab(TColor Color, int Opacity) {
  return CssValueText(ColorValueOf(Color), TValueSpace::OkLab, Opacity);
}
std::string CssHwb(TColor Color, int Opacity) { return CssValueText(ColorValueOf(Color), TValueSpace::Hwb, Opacity); }
std::string CssHslExact(TColor Color, int Opacity) {
  return CssValueText(ColorValueOf(Color), TValueSpace::Hsl, Opacity);
}
std::string CssDisplayP3(TColor Color, int Opacity) {
  return CssValueText(ColorValueOf(Color), TValueSpace::DisplayP3, Opacity);
}
