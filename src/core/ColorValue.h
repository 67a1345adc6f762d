#pragma once
// A color as it was given, at full precision, in the notation it came in (a typed or
// pasted text, a pick through the display's profile, the OKLCH page, a picture with a
// profile), beside the 8-bit sRGB color everything that works in sRGB uses. A plain
// 8-bit color is a value in sRGB whose channels are its bytes.

#include "core/Color.h"
#include "core/CssColorSpaces.h"

// The spaces a value is kept in: color()'s spaces (in TCssRgbSpace's order), then the
// notations of their own.
enum class TValueSpace { Srgb, SrgbLinear, DisplayP3, A98Rgb, ProPhotoRgb, Rec2020, XyzD50, XyzD65,
                         Hsl, Hwb, Lab, Lch, OkLab, OkLch };

struct TColorValue {
  TValueSpace Space = TValueSpace::Srgb;
  // The channels as the notation's numbers mean them, unclamped:
  //   color() spaces: gamma-encoded, 1 = full (XYZ as is)
  //   hsl: hue in degrees, saturation 0..1, lightness 0..1; hwb: hue, whiteness, blackness
  //   lab: L 0..100, a, b; lch: L 0..100, chroma, hue; oklab: L 0..1, a, b; oklch: L 0..1, chroma, hue
  double C[3] = {0, 0, 0};
  TColor Color = 0;          // the sRGB color shown for it: mapped by CSS's method when outside
  bool OutsideSrgb = false;  // outside sRGB by more than half a byte step
};

// An 8-bit sRGB color as a value (channels from its low bytes; Color as given).
TColorValue ColorValueOf(TColor Color);

// A value from its channels, with the sRGB color it shows as (the one CSS gives when
// the same channels are written in that notation). False for channels no conversion
// carries (not finite).
bool MakeColorValue(TValueSpace Space, double C0, double C1, double C2, TColorValue& Value);

// True when the value says no more than its 8-bit color: sRGB channels that are bytes.
bool IsPlainColorValue(const TColorValue& Value);

// True when both are the same color given the same way: the same space and numbers
// (and so the same sRGB color).
bool SameColorValue(const TColorValue& A, const TColorValue& B);

// The value as CIE XYZ with a D65 white (unclamped: outside sRGB stays outside).
TXyz ColorValueToXyz(const TColorValue& Value);

// The value's own numbers converted into Space (hues in degrees [0, 360), 0 when the
// chroma is 0). HSL and HWB are sRGB's shapes: a value outside sRGB gives its sRGB
// color's there.
TColorValue ColorValueIn(const TColorValue& Value, TValueSpace Space);

// The name color() gives a space ("display-p3"); null for the spaces with a notation
// of their own.
const char* ColorValueSpaceName(TValueSpace Space);
