#include "core/CssColorFormats.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr double kPi = 3.14159265358979323846;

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

// sRGB transfer function, decoded.
double Linear(int Byte) {
  const double v = Byte / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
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
  const double r = Linear(GetRValue(Color)), g = Linear(GetGValue(Color)), b = Linear(GetBValue(Color));
  // Linear sRGB to XYZ (D65), then XYZ to LMS, as CSS Color 4's sample code.
  const double x = 506752.0 / 1228815 * r + 87881.0 / 245763 * g + 12673.0 / 70218 * b;
  const double y = 87098.0 / 409605 * r + 175762.0 / 245763 * g + 12673.0 / 175545 * b;
  const double z = 7918.0 / 409605 * r + 87881.0 / 737289 * g + 1001167.0 / 1053270 * b;
  const double l = std::cbrt(0.8190224379967030 * x + 0.3619062600528904 * y - 0.1288737815209879 * z);
  const double m = std::cbrt(0.0329836539323885 * x + 0.9292868615863434 * y + 0.0361446663506424 * z);
  const double s = std::cbrt(0.0481771893596242 * x + 0.2642395317527308 * y + 0.6335478284694309 * z);
  L = 0.2104542683093140 * l + 0.7936177747023054 * m - 0.0040720430116193 * s;
  const double a = 1.9779985324311684 * l - 2.4285922420485799 * m + 0.4505937096174110 * s;
  const double bb = 0.0259040424655478 * l + 0.7827717124575296 * m - 0.8086757549230774 * s;
  C = std::hypot(a, bb);
  H = std::atan2(bb, a) * 180.0 / kPi;
  if (H < 0) H += 360.0;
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
  std::string cs = Printf("%.4f", c);
  if (cs == "0.0000" || cs == "-0.0000") return Printf("oklch(%.2f%% 0 0)", l * 100.0);
  std::string hs = Printf("%.2f", h);
  if (hs == "360.00") hs = "0.00";
  return Printf("oklch(%.2f%% ", l * 100.0) + cs + " " + hs + ")";
}
