/*
 * Turns OKLCh colors into packed sRGB pixels and finds the chroma where a gamut ends. A lightness
 * and hue become a TChromaRay; its value at a chroma is linear sRGB, which GamutOf classifies and
 * MapOnRay encodes, clips or passes to SearchChroma. The matrices and byte thresholds sit in one
 * table object that the entry points fetch and hand down. OkLchChromaRow repeats the steps of
 * MapOnRay inline to reuse one search along the row, so a change to either belongs in both.
 */
#include "core/OkLchRaster.h"

#include <algorithm>
#include <cmath>

#include "core/OkLabMatrices.h"

namespace {

using namespace oklab_matrices;

constexpr double kPi = 3.14159265358979323846;
constexpr double kJnd = 0.02, kEpsilon = 0.0001;  // as GamutMapToSrgb
constexpr int kBins = 4096;

struct TMat {
  double M[3][3];
};

// B acts first, then A. The sums accumulate into r, so it has to start zeroed.
TMat Product(const TMatrix& A, const TMatrix& B) {
  TMat r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) r.M[i][j] += A[i][k] * B[k][j];
  return r;
}

// Everything the fast path needs, made once.
struct TTables {
  TMat LmsToSrgb = Product(kXyzToLinearSrgb, kLmsToXyz);
  TMat LmsToP3 = Product(kXyzToLinearP3, kLmsToXyz);
  TMat SrgbToLms = Product(kXyzToLms, kLinearSrgbToXyz);
  // The gamut test of the exact code allows kGamutTolerance on encoded values.
  double Low = -kGamutTolerance / 12.92;
  // Low is a plain division because the sRGB curve is a straight line near zero; the upper end
  // lies on its power part and needs the real decode.
  double High = SrgbToLinear(1 + kGamutTolerance);
  // Threshold[k]: the least linear value whose byte is k (k = 1..255).
  double Threshold[257];
  // Start[i]: the byte of linear value i / kBins.
  std::uint8_t Start[kBins + 1];

  TTables() {
    Threshold[0] = -1;
    // Byte k starts half a step below k / 255, which gives rounding half up: byte 1 starts at 0.5
    // / 255 encoded, about 0.00015 linear.
    for (int k = 1; k <= 255; ++k) Threshold[k] = SrgbToLinear((k - 0.5) / 255.0);
    Threshold[256] = 2;
    // The thresholds rise with k, so b carries over from bin to bin and never has to go back.
    int b = 0;
    for (int i = 0; i <= kBins; ++i) {
      const double v = double(i) / kBins;
      while (b < 255 && v >= Threshold[b + 1]) ++b;
      Start[i] = static_cast<std::uint8_t>(b);
    }
  }
};

const TTables& Tables() {
  // Built on the first call; the language runs this initialization once even if several threads
  // arrive together.
  static const TTables t;
  return t;
}

inline int Byte(const TTables& t, double V) {
  if (!(V > 0)) return 0;  // NaN too
  // Must precede the lookup: with V below 1 the bin index stays below kBins.
  if (V >= 1) return 255;
  // Start holds the byte at the lower edge of the bin, so it can only be too low and the loop
  // climbs from there. 0.0002 falls in bin 0, starts at 0 and ends at 1, as threshold 2 is about
  // 0.00046.
  int b = t.Start[static_cast<int>(V * kBins)];
  while (b < 255 && V >= t.Threshold[b + 1]) ++b;
  return b;
}

struct TRgb3 {
  double R, G, B;
};

inline TRgb3 Times(const TMat& M, double X, double Y, double Z) {
  return {M.M[0][0] * X + M.M[0][1] * Y + M.M[0][2] * Z, M.M[1][0] * X + M.M[1][1] * Y + M.M[1][2] * Z,
          M.M[2][0] * X + M.M[2][1] * Y + M.M[2][2] * Z};
}

inline bool Inside(const TTables& t, const TRgb3& V) {
  return V.R >= t.Low && V.R <= t.High && V.G >= t.Low && V.G <= t.High && V.B >= t.Low && V.B <= t.High;
}

inline double Clamp01(double V) { return V > 0 ? (V < 1 ? V : 1) : 0; }

// A color of fixed lightness and hue, walked along its chroma: the cone responses
// are linear in the chroma before they are cubed.
struct TChromaRay {
  double L, Ca, Sa;  // lightness, cos and sin of the hue
  double Ul, Um, Us;  // d(l', m', s') / dC

  TChromaRay(double Lightness, double Hue) : L(Lightness) {
    const double h = Hue * kPi / 180.0;
    Ca = std::cos(h);
    Sa = std::sin(h);
    // The lightness column of kOkLabToLms is all ones, so L is added unscaled in Lms and only the
    // a and b columns shape the slope.
    Ul = kOkLabToLms[0][1] * Ca + kOkLabToLms[0][2] * Sa;
    Um = kOkLabToLms[1][1] * Ca + kOkLabToLms[1][2] * Sa;
    Us = kOkLabToLms[2][1] * Ca + kOkLabToLms[2][2] * Sa;
  }
  // The cubed cone responses at chroma C.
  void Lms(double C, double& l, double& m, double& s) const {
    const double l_ = L + Ul * C, m_ = L + Um * C, s_ = L + Us * C;
    l = l_ * l_ * l_;
    m = m_ * m_ * m_;
    s = s_ * s_ * s_;
  }
  TRgb3 Srgb(const TTables& t, double C) const {
    double l, m, s;
    Lms(C, l, m, s);
    return Times(t.LmsToSrgb, l, m, s);
  }
  // Distance in OKLab between chroma C and the linear sRGB color V.
  double Distance(const TTables& t, double C, const TRgb3& V) const {
    // V goes back to OKLab by way of the cone responses and is compared with the ray's point (L, C
    // * Ca, C * Sa).
    const TRgb3 lms = Times(t.SrgbToLms, V.R, V.G, V.B);
    const double l = std::cbrt(lms.R), m = std::cbrt(lms.G), s = std::cbrt(lms.B);
    const double dL = kLmsToOkLab[0][0] * l + kLmsToOkLab[0][1] * m + kLmsToOkLab[0][2] * s - L;
    const double dA = kLmsToOkLab[1][0] * l + kLmsToOkLab[1][1] * m + kLmsToOkLab[1][2] * s - C * Ca;
    const double dB = kLmsToOkLab[2][0] * l + kLmsToOkLab[2][1] * m + kLmsToOkLab[2][2] * s - C * Sa;
    return std::sqrt(dL * dL + dA * dA + dB * dB);
  }
};

inline std::uint32_t Pixel(const TTables& t, const TRgb3& V) {
  return std::uint32_t(Byte(t, V.R)) << 16 | std::uint32_t(Byte(t, V.G)) << 8 | std::uint32_t(Byte(t, V.B));
}

inline TRgb3 Clip(const TRgb3& V) { return {Clamp01(V.R), Clamp01(V.G), Clamp01(V.B)}; }

// Srgb must be the ray's color at C. The P3 product is worked out only when the sRGB test fails.
TOkGamut GamutOf(const TTables& t, const TChromaRay& Ray, double C, const TRgb3& Srgb) {
  if (Inside(t, Srgb)) return ogSrgb;
  double l, m, s;
  Ray.Lms(C, l, m, s);
  return Inside(t, Times(t.LmsToP3, l, m, s)) ? ogP3 : ogBeyond;
}

// The chroma search of GamutMapToSrgb for a color outside sRGB whose clip is too far.
std::uint32_t SearchChroma(const TTables& t, const TChromaRay& Ray, double C, TRgb3 Clipped) {
  // The caller has found the clip at C too far, so hi starts as a rejected chroma. From C = 0.4
  // the interval needs 12 halvings to drop below kEpsilon.
  double lo = 0, hi = C;
  bool loInGamut = true;
  while (hi - lo > kEpsilon) {
    const double c = (lo + hi) / 2;
    const TRgb3 v = Ray.Srgb(t, c);
    if (loInGamut && Inside(t, v)) {
      lo = c;
      continue;
    }
    Clipped = Clip(v);
    const double e = Ray.Distance(t, c, Clipped);
    if (e < kJnd) {
      if (kJnd - e < kEpsilon) return Pixel(t, Clipped);
      // From here lo itself is outside sRGB, so later midpoints skip the gamut test and are judged
      // by their clip alone.
      loInGamut = false;
      lo = c;
    } else {
      hi = c;
    }
  }
  return Pixel(t, Clipped);
}

std::uint32_t MapOnRay(const TTables& t, const TChromaRay& Ray, double C, TOkGamut* Gamut) {
  if (C < 0) C = 0;
  const TRgb3 v = Ray.Srgb(t, C);
  const TOkGamut g = GamutOf(t, Ray, C, v);
  // Set before the lightness shortcuts, so the caller learns the gamut for black and white results
  // too.
  if (Gamut) *Gamut = g;
  if (Ray.L >= 1) return 0xFFFFFF;
  if (Ray.L <= 0) return 0;
  if (g == ogSrgb) return Pixel(t, v);
  const TRgb3 clipped = Clip(v);
  if (Ray.Distance(t, C, clipped) < kJnd) return Pixel(t, clipped);
  return SearchChroma(t, Ray, C, clipped);
}

double ChromaLimit(double L, double H, bool P3) {
  // Written as negations so that a NaN lightness also gives 0.
  if (!(L > 0) || !(L < 1)) return 0;
  const TTables& t = Tables();
  const TChromaRay ray(L, H);
  const TMat& m = P3 ? t.LmsToP3 : t.LmsToSrgb;
  // No result reaches 0.5. Getting from there to 1e-6 takes 19 halvings, and returning lo keeps to
  // the side that passed the test.
  double lo = 0, hi = 0.5;
  while (hi - lo > 1e-6) {
    const double mid = (lo + hi) / 2;
    double l, mm, s;
    ray.Lms(mid, l, mm, s);
    if (Inside(t, Times(m, l, mm, s))) lo = mid;
    else hi = mid;
  }
  return lo;
}

}  // namespace

std::uint32_t LinearSrgbToPixel(double R, double G, double B) { return Pixel(Tables(), {R, G, B}); }

std::uint32_t GamutMapToPixel(const TOkLch& Lch, TOkGamut* Gamut) {
  return MapOnRay(Tables(), TChromaRay(Lch.L, Lch.H), Lch.C, Gamut);
}

void OkLchLineToPixels(const TOkLch& Start, const TOkLch& Step, int Count, std::uint32_t* Pixels,
                       std::uint8_t* Gamuts) {
  const TTables& t = Tables();
  for (int i = 0; i < Count; ++i) {
    // fmod keeps the sign of its first argument, so -30 stays -30 and becomes 330 on the next
    // line.
    const double h = std::fmod(Start.H + i * Step.H, 360.0);
    const TChromaRay ray(Start.L + i * Step.L, h < 0 ? h + 360 : h);
    TOkGamut g;
    Pixels[i] = MapOnRay(t, ray, Start.C + i * Step.C, &g);
    if (Gamuts) Gamuts[i] = g;
  }
}

void OkLchChromaRow(double L, double H, double C0, double DC, int Count, std::uint32_t* Pixels,
                    std::uint8_t* Gamuts) {
  const TTables& t = Tables();
  const TChromaRay ray(L, H);
  // Reusing the result relies on chroma not falling along the row, hence DC >= 0.
  bool far = false;  // past the chroma where a clip is too far: the search's result holds
  std::uint32_t farPixel = 0;
  for (int i = 0; i < Count; ++i) {
    const double c = std::max(0.0, C0 + i * DC);
    const TRgb3 v = ray.Srgb(t, c);
    const TOkGamut g = GamutOf(t, ray, c, v);
    if (Gamuts) Gamuts[i] = g;
    if (L >= 1 || L <= 0) {
      Pixels[i] = L >= 1 ? 0xFFFFFF : 0;
    } else if (g == ogSrgb) {
      Pixels[i] = Pixel(t, v);
    } else if (far) {
      Pixels[i] = farPixel;
    } else {
      const TRgb3 clipped = Clip(v);
      if (ray.Distance(t, c, clipped) < kJnd) {
        Pixels[i] = Pixel(t, clipped);
      } else {
        far = true;
        farPixel = Pixels[i] = SearchChroma(t, ray, c, clipped);
      }
    }
  }
}

double SrgbChromaLimit(double L, double H) { return ChromaLimit(L, H, false); }

double P3ChromaLimit(double L, double H) { return ChromaLimit(L, H, true); }
