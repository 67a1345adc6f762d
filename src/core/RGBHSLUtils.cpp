/*
 * Converts between colors and integer hue, saturation and luminance, either one color at a time or
 * as a row of pixels. Every conversion takes its scale as an argument; the three process-wide
 * ranges matter only when a caller leaves it out, as the default is read at the call. The row
 * routine repeats the arithmetic of the single-color one in incremental form, so a change to one
 * must be made in the other.
 */
#include "core/RGBHSLUtils.h"

#include <algorithm>
#include <array>
#include <cstdint>

int HueRange = 239;
int SatRange = 240;
int LumRange = 240;

// Returns a copy, so a saved scale stays as it was when the ranges change later.
THSLScale CurrentHSLScale() { return THSLScale{HueRange, SatRange, LumRange}; }

void SetHSLScale(const THSLScale& Scale) {
  HueRange = Scale.Hue;
  SatRange = Scale.Sat;
  LumRange = Scale.Lum;
}

void ColorToHSL(TColor Color, int& H, int& S, int& L, const THSLScale& Scale) {
  const double r = GetRValue(Color) / 255.0;
  const double g = GetGValue(Color) / 255.0;
  const double b = GetBValue(Color) / 255.0;
  const double max = std::max({r, g, b});
  const double min = std::min({r, g, b});
  const double l = (max + min) / 2;
  double h = 0;
  double s = 0;
  // Grays skip this and keep hue and saturation 0, since d would be a zero divisor.
  if (max != min) {
    const double d = max - min;
    // Neither divisor can be 0: the channels differ, so max + min is above 0 and below 2.
    s = l < 0.5 ? d / (max + min) : d / (2 - max - min);
    if (r == max)
      h = (g - b) / d;
    else if (g == max)
      h = 2 + (b - r) / d;
    else
      h = 4 + (r - g) / d;
    h = h / 6;
    // Only reds leaning to blue come out negative. Red 255, green 0, blue 1 gives -0.0007, then
    // 0.9993, which rounds to the full 360 on a 360 scale.
    if (h < 0) h = h + 1;
  }
  H = static_cast<int>(Round(Scale.Hue * h));
  S = static_cast<int>(Round(Scale.Sat * s));
  L = static_cast<int>(Round(Scale.Lum * l));
}

namespace {

// The three values of a color, for the routines that give one of them.
std::array<int, 3> HSLOf(TColor Color, const THSLScale& Scale) {
  std::array<int, 3> v;
  ColorToHSL(Color, v[0], v[1], v[2], Scale);
  return v;
}

// The six sectors of the hue circle: which of l, p, q, t each channel takes.
void SectorChannels(std::int64_t Sector, std::int64_t l, std::int64_t p, std::int64_t q, std::int64_t t,
                    std::int64_t& R, std::int64_t& G, std::int64_t& B) {
  switch (Sector) {
    case 0: R = l, G = t, B = p; return;
    case 1: R = q, G = l, B = p; return;
    case 2: R = p, G = l, B = t; return;
    case 3: R = p, G = q, B = l; return;
    case 4: R = t, G = p, B = l; return;
    case 5: R = l, G = p, B = q; return;
    // Reached when a hue scale above 360 lets the hue pass the sixth sector; the result is black.
    default: R = G = B = 0; return;
  }
}

}  // namespace

int GetHSLHue(TColor Color, const THSLScale& Scale) { return HSLOf(Color, Scale)[0]; }
int GetHSLSat(TColor Color, const THSLScale& Scale) { return HSLOf(Color, Scale)[1]; }
int GetHSLLum(TColor Color, const THSLScale& Scale) { return HSLOf(Color, Scale)[2]; }

TRGBTriple HSLToTriple(int H, int S, int L, const THSLScale& Scale) {
  ClampInt(H, 0, Scale.Hue);
  ClampInt(S, 0, Scale.Sat);
  ClampInt(L, 0, Scale.Lum);
  // Without saturation the hue has no effect, and all channels equal L.
  if (S == 0) return RGBToTriple(L, L, L);
  // A scale set to zero would divide by zero below; such a scale has a single hue.
  const std::int64_t h = Scale.Hue > 0 ? H % Scale.Hue : 0;
  // Sectors are 60 hue steps wide whatever the scale, and f is the position within one. On
  // 360/255/255, H 30, S 255, L 200 gives f 30, p 0, q 100, t 100; sector 0 then makes it (200,
  // 100, 0).
  const std::int64_t f = h % 60;
  const std::int64_t l = L;
  const std::int64_t p = Scale.Lum > 0 ? l - (l * S) / Scale.Lum : l;
  const std::int64_t q = l - (l * S * f) / 15300;
  const std::int64_t t = l - (l * S * (60 - f)) / 15300;
  std::int64_t r, g, b;
  SectorChannels(h / 60, l, p, q, t, r, g, b);
  return RGBToTriple(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
}

void HSLRowToPixels(int H, int L, std::uint32_t* Row, int Count, const THSLScale& Scale) {
  // Scales that are zero, negative or very large go pixel by pixel through HSLToQuad; the loop
  // below relies on positive scales and products that fit 64 bits.
  if (Scale.Hue <= 0 || Scale.Sat <= 0 || Scale.Sat > 0xFFFF || Scale.Lum <= 0 || Scale.Lum > 0xFFFF) {
    for (int s = 0; s < Count; ++s) Row[s] = HSLToQuad(H, s, L, Scale).AsInteger();
    return;
  }
  ClampInt(H, 0, Scale.Hue);
  ClampInt(L, 0, Scale.Lum);
  const std::int64_t h = H % Scale.Hue;
  const std::int64_t f = h % 60;
  const std::int64_t sector = h / 60;
  const std::int64_t l = L;
  // Keeps the low byte of each channel as RGBToTriple does, so both routes give the same pixel.
  auto pixel = [](std::int64_t r, std::int64_t g, std::int64_t b) {
    return static_cast<std::uint32_t>(((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF));
  };
  // l * S / Scale.Lum kept as quotient and remainder while S counts up; l <= Scale.Lum,
  // so a step adds at most one to the quotient.
  std::int64_t quotient = 0, remainder = 0;
  for (int j = 0; j < Count; ++j) {
    // Stops at the top of the saturation scale, so later pixels repeat the last one, as clamping S
    // would. With l 200 and Lum 255, j 1 leaves remainder 200; j 2 makes 400, so quotient 1 and
    // remainder 145.
    if (j > 0 && j <= Scale.Sat) {
      remainder += l;
      if (remainder >= Scale.Lum) remainder -= Scale.Lum, ++quotient;
    }
    const std::int64_t s = std::min(j, Scale.Sat);
    if (s == 0) {
      Row[j] = pixel(l, l, l);
      continue;
    }
    std::int64_t r, g, b;
    SectorChannels(sector, l, l - quotient, l - (l * s * f) / 15300, l - (l * s * (60 - f)) / 15300, r, g, b);
    Row[j] = pixel(r, g, b);
  }
}

TRGBQuad HSLToQuad(int H, int S, int L, const THSLScale& Scale) {
  const TRGBTriple t = HSLToTriple(H, S, L, Scale);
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
  // Covers black too, so neither V nor d is 0 in the divisions below.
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
  // Only the red branch can go negative: (255, 0, 128) gives -30, which becomes 330.
  if (H < 0) H = H + 360;
}
