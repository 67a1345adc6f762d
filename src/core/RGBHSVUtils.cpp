/*
 * Converts in floating point toward HSV and in 64-bit integers back, so a round trip may shift a
 * channel slightly. The quad and TColor forms go through the triple, and the single-value getters
 * run the full conversion and keep one result.
 */
#include "core/RGBHSVUtils.h"

#include <algorithm>
#include <cstdint>

#include "core/MathUtils.h"

namespace {

constexpr std::int64_t SectorDivisor = 15300;  // 60 degrees per sector x 255

}  // namespace

void RGBToHSV(int R, int G, int B, int& H, int& S, int& V) {
  V = std::max({R, G, B});
  const int m = std::min({R, G, B});
  const double d = V - m;
  const double s = V != 0 ? d / V : 0;
  double h = 0;
  // Zero saturation means d is 0, so this also guards the divisions; grays and black keep hue 0.
  if (s != 0) {
    if (R == V)
      h = (G - B) * 60 / d;
    else if (G == V)
      h = (B - R) * 60 / d + 120;
    else
      h = (R - G) * 60 / d + 240;
    if (h < 0) h = h + 360;
  }
  H = static_cast<int>(Round(h));
  S = static_cast<int>(Round(s * 255));
}

TRGBTriple HSVToTriple(int H, int S, int V) {
  if (H > 360) H = H - 360;
  if (H < 0) H = H + 360;
  // Comes before the sector is chosen, so a gray ignores even an out-of-range hue.
  if (S == 0) return RGBToTriple(V, V, V);
  // 360 would otherwise land in sector 6 and turn black.
  if (H == 360) H = 0;
  const std::int64_t f = H % 60;
  const int sector = H / 60;
  const std::int64_t v = V;
  // H 210, S 128, V 200 is sector 3 with f 30: p 100, q 150, giving (100, 150, 200).
  const std::int64_t p = v - (v * S) / 255;
  const std::int64_t q = v - (v * S * f) / SectorDivisor;
  const std::int64_t t = v - (v * S * (60 - f)) / SectorDivisor;
  auto triple = [](std::int64_t r, std::int64_t g, std::int64_t b) {
    return RGBToTriple(static_cast<int>(r & 0xFF), static_cast<int>(g & 0xFF), static_cast<int>(b & 0xFF));
  };
  switch (sector) {
    case 0: return triple(v, t, p);
    case 1: return triple(q, v, p);
    case 2: return triple(p, v, t);
    case 3: return triple(p, q, v);
    case 4: return triple(t, p, v);
    case 5: return triple(v, p, q);
    default: return triple(0, 0, 0);
  }
}

TRGBQuad HSVToQuad(int H, int S, int V) {
  const TRGBTriple t = HSVToTriple(H, S, V);
  return RGBToQuad(t.rgbtRed, t.rgbtGreen, t.rgbtBlue);
}

TColor HSVToColor(int H, int S, int V) { return TripleToColor(HSVToTriple(H, S, V)); }

int GetHSVHue(TColor Color) {
  int H, S, V;
  RGBToHSV(GetRValue(Color), GetGValue(Color), GetBValue(Color), H, S, V);
  return H;
}

int GetHSVSat(TColor Color) {
  int H, S, V;
  RGBToHSV(GetRValue(Color), GetGValue(Color), GetBValue(Color), H, S, V);
  return S;
}

int GetHSVVal(TColor Color) {
  int H, S, V;
  RGBToHSV(GetRValue(Color), GetGValue(Color), GetBValue(Color), H, S, V);
  return V;
}
