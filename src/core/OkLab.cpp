/*
 * Converts colors between sRGB, Display P3, XYZ, OKLab and OKLCh, and fits colors into a gamut.
 * The conversions are chained: gamma-encoded channels are made linear, go through XYZ to OKLab,
 * and return the same way. The gamut tests convert a color to the target's RGB and look at its
 * channels, and both the chroma limits and GamutMapToSrgb search by repeating such tests. Nothing
 * is stored between calls.
 */
#include "core/OkLab.h"

#include <algorithm>
#include <cmath>

#include "core/OkLabMatrices.h"
#include "core/PolarColor.h"

namespace {

using namespace oklab_matrices;

TRgbF Encode(const TRgbF& Linear) {
  return {LinearToSrgb(Linear.R), LinearToSrgb(Linear.G), LinearToSrgb(Linear.B)};
}

TRgbF Decode(const TRgbF& Srgb) {
  return {SrgbToLinear(Srgb.R), SrgbToLinear(Srgb.G), SrgbToLinear(Srgb.B)};
}

double Clamp01(double V) { return V > 0 ? (V < 1 ? V : 1) : 0; }  // NaN goes to 0

TRgbF Clip(const TRgbF& Rgb) { return {Clamp01(Rgb.R), Clamp01(Rgb.G), Clamp01(Rgb.B)}; }

// Bisection on chroma for the largest value whose color passes Inside.
template <typename TInside>
double MaxChroma(double L, double H, TInside Inside) {
  // Written as negations so that a NaN lightness also returns 0.
  if (!(L > 0) || !(L < 1)) return 0;
  // The result cannot exceed 0.5. Sixteen halvings bring the interval from 0.5 to about 0.0000076,
  // below the 1e-5 limit.
  double lo = 0, hi = 0.5;
  while (hi - lo > 1e-5) {
    const double mid = (lo + hi) / 2;
    if (Inside(OkLchToOkLab({L, mid, H}))) lo = mid;
    else hi = mid;
  }
  // The lower end is returned because it passed Inside, or is 0; the upper end may lie outside.
  return lo;
}

}  // namespace

double SrgbToLinear(double V) {
  // The curve is applied to the magnitude and the sign put back, since pow of a negative base
  // would give NaN: 0.5 gives about 0.214 and -0.5 about -0.214.
  const double a = std::fabs(V);
  const double r = a <= 0.04045 ? a / 12.92 : std::pow((a + 0.055) / 1.055, 2.4);
  return V < 0 ? -r : r;
}

double LinearToSrgb(double V) {
  const double a = std::fabs(V);
  const double r = a > 0.0031308 ? 1.055 * std::pow(a, 1 / 2.4) - 0.055 : 12.92 * a;
  return V < 0 ? -r : r;
}

TRgbF ColorToSrgb(TColor Color) {
  return {GetRValue(Color) / 255.0, GetGValue(Color) / 255.0, GetBValue(Color) / 255.0};
}

TColor SrgbToColor(const TRgbF& Rgb) {
  const auto byte = [](double v) { return static_cast<int>(std::floor(Clamp01(v) * 255.0 + 0.5)); };
  return RGB(byte(Rgb.R), byte(Rgb.G), byte(Rgb.B));
}

TXyz LinearSrgbToXyz(const TRgbF& L) { return ToXyz(kLinearSrgbToXyz, L); }

TRgbF XyzToLinearSrgb(const TXyz& X) { return ToRgb(kXyzToLinearSrgb, X); }

TXyz LinearP3ToXyz(const TRgbF& L) { return ToXyz(kLinearP3ToXyz, L); }

TRgbF XyzToLinearP3(const TXyz& X) { return ToRgb(kXyzToLinearP3, X); }

TOkLab XyzToOkLab(const TXyz& X) {
  double l, m, s;
  ApplyMatrix(kXyzToLms, X.X, X.Y, X.Z, l, m, s);
  TOkLab lab;
  // cbrt accepts the negative values that colors far outside the gamut can produce, where pow with
  // 1/3 would give NaN.
  ApplyMatrix(kLmsToOkLab, std::cbrt(l), std::cbrt(m), std::cbrt(s), lab.L, lab.A, lab.B);
  return lab;
}

TXyz OkLabToXyz(const TOkLab& Lab) {
  double l, m, s;
  ApplyMatrix(kOkLabToLms, Lab.L, Lab.A, Lab.B, l, m, s);
  TXyz x;
  ApplyMatrix(kLmsToXyz, l * l * l, m * m * m, s * s * s, x.X, x.Y, x.Z);
  return x;
}

TOkLch OkLabToOkLch(const TOkLab& Lab) { return LabToPolar<TOkLch>(Lab); }

TOkLab OkLchToOkLab(const TOkLch& Lch) { return PolarToLab<TOkLab>(Lch); }

TOkLab SrgbToOkLab(const TRgbF& Srgb) { return XyzToOkLab(LinearSrgbToXyz(Decode(Srgb))); }

TRgbF OkLabToSrgb(const TOkLab& Lab) { return Encode(XyzToLinearSrgb(OkLabToXyz(Lab))); }

TRgbF OkLabToP3(const TOkLab& Lab) { return Encode(XyzToLinearP3(OkLabToXyz(Lab))); }

TOkLch ColorToOkLch(TColor Color) { return OkLabToOkLch(SrgbToOkLab(ColorToSrgb(Color))); }

bool InUnitCube(const TRgbF& Rgb, double Tolerance) {
  // A NaN channel fails both comparisons and so counts as outside.
  const auto in = [Tolerance](double v) { return v >= -Tolerance && v <= 1 + Tolerance; };
  return in(Rgb.R) && in(Rgb.G) && in(Rgb.B);
}

bool InSrgbGamut(const TOkLab& Lab) { return InUnitCube(OkLabToSrgb(Lab)); }

bool InP3Gamut(const TOkLab& Lab) { return InUnitCube(OkLabToP3(Lab)); }

double DeltaEOK(const TOkLab& A, const TOkLab& B) {
  const double dl = A.L - B.L, da = A.A - B.A, db = A.B - B.B;
  return std::sqrt(dl * dl + da * da + db * db);
}

TRgbF GamutMapToSrgb(const TOkLch& Lch, bool* Moved) {
  if (Moved) *Moved = false;
  if (Lch.L >= 1) {
    if (Moved) *Moved = Lch.L > 1 || Lch.C > 0;
    return {1, 1, 1};
  }
  if (Lch.L <= 0) {
    if (Moved) *Moved = Lch.L < 0 || Lch.C > 0;
    return {0, 0, 0};
  }
  TOkLch current = Lch;
  const TRgbF origin = OkLabToSrgb(OkLchToOkLab(current));
  // Clip removes the overshoot that the tolerance let through, and Moved stays false.
  if (InUnitCube(origin)) return Clip(origin);
  if (Moved) *Moved = true;

  constexpr double kJnd = 0.02, kEpsilon = 0.0001;
  // Returns how far clipping moves the color and leaves the clipped color in its second argument.
  const auto clipped_distance = [](const TOkLch& c, TRgbF& clipped) {
    const TOkLab lab = OkLchToOkLab(c);
    clipped = Clip(OkLabToSrgb(lab));
    return DeltaEOK(SrgbToOkLab(clipped), lab);
  };
  TRgbF clipped;
  double e = clipped_distance(current, clipped);
  if (e < kJnd) return clipped;
  double lo = 0, hi = current.C;
  // True while lo is known to be inside sRGB. Once a color outside it, but close enough to its
  // clipped form, becomes lo, larger chromas need only the distance test.
  bool lo_in_gamut = true;
  // Only the chroma changes; lightness and hue stay as given. A chroma of 0.4 takes at most 12
  // halvings.
  while (hi - lo > kEpsilon) {
    current.C = (lo + hi) / 2;
    if (lo_in_gamut && InUnitCube(OkLabToSrgb(OkLchToOkLab(current)))) {
      lo = current.C;
      continue;
    }
    e = clipped_distance(current, clipped);
    if (e < kJnd) {
      // Close enough under the threshold: a distance between 0.0199 and 0.02 ends the search
      // early.
      if (kJnd - e < kEpsilon) return clipped;
      lo_in_gamut = false;
      lo = current.C;
    } else {
      hi = current.C;
    }
  }
  // This is the last midpoint that was clipped, or the starting color; midpoints inside sRGB do
  // not update it. Its chroma is one end of the final interval, so it is within 0.0001 of the
  // other.
  return clipped;
}

TColor GamutMapToColor(const TOkLch& Lch, bool* Moved) { return SrgbToColor(GamutMapToSrgb(Lch, Moved)); }

double MaxSrgbChroma(double L, double H) {
  // The test carries kGamutTolerance, so the chroma found may give a channel a hair beyond 0..1.
  return MaxChroma(L, H, [](const TOkLab& lab) { return InSrgbGamut(lab); });
}

double MaxP3Chroma(double L, double H) {
  return MaxChroma(L, H, [](const TOkLab& lab) { return InP3Gamut(lab); });
}
