/*
 * Converts colors between the CSS spaces, with XYZ on the D65 white as the meeting point.
 * CssSpaceToXyz undoes a space's transfer curve and then applies its matrix, and XyzToCssSpace
 * does the reverse in the reverse order. Lab and LCh stand on the D50 white, so their routes add
 * an adaptation step between the two whites. XyzToSrgbColor ends the path in bytes, mapping colors
 * that sRGB cannot show. HSL and HWB skip XYZ and are worked out from the gamma-encoded sRGB
 * channels. The functions share constant tables and no changing state.
 */
#include "core/CssColorSpaces.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/OkLabMatrices.h"
#include "core/PolarColor.h"

namespace {

using oklab_matrices::TMatrix;
using oklab_matrices::ToRgb;
using oklab_matrices::ToXyz;

// The rows give X, Y and Z from linear red, green and blue. The middle row adds up to 1, so full
// white has Y = 1.
constexpr TMatrix kLinearA98ToXyz = {
    {573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
    {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
    {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835},
};
// The inverse of the matrix above. The two must change together, or a color no longer survives the
// trip to XYZ and back; the same holds for the other pairs.
constexpr TMatrix kXyzToLinearA98 = {
    {1829569.0 / 896150, -506331.0 / 896150, -308931.0 / 896150},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {16779.0 / 1248040, -147721.0 / 1248040, 1266979.0 / 1248040},
};
// ProPhoto's primaries are given on the D50 white.
constexpr TMatrix kLinearProPhotoToXyzD50 = {
    {0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
    {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
    {0.00000000000000000, 0.00000000000000000, 0.82510460251046020},
};
constexpr TMatrix kXyzD50ToLinearProPhoto = {
    {1.34578688164715830, -0.25557208737979464, -0.05110186497554526},
    {-0.54463070512490190, 1.50824774284514680, 0.02052744743642139},
    {0.00000000000000000, 0.00000000000000000, 1.21196754563894520},
};
constexpr TMatrix kLinearRec2020ToXyz = {
    {63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
    {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
    {0.0, 19567812.0 / 697040785, 295819943.0 / 278816314},
};
constexpr TMatrix kXyzToLinearRec2020 = {
    {30757411.0 / 17917100, -6372589.0 / 17917100, -4539589.0 / 17917100},
    {-19765991.0 / 29648200, 47925759.0 / 29648200, 467509.0 / 29648200},
    {792561.0 / 44930125, -1921689.0 / 44930125, 42328811.0 / 44930125},
};
// Carries the D65 white, about (0.950, 1, 1.089), to the D50 white in kD50, about (0.964, 1,
// 0.825).
constexpr TMatrix kD65ToD50 = {
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
};
constexpr TMatrix kD50ToD65 = {
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
};

// The white's chromaticity x = 0.3457, y = 0.3585 scaled to Y = 1: X = x / y and Z = (1 - x - y) /
// y.
constexpr double kD50[3] = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
constexpr double kLabKappa = 24389.0 / 27;
// kLabKappa * kLabEpsilon is 8, the lightness at which Lab passes from its straight part to the
// cube root.
constexpr double kLabEpsilon = 216.0 / 24389;

template <typename TCurve>
TRgbF EachChannel(const TRgbF& V, TCurve Curve) {
  return {Curve(V.R), Curve(V.G), Curve(V.B)};
}

// Each curve is odd: the negative half mirrors the positive one.
template <typename TCurve>
double Mirrored(double V, TCurve Curve) {
  // std::pow of a negative base with a fractional exponent is NaN, so the curve sees the magnitude
  // and the sign is put back after it. Channels below 0 occur for colors outside a space's gamut.
  const double r = Curve(std::fabs(V));
  return V < 0 ? -r : r;
}

double A98ToLinear(double V) {
  return Mirrored(V, [](double a) { return std::pow(a, 563.0 / 256); });
}
double LinearToA98(double V) {
  return Mirrored(V, [](double a) { return std::pow(a, 256.0 / 563); });
}
double ProPhotoToLinear(double V) {
  // At 16/512 both branches give 1/512, since 2^-5 to the power 1.8 is 2^-9, so the curve has no
  // step there. LinearToProPhoto switches at that same 1/512; the two limits belong together.
  return Mirrored(V, [](double a) { return a <= 16.0 / 512 ? a / 16 : std::pow(a, 1.8); });
}
double LinearToProPhoto(double V) {
  return Mirrored(V, [](double a) { return a >= 1.0 / 512 ? std::pow(a, 1 / 1.8) : 16 * a; });
}
// Rec. 2020 as CSS now defines it: the BT.1886 display curve, a pure 2.4 gamma.
double Rec2020ToLinear(double V) {
  return Mirrored(V, [](double a) { return std::pow(a, 2.4); });
}
double LinearToRec2020(double V) {
  return Mirrored(V, [](double a) { return std::pow(a, 1 / 2.4); });
}

struct TSpaceName {
  const char* Name;
  TCssRgbSpace Space;
};
// "xyz" and "xyz-d65" name the same space. Names are compared byte for byte, so capitals do not
// match.
constexpr TSpaceName kSpaceNames[] = {
    {"srgb", TCssRgbSpace::Srgb},           {"srgb-linear", TCssRgbSpace::SrgbLinear},
    {"display-p3", TCssRgbSpace::DisplayP3}, {"a98-rgb", TCssRgbSpace::A98Rgb},
    {"prophoto-rgb", TCssRgbSpace::ProPhotoRgb}, {"rec2020", TCssRgbSpace::Rec2020},
    {"xyz", TCssRgbSpace::XyzD65},           {"xyz-d65", TCssRgbSpace::XyzD65},
    {"xyz-d50", TCssRgbSpace::XyzD50},
};

// CSS's hslToRgb at full saturation and half lightness: the pure hue HWB starts from.
TRgbF PureHue(double Hue) {
  double h = std::fmod(Hue, 360.0);
  if (h < 0) h += 360.0;
  // At hue 120 k is 4 for red, 0 for green and 8 for blue, which gives 0, 1 and 0: pure green. The
  // outer clamp to -1..1 makes the flat stretches between the ramps.
  const auto f = [h](int n) {
    const double k = std::fmod(n + h / 30.0, 12.0);
    return 0.5 - 0.5 * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
  };
  return {f(0), f(8), f(4)};
}

}  // namespace

bool CssRgbSpaceByName(const char* Name, TCssRgbSpace& Space) {
  for (const TSpaceName& s : kSpaceNames)
    if (std::strcmp(s.Name, Name) == 0) {
      // Space is written on a match and keeps its old value otherwise.
      Space = s.Space;
      return true;
    }
  return false;
}

TXyz CssSpaceToXyz(TCssRgbSpace Space, const TRgbF& C) {
  switch (Space) {
    // The curve comes off before the matrix because the matrices hold for linear light. Display P3
    // below shares sRGB's curve and differs in its matrix.
    case TCssRgbSpace::Srgb: return LinearSrgbToXyz(EachChannel(C, SrgbToLinear));
    case TCssRgbSpace::SrgbLinear: return LinearSrgbToXyz(C);
    case TCssRgbSpace::DisplayP3: return LinearP3ToXyz(EachChannel(C, SrgbToLinear));
    case TCssRgbSpace::A98Rgb: return ToXyz(kLinearA98ToXyz, EachChannel(C, A98ToLinear));
    case TCssRgbSpace::ProPhotoRgb:
      // The matrix ends on the D50 white, so the result is adapted before it joins the D65 values
      // of the other spaces.
      return XyzD50ToD65(ToXyz(kLinearProPhotoToXyzD50, EachChannel(C, ProPhotoToLinear)));
    case TCssRgbSpace::Rec2020: return ToXyz(kLinearRec2020ToXyz, EachChannel(C, Rec2020ToLinear));
    case TCssRgbSpace::XyzD50: return XyzD50ToD65({C.R, C.G, C.B});
    case TCssRgbSpace::XyzD65: return {C.R, C.G, C.B};
  }
  // Reached just for a value outside the enumeration.
  return {};
}

TRgbF XyzToCssSpace(TCssRgbSpace Space, const TXyz& X) {
  switch (Space) {
    // Here the matrix runs first and the curve last. Nothing is clamped, so a color outside the
    // space shows as channels below 0 or above 1.
    case TCssRgbSpace::Srgb: return EachChannel(XyzToLinearSrgb(X), LinearToSrgb);
    case TCssRgbSpace::SrgbLinear: return XyzToLinearSrgb(X);
    case TCssRgbSpace::DisplayP3: return EachChannel(XyzToLinearP3(X), LinearToSrgb);
    case TCssRgbSpace::A98Rgb: return EachChannel(ToRgb(kXyzToLinearA98, X), LinearToA98);
    case TCssRgbSpace::ProPhotoRgb:
      return EachChannel(ToRgb(kXyzD50ToLinearProPhoto, XyzD65ToD50(X)), LinearToProPhoto);
    case TCssRgbSpace::Rec2020: return EachChannel(ToRgb(kXyzToLinearRec2020, X), LinearToRec2020);
    case TCssRgbSpace::XyzD50: {
      const TXyz d50 = XyzD65ToD50(X);
      return {d50.X, d50.Y, d50.Z};
    }
    case TCssRgbSpace::XyzD65: return {X.X, X.Y, X.Z};
  }
  return {};
}

TXyz XyzD65ToD50(const TXyz& X) { return ToXyz(kD65ToD50, X); }
TXyz XyzD50ToD65(const TXyz& X) { return ToXyz(kD50ToD65, X); }

TCieLab XyzD50ToLab(const TXyz& X) {
  const double v[3] = {X.X / kD50[0], X.Y / kD50[1], X.Z / kD50[2]};
  double f[3];
  // At the limit both branches give 6/29, the cube root of 216/24389 and (8 + 16) / 116, so they
  // join without a step. The straight part also keeps black finite: 0 gives 16/116, and thus L =
  // 0.
  for (int i = 0; i < 3; ++i) f[i] = v[i] > kLabEpsilon ? std::cbrt(v[i]) : (kLabKappa * v[i] + 16) / 116;
  return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

TXyz LabToXyzD50(const TCieLab& Lab) {
  const double f1 = (Lab.L + 16) / 116;
  const double f0 = Lab.A / 500 + f1;
  const double f2 = f1 - Lab.B / 200;
  const double x = f0 * f0 * f0 > kLabEpsilon ? f0 * f0 * f0 : (116 * f0 - 16) / kLabKappa;
  // Y depends on L alone, so its branch is chosen by L against 8, whereas X and Z are tested by
  // their cubes. L = 50 gives f1 = 66/116 and Y of about 0.184.
  const double y = Lab.L > kLabKappa * kLabEpsilon ? f1 * f1 * f1 : Lab.L / kLabKappa;
  const double z = f2 * f2 * f2 > kLabEpsilon ? f2 * f2 * f2 : (116 * f2 - 16) / kLabKappa;
  return {x * kD50[0], y * kD50[1], z * kD50[2]};
}

TCieLch LabToLch(const TCieLab& Lab) { return LabToPolar<TCieLch>(Lab); }

TCieLab LchToLab(const TCieLch& Lch) { return PolarToLab<TCieLab>(Lch); }

TCieLab ColorToCieLab(TColor Color) {
  // The adaptation has to stand between the two: CssSpaceToXyz delivers D65 values and XyzD50ToLab
  // divides by the D50 white.
  return XyzD50ToLab(XyzD65ToD50(CssSpaceToXyz(TCssRgbSpace::Srgb, ColorToSrgb(Color))));
}

TCieLch ColorToCieLch(TColor Color) { return LabToLch(ColorToCieLab(Color)); }

TRgbF CieLabToSrgb(const TCieLab& Lab) {
  return XyzToCssSpace(TCssRgbSpace::Srgb, XyzD50ToD65(LabToXyzD50(Lab)));
}

TColor SrgbToByteColor(const TRgbF& Rgb) {
  const auto byte = [](double v) {
    // A channel meant as 127.5 may arrive as 127.4999999999; the added 1e-7 still brings it to
    // 128. Clamping comes first, so a full channel ends at 255.
    return static_cast<int>(std::floor(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5 + 1e-7));
  };
  return RGB(byte(Rgb.R), byte(Rgb.G), byte(Rgb.B));
}

bool XyzToSrgbColor(const TXyz& Xyz, TColor& Color, bool& Outside, const TOkLch* Origin) {
  const TRgbF srgb = XyzToCssSpace(TCssRgbSpace::Srgb, Xyz);
  Outside = false;
  // Within half a byte step the mapping would only clip, and the color shows as it is.
  if (InUnitCube(srgb, 0.5 / 255)) {
    // Overshoot of up to half a byte step is clamped away in the conversion to bytes.
    Color = SrgbToByteColor(srgb);
    return true;
  }
  const TOkLch lch = Origin ? *Origin : OkLabToOkLch(XyzToOkLab(Xyz));
  // Color is left untouched on failure, so callers need a value of their own in it beforehand.
  if (!std::isfinite(lch.L) || !std::isfinite(lch.C) || !std::isfinite(lch.H)) return false;
  Color = SrgbToByteColor(GamutMapToSrgb(lch));
  Outside = true;
  return true;
}

TColor CieLabToColor(const TCieLab& Lab) {
  // Black is what the caller gets when the conversion fails.
  TColor color = clBlack;
  bool outside;
  XyzToSrgbColor(XyzD50ToD65(LabToXyzD50(Lab)), color, outside);
  return color;
}

TRgbF HslToSrgb(double Hue, double Saturation, double Lightness) {
  // The farthest the channels may move from the lightness without leaving 0..1, scaled by the
  // saturation: lightness 0.25 at full saturation gives 0.25, and channels from 0 to 0.5.
  const double a = Saturation * std::min(Lightness, 1.0 - Lightness);
  const TRgbF pure = PureHue(Hue);
  const auto channel = [&](double p) { return Lightness + a * (2 * p - 1); };
  return {channel(pure.R), channel(pure.G), channel(pure.B)};
}

void SrgbToHsl(const TRgbF& Rgb, double& Hue, double& Saturation, double& Lightness) {
  const double r = Rgb.R, g = Rgb.G, b = Rgb.B;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  const double d = mx - mn;
  Hue = 0;
  Saturation = 0;
  Lightness = (mn + mx) / 2;
  if (d != 0) {
    // Channels outside 0..1 can differ and still average to exactly 0 or 1, as 0.8 and 1.2 do; the
    // divisor would then be 0.
    Saturation = (Lightness == 0 || Lightness == 1) ? 0 : (mx - Lightness) / std::min(Lightness, 1 - Lightness);
    // The largest channel picks the sector, and the difference of the other two the place in it.
    // Red largest with g < b would come out negative, so 6 is added: (1, 0, 0.5) gives 5.5, or 330
    // degrees.
    if (mx == r) Hue = (g - b) / d + (g < b ? 6 : 0);
    else if (mx == g) Hue = (b - r) / d + 2;
    else Hue = (r - g) / d + 4;
    Hue *= 60;
  }
}

TRgbF HwbToSrgb(double Hue, double White, double Black) {
  // 0.6 and 0.6 give the gray 0.5. Returning here also keeps k below from going negative.
  if (White + Black >= 1) {
    const double gray = White / (White + Black);
    return {gray, gray, gray};
  }
  const TRgbF pure = PureHue(Hue);
  // The share left for the pure hue. For hwb(120 30% 50%) it is 0.2, so green is 0.2 + 0.3 = 0.5
  // and the other two are 0.3.
  const double k = 1 - White - Black;
  return {pure.R * k + White, pure.G * k + White, pure.B * k + White};
}

void SrgbToHwb(const TRgbF& Rgb, double& Hue, double& White, double& Black) {
  const double mx = std::max({Rgb.R, Rgb.G, Rgb.B}), mn = std::min({Rgb.R, Rgb.G, Rgb.B});
  const double d = mx - mn;
  Hue = 0;
  if (d > 0) {
    if (mx == Rgb.R) Hue = (Rgb.G - Rgb.B) / d + (Rgb.G < Rgb.B ? 6 : 0);
    else if (mx == Rgb.G) Hue = (Rgb.B - Rgb.R) / d + 2;
    else Hue = (Rgb.R - Rgb.G) / d + 4;
    Hue *= 60;
    // When g is below b by a hair, the sum with 6 can round to exactly 6, which is 360 degrees and
    // has to read as 0.
    if (Hue >= 360) Hue -= 360;
  }
  White = mn;
  Black = 1 - mx;
}
