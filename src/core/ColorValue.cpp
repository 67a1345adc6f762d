/*
 * Keeps a color in the numbers of its own notation and converts it between notations.
 * MakeColorValue builds a value and works out the sRGB color it shows as; ColorValueIn rewrites
 * the numbers for another space and leaves that shown color alone. Conversions generally pass
 * through XYZ with a D65 white, but sRGB, HSL and HWB are turned into sRGB channels directly where
 * possible, which avoids rounding from the longer way.
 */
#include "core/ColorValue.h"

#include <cmath>

#include "core/OkLab.h"

namespace {

// Relies on the enum's order: the color() spaces come first and XyzD65 is the last of them.
bool IsRgbSpace(TValueSpace Space) { return Space <= TValueSpace::XyzD65; }
// Valid only when IsRgbSpace holds, and only while both enums list these spaces in the same order.
TCssRgbSpace RgbSpace(TValueSpace Space) { return static_cast<TCssRgbSpace>(Space); }
TRgbF Channels(const TColorValue& V) { return {V.C[0], V.C[1], V.C[2]}; }

// sRGB channels of a value in one of sRGB's own shapes, without a detour through XYZ.
bool SrgbShape(const TColorValue& V, TRgbF& Rgb) {
  // When the result is false Rgb is left untouched, so callers must test it before using the
  // channels.
  switch (V.Space) {
    case TValueSpace::Srgb: Rgb = Channels(V); return true;
    case TValueSpace::Hsl: Rgb = HslToSrgb(V.C[0], V.C[1], V.C[2]); return true;
    case TValueSpace::Hwb: Rgb = HwbToSrgb(V.C[0], V.C[1], V.C[2]); return true;
    default: return false;
  }
}

// Color stays 0 and OutsideSrgb false; the caller has to fill them in.
TColorValue Of(TValueSpace Space, double C0, double C1, double C2) {
  TColorValue v;
  v.Space = Space;
  v.C[0] = C0;
  v.C[1] = C1;
  v.C[2] = C2;
  return v;
}

// fmod keeps the sign, so a negative rest gets one full turn added: -30 gives 330, and 750 gives
// 30.
double Hue(double Degrees) {
  double h = std::fmod(Degrees, 360.0);
  return h < 0 ? h + 360.0 : h;
}

}  // namespace

TColorValue ColorValueOf(TColor Color) {
  const TRgbF rgb = ColorToSrgb(Color);
  TColorValue v = Of(TValueSpace::Srgb, rgb.R, rgb.G, rgb.B);
  v.Color = Color;
  return v;
}

bool SameColorValue(const TColorValue& A, const TColorValue& B) {
  // An exact comparison without tolerance: hues of 0 and 360 count as different values even though
  // they show the same color.
  return A.Color == B.Color && A.Space == B.Space && A.C[0] == B.C[0] && A.C[1] == B.C[1] && A.C[2] == B.C[2];
}

bool IsPlainColorValue(const TColorValue& Value) {
  if (Value.Space != TValueSpace::Srgb) return false;
  // The range test is written as a negation so that a NaN channel fails it too. A channel of 0.5
  // is 127.5 bytes and so is not plain.
  for (double c : Value.C)
    if (!(c >= 0 && c <= 1) || std::round(c * 255) != c * 255) return false;
  return true;
}

TXyz ColorValueToXyz(const TColorValue& V) {
  TRgbF rgb;
  // HSL and HWB are settled here and the color() spaces on the next line, which leaves only the
  // Lab and OKLab families for the switch.
  if (SrgbShape(V, rgb)) return CssSpaceToXyz(TCssRgbSpace::Srgb, rgb);
  if (IsRgbSpace(V.Space)) return CssSpaceToXyz(RgbSpace(V.Space), Channels(V));
  switch (V.Space) {
    // CIE Lab is relative to a D50 white, so it needs the adaptation to D65; OKLab is defined on
    // D65 and does not.
    case TValueSpace::Lab: return XyzD50ToD65(LabToXyzD50({V.C[0], V.C[1], V.C[2]}));
    case TValueSpace::Lch: return XyzD50ToD65(LabToXyzD50(LchToLab({V.C[0], V.C[1], V.C[2]})));
    case TValueSpace::OkLab: return OkLabToXyz({V.C[0], V.C[1], V.C[2]});
    case TValueSpace::OkLch: return OkLabToXyz(OkLchToOkLab({V.C[0], V.C[1], V.C[2]}));
    default: return {};
  }
}

bool MakeColorValue(TValueSpace Space, double C0, double C1, double C2, TColorValue& Value) {
  // On either failure Value keeps what it held, because it is assigned only at the end.
  if (!std::isfinite(C0) || !std::isfinite(C1) || !std::isfinite(C2)) return false;
  TColorValue v = Of(Space, C0, C1, C2);
  TRgbF rgb;
  // sRGB as written when it is inside: no detour through XYZ.
  if (SrgbShape(v, rgb) && InUnitCube(rgb, 0.5 / 255)) {
    v.Color = SrgbToByteColor(rgb);
  } else {
    // OKLCh is mapped from the numbers as written, so a lightness of exactly 1 or 0
    // gives white or black, not a tinted neighbour left by the round trip.
    TOkLch origin{};
    const TOkLch* from = nullptr;
    if (Space == TValueSpace::OkLch || Space == TValueSpace::OkLab) {
      origin = Space == TValueSpace::OkLch ? TOkLch{C0, C1, C2} : OkLabToOkLch({C0, C1, C2});
      from = &origin;
    }
    if (!XyzToSrgbColor(ColorValueToXyz(v), v.Color, v.OutsideSrgb, from)) return false;
  }
  Value = v;
  return true;
}

TColorValue ColorValueIn(const TColorValue& V, TValueSpace Space) {
  if (V.Space == Space) return V;
  // Starts as a copy so that Color and OutsideSrgb carry over: changing the notation does not
  // change the color shown.
  TColorValue out = V;
  out.Space = Space;
  TRgbF rgb;
  if (Space == TValueSpace::Hsl || Space == TValueSpace::Hwb) {
    // Shapes of sRGB: the sRGB color when the value lies outside it.
    if (!SrgbShape(V, rgb)) rgb = XyzToCssSpace(TCssRgbSpace::Srgb, ColorValueToXyz(V));
    // Beyond half a byte step the shown color's channels are used, since these shapes describe
    // only colors within sRGB.
    if (!InUnitCube(rgb, 0.5 / 255)) rgb = ColorToSrgb(V.Color);
    double h, a, b;
    if (Space == TValueSpace::Hsl) SrgbToHsl(rgb, h, a, b);
    else SrgbToHwb(rgb, h, a, b);
    out.C[0] = Hue(h);
    out.C[1] = a;
    out.C[2] = b;
    return out;
  }
  // rgb is filled only when this is true; the uses below test it first.
  const bool fromSrgb = SrgbShape(V, rgb);
  const TXyz xyz = ColorValueToXyz(V);
  // Writes the channels into out itself and returns a copy of it.
  const auto with = [&out](double C0, double C1, double C2) {
    out.C[0] = C0, out.C[1] = C1, out.C[2] = C2;
    return out;
  };
  switch (Space) {
    case TValueSpace::Lab:
    case TValueSpace::Lch: {
      const TCieLab lab = XyzD50ToLab(XyzD65ToD50(xyz));
      if (Space == TValueSpace::Lab) return with(lab.L, lab.A, lab.B);
      const TCieLch lch = LabToLch(lab);
      return with(lch.L, lch.C, lch.H);
    }
    case TValueSpace::OkLab:
    case TValueSpace::OkLch: {
      const TOkLab lab = fromSrgb ? SrgbToOkLab(rgb) : XyzToOkLab(xyz);
      if (Space == TValueSpace::OkLab) return with(lab.L, lab.A, lab.B);
      const TOkLch lch = OkLabToOkLch(lab);
      return with(lch.L, lch.C, lch.H);
    }
    default: {
      // Only color() spaces get here, as HSL and HWB returned earlier, so the RgbSpace cast is
      // valid. HSL or HWB turned into sRGB takes its channels directly.
      const TRgbF c = fromSrgb && Space == TValueSpace::Srgb ? rgb : XyzToCssSpace(RgbSpace(Space), xyz);
      return with(c.R, c.G, c.B);
    }
  }
}

// Test the result for null before making a std::string of it, as lab or hsl values give null.
const char* ColorValueSpaceName(TValueSpace Space) {
  switch (Space) {
    case TValueSpace::Srgb: return "srgb";
    case TValueSpace::SrgbLinear: return "srgb-linear";
    case TValueSpace::DisplayP3: return "display-p3";
    case TValueSpace::A98Rgb: return "a98-rgb";
    case TValueSpace::ProPhotoRgb: return "prophoto-rgb";
    case TValueSpace::Rec2020: return "rec2020";
    case TValueSpace::XyzD50: return "xyz-d50";
    case TValueSpace::XyzD65: return "xyz-d65";
    default: return nullptr;
  }
}
