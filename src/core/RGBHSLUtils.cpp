#include "core/RGBHSLUtils.h"

#include <algorithm>
#include <cstdint>

int HueRange = 239;
int SatRange = 240;
int LumRange = 240;

void ColorToHSL(TColor Color, int& H, int& S, int& L) {
  const double r = GetRValue(Color) / 255.0;
  const double g = GetGValue(Color) / 255.0;
  const double b = GetBValue(Color) / 255.0;
  const double max = std::max({r, g, b});
  const double min = std::min({r, g, b});
  const double l = (max + min) / 2;
  double h = 0;
  double s = 0;
  if (max != min) {
    const double d = max - min;
    s = l < 0.5 ? d / (max + min) : d / (2 - max - min);
    if (r == max)
      h = (g - b) / d;
    else if (g == max)
      h = 2 + (b - r) / d;
    else
      h = 4 + (r - g) / d;
    h = h / 6;
    if (h < 0) h = h + 1;
  }
  H = static_cast<int>(Round(HueRange * h));
  S = static_cast<int>(Round(SatRange * s));
  L = static_cast<int>(Round(LumRange * l));
}

int GetHSLHue(TColor Color) {
  int H, S, L;
  ColorToHSL(Color, H, S, L);
  return H;
}

int GetHSLSat(TColor Color) {
  int H, S, L;
  ColorToHSL(Color, H, S, L);
  return S;
}

int GetHSLLum(TColor Color) {
  int H, S, L;
  ColorToHSL(Color, H, S, L);
  return L;
}

TRGBTriple HSLToTriple(int H, int S, int L) {
  ClampInt(H, 0, HueRange);
  ClampInt(S, 0, SatRange);
  ClampInt(L, 0, LumRange);
  if (S == 0) return RGBToTriple(L, L, L);
  // A scale set to zero would divide by zero below; such a scale has a single hue.
  const std::int64_t h = HueRange > 0 ? H % HueRange : 0;
  const std::int64_t f = h % 60;
  const std::int64_t sector = h / 60;
  const std::int64_t l = L;
  const std::int64_t p = LumRange > 0 ? l - (l * S) / LumRange : l;
  const std::int64_t q = l - (l * S * f) / 15300;
  const std::int64_t t = l - (l * S * (60 - f)) / 15300;
  auto triple = [](std::int64_t r, std::int64_t g, std::int64_t b) {
    return RGBToTriple(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
  };
  switch (sector) {
    case 0: return triple(l, t, p);
    case 1: return triple(q, l, p);
    case 2: return triple(p, l, t);
    case 3: return triple(p, q, l);
    case 4: return triple(t, p, l);
    case 5: return triple(l, p, q);
    default: return triple(0, 0, 0);
  }
}

TRGBQuad HSLToQuad(int H, int S, int L) {
  const TRGBTriple t = HSLToTriple(H, S, L);
  return RGBToQuad(t.rgbtRed, t.rgbtGreen, t.rgbtBlue);
}

void ClampInt(int& Value, int Min, int Max) {
  if (Value < Min) Value = Min;
  if (Value > Max) Value = Max;
}

int TripleMax(const TRGBTriple& Triple) { return std::max({Triple.rgbtRed, Triple.rgbtGreen, Triple.rgbtBlue}); }

int TripleMin(const TRGBTriple& Triple) { return std::min({Triple.rgbtRed, Triple.rgbtGreen, Triple.rgbtBlue}); }

void TripleToHSV(const TRGBTriple& Triple, int& H, int& S, int& V) {
  V = TripleMax(Triple);
  const int m = TripleMin(Triple);
  const int d = V - m;
  if (d == 0) {
    H = 0;
    S = 0;
    return;
  }
  const int r = Triple.rgbtRed, g = Triple.rgbtGreen, b = Triple.rgbtBlue;
  S = MulDiv(d, 255, V);
  if (r == V)
    H = MulDiv(60, g - b, d);
  else if (g == V)
    H = MulDiv(60, b - r, d) + 120;
  else
    H = MulDiv(60, r - g, d) + 240;
  if (H < 0) H = H + 360;
}
