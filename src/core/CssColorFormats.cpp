#include "core/CssColorFormats.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "core/CssColorSpaces.h"
#include "core/OkLab.h"

namespace {

std::string Printf(const char* Format, ...) __attribute__((format(printf, 1, 2)));
std::string Printf(const char* Format, ...) {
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
  const double r = GetRValue(Color) / 255.0, g = GetGValue(Color) / 255.0, b = GetBValue(Color) / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  const double d = mx - mn;
  H = 0;
  S = 0;
  L = (mn + mx) / 2;
  if (d != 0) {
    S = (L == 0 || L == 1) ? 0 : (mx - L) / std::min(L, 1 - L);
    if (mx == r) H = (g - b) / d + (g < b ? 6 : 0);
    else if (mx == g) H = (b - r) / d + 2;
    else H = (r - g) / d + 4;
    H *= 60;
  }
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
  if (v == 0 || !std::isfinite(v)) return "0";
  std::string s = Printf("%.6g", v);
  if (s.find('e') != std::string::npos) {
    s = Printf("%.6f", v);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s == "-0" ? "0" : s;
}

std::string CssHueText(double Degrees) {
  double h = std::fmod(Degrees, 360.0);
  if (h < 0) h += 360.0;
  std::string s = CssNumberText(h);
  return s == "360" ? "0" : s;
}

std::string CssHexAlpha(TColor Color, int Opacity) {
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

std::string CssOKLCH(TColor Color) {
  double l, c, h;
  CssRgbToOklch(Color, l, c, h);
  const std::string cs = CssNumberText(c);
  return "oklch(" + CssNumberText(l * 100.0) + "% " + cs + " " + (cs == "0" ? "0" : CssHueText(h)) + ")";
}

namespace {

std::string WithAlpha(std::string Text, int Opacity) {
  if (Opacity < 100) Text.insert(Text.size() - 1, " / " + AlphaText(Opacity));
  return Text;
}

// Polar channels: the hue is 0 when the chroma shows as 0.
std::string PolarText(const char* Name, double L, double C, double H, int Opacity) {
  const std::string c = CssNumberText(C);
  return WithAlpha(std::string(Name) + "(" + CssNumberText(L) + " " + c + " " + (c == "0" ? "0" : CssHueText(H)) + ")",
                   Opacity);
}

std::string Triple(const std::string& Head, double A, double B, double C, int Opacity) {
  return WithAlpha(Head + CssNumberText(A) + " " + CssNumberText(B) + " " + CssNumberText(C) + ")", Opacity);
}

}  // namespace

std::string CssLab(TColor Color, int Opacity) {
  const TCieLab lab = ColorToCieLab(Color);
  return Triple("lab(", lab.L, lab.A, lab.B, Opacity);
}

std::string CssLch(TColor Color, int Opacity) {
  const TCieLch lch = ColorToCieLch(Color);
  return PolarText("lch", lch.L, lch.C, lch.H, Opacity);
}

std::string CssOklab(TColor Color, int Opacity) {
  const TOkLab lab = SrgbToOkLab(ColorToSrgb(Color));
  return Triple("oklab(", lab.L, lab.A, lab.B, Opacity);
}

std::string CssHwb(TColor Color, int Opacity) {
  double h, w, b;
  SrgbToHwb(ColorToSrgb(Color), h, w, b);
  const std::string ws = CssNumberText(w * 100), bs = CssNumberText(b * 100);
  return WithAlpha("hwb(" + CssHueText(h) + " " + ws + "% " + bs + "%)", Opacity);
}

std::string CssHslExact(TColor Color, int Opacity) {
  double h, s, l;
  CssRgbToHsl(Color, h, s, l);
  const std::string ss = CssNumberText(s * 100);
  return WithAlpha("hsl(" + (ss == "0" ? std::string("0") : CssHueText(h)) + " " + ss + "% " + CssNumberText(l * 100) +
                       "%)",
                   Opacity);
}

std::string CssDisplayP3(TColor Color, int Opacity) {
  const TRgbF p3 = XyzToCssSpace(TCssRgbSpace::DisplayP3, CssSpaceToXyz(TCssRgbSpace::Srgb, ColorToSrgb(Color)));
  return Triple("color(display-p3 ", p3.R, p3.G, p3.B, Opacity);
}
