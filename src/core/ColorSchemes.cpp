/*
 * Derives sets of related colors from one or two base colors: hue harmonies, light-to-dark ramps
 * and mixes. Computed OKLCh colors go through Mapped, which fits them into the displayable range,
 * while given colors go through Exact so that they come back unchanged. Results are labeled in
 * order, and near-gray colors are handled apart because their hue means nothing.
 */
#include "core/ColorSchemes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLightEnd = 0.97, kDarkEnd = 0.20;
constexpr double kAchromatic = 1e-4;  // below this chroma a color has no hue of its own

// fmod keeps the sign, so -30 needs the added turn to become 330. A tiny negative angle plus 360
// can round to 360 itself, which the last line folds to 0.
double Wrap(double H) {
  H = std::fmod(H, 360.0);
  if (H < 0) H += 360;
  return H >= 360 ? 0 : H;
}

// Lch keeps the color as asked for, while Color holds the mapped result, so the two can differ
// when Moved is set.
TSchemeColor Mapped(const TOkLch& Lch, std::string Label) {
  TSchemeColor c;
  c.Lch = Lch;
  c.Color = GamutMapToColor(Lch, &c.Moved);
  c.Label = std::move(Label);
  return c;
}

TSchemeColor Exact(TColor Color, std::string Label) {
  TSchemeColor c;
  c.Color = Color & 0xFFFFFF;
  c.Lch = ColorToOkLch(c.Color);
  c.Label = std::move(Label);
  return c;
}

// The lists stand in the same order as the names in HarmonyName, and Kind indexes both directly.
const std::vector<double>& Turns(THarmony Kind) {
  static const std::vector<double> turns[HarmonyCount] = {
      {180}, {-30, 30}, {120, 240}, {150, 210}, {60, 180, 240}, {90, 180, 270}};
  return turns[Kind];
}

double EvenLightness(int Index) { return kLightEnd - (kLightEnd - kDarkEnd) * Index / (RampSteps - 1); }

double Lerp(double A, double B, double T) { return A + (B - A) * T; }

}  // namespace

const char* HarmonyName(THarmony Kind) {
  static const char* const names[HarmonyCount] = {"complementary", "analogous", "triadic",
                                                  "split complementary", "tetradic", "square"};
  return names[Kind];
}

std::vector<TSchemeColor> Harmony(TColor Base, THarmony Kind) {
  const std::string name = HarmonyName(Kind);
  std::vector<TSchemeColor> out{Exact(Base, name + " 1")};
  const TOkLch base = out[0].Lch;
  int n = 2;
  for (double turn : Turns(Kind)) {
    // Turning the hue of a gray changes nothing visible, so the base is repeated and the set keeps
    // its usual size.
    if (base.C < kAchromatic)
      out.push_back(Exact(Base, name + " " + std::to_string(n++)));
    else
      out.push_back(Mapped({base.L, base.C, Wrap(base.H + turn)}, name + " " + std::to_string(n++)));
  }
  return out;
}

int RampStepName(int Index) {
  if (Index <= 0) return 50;
  if (Index >= RampSteps - 1) return 950;
  return Index * 100;
}

int RampBaseIndex(TColor Base) {
  const double L = ColorToOkLch(Base & 0xFFFFFF).L;
  int best = 0;
  for (int i = 1; i < RampSteps; ++i)
    if (std::fabs(EvenLightness(i) - L) < std::fabs(EvenLightness(best) - L)) best = i;
  return best;
}

std::vector<TSchemeColor> Ramp(TColor Base, const TRampOptions& Options) {
  const TSchemeColor base = Exact(Base, "");
  const TOkLch b = base.Lch;
  const int k = RampBaseIndex(Base);
  // Stretches the ends for an extreme base: with a lightness of 1.0 the top is 1.0 rather than
  // 0.97, so lighter steps never come out darker than the base.
  const double top = std::max(kLightEnd, b.L), bottom = std::min(kDarkEnd, b.L);
  std::vector<TSchemeColor> out;
  for (int i = 0; i < RampSteps; ++i) {
    const std::string label = std::to_string(RampStepName(i));
    if (i == k) {
      out.push_back(Exact(Base, label));
      continue;
    }
    // Distance from the base toward the end of its side, 0..1.
    double s, L;
    if (i < k) {
      // k is above 0 here, and below the last step in the other branch, so neither division is by
      // zero.
      s = double(k - i) / k;
      L = Lerp(b.L, top, s);
    } else {
      s = double(i - k) / (RampSteps - 1 - k);
      L = Lerp(b.L, bottom, s);
    }
    // Tints lose more chroma than shades: near white and near black little is left.
    const double ease = i < k ? 1 - 0.8 * s * s : 1 - 0.6 * s * s;
    const double turn = Options.HueShift * s * (i < k ? 1 : -1);
    TOkLch lch{L, b.C * ease, b.C < kAchromatic ? b.H : Wrap(b.H + turn)};
    lch.C = std::min(lch.C, MaxSrgbChroma(L, lch.H));
    out.push_back(Mapped(lch, label));
  }
  return out;
}

const char* MixSpaceName(TMixSpace Space) {
  static const char* const names[MixSpaceCount] = {"OKLab", "OKLCh", "sRGB", "linear sRGB"};
  return names[Space];
}

std::vector<TSchemeColor> Mix(TColor A, TColor B, int Steps, TMixSpace Space) {
  // At least two steps also keeps the divisor of t above zero.
  Steps = std::clamp(Steps, 2, 16);
  A &= 0xFFFFFF;
  B &= 0xFFFFFF;
  const TRgbF ra = ColorToSrgb(A), rb = ColorToSrgb(B);
  const TOkLab la = SrgbToOkLab(ra), lb = SrgbToOkLab(rb);
  TOkLch ca = OkLabToOkLch(la), cb = OkLabToOkLch(lb);
  // A gray end borrows the other's hue, so the mix does not drift through unrelated hues. With two
  // grays both end up with the same hue and dh is 0.
  if (ca.C < kAchromatic) ca.H = cb.H;
  if (cb.C < kAchromatic) cb.H = ca.H;
  double dh = cb.H - ca.H;
  // Takes the short way round: from 350 to 10 the difference -340 becomes 20, and halfway lies
  // 360, wrapped to 0.
  if (dh > 180) dh -= 360;
  if (dh < -180) dh += 360;
  std::vector<TSchemeColor> out;
  for (int i = 0; i < Steps; ++i) {
    const std::string label = "mix " + std::to_string(i + 1);
    if (i == 0 || i == Steps - 1) {
      out.push_back(Exact(i == 0 ? A : B, label));
      continue;
    }
    const double t = double(i) / (Steps - 1);
    // The RGB mixes stay inside sRGB: their color is taken as it is, unrounded.
    const auto direct = [&](const TRgbF& Srgb) {
      TSchemeColor c;
      c.Color = SrgbToColor(Srgb);
      c.Lch = OkLabToOkLch(SrgbToOkLab(Srgb));
      c.Label = label;
      out.push_back(c);
    };
    switch (Space) {
      case msOkLab:
        out.push_back(Mapped(OkLabToOkLch({Lerp(la.L, lb.L, t), Lerp(la.A, lb.A, t), Lerp(la.B, lb.B, t)}), label));
        break;
      case msOkLch:
        out.push_back(Mapped({Lerp(ca.L, cb.L, t), Lerp(ca.C, cb.C, t), Wrap(ca.H + dh * t)}, label));
        break;
      case msSrgb: direct({Lerp(ra.R, rb.R, t), Lerp(ra.G, rb.G, t), Lerp(ra.B, rb.B, t)}); break;
      case msLinearSrgb:
        // Decodes both ends to linear light, mixes there and encodes the result again, as
        // SrgbToColor is given encoded values.
        direct({LinearToSrgb(Lerp(SrgbToLinear(ra.R), SrgbToLinear(rb.R), t)),
                LinearToSrgb(Lerp(SrgbToLinear(ra.G), SrgbToLinear(rb.G), t)),
                LinearToSrgb(Lerp(SrgbToLinear(ra.B), SrgbToLinear(rb.B), t))});
        break;
    }
  }
  return out;
}
