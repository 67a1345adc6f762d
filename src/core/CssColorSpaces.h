#pragma once
// The color spaces CSS colors are written in, beyond sRGB, Display P3 and OKLab (those
// are in OkLab.h): linear-light sRGB, Adobe 98 RGB, ProPhoto RGB, Rec. 2020, XYZ with
// a D50 white, CIE Lab and LCh on D50 (reached from D65 through the Bradford
// adaptation), and HWB. The matrices and transfer curves are the ones CSS's own sample
// code uses, so numbers agree with what browsers compute.

#include "core/OkLab.h"

struct TCieLab { double L = 0, A = 0, B = 0; };  // L 0..100 (D50 white)
struct TCieLch { double L = 0, C = 0, H = 0; };  // L 0..100, chroma >= 0, hue degrees [0, 360)

// The spaces color() takes. ProPhoto RGB and XYZ-D50 have a D50 white; the
// conversions below adapt them to D65.
enum class TCssRgbSpace { Srgb, SrgbLinear, DisplayP3, A98Rgb, ProPhotoRgb, Rec2020, XyzD50, XyzD65 };

// The space named as color() names it ("srgb", "display-p3", "xyz", "xyz-d50", ...,
// lower case); false when the name is none of them.
bool CssRgbSpaceByName(const char* Name, TCssRgbSpace& Space);

// color(Space c0 c1 c2) as CIE XYZ with a D65 white. For the RGB spaces the
// channels are gamma-encoded (1 = full), extended beyond 0..1 by symmetry.
TXyz CssSpaceToXyz(TCssRgbSpace Space, const TRgbF& Channels);
// The inverse: XYZ (D65) in Space's channels, unclamped.
TRgbF XyzToCssSpace(TCssRgbSpace Space, const TXyz& Xyz);

// Bradford chromatic adaptation between the D65 and D50 whites.
TXyz XyzD65ToD50(const TXyz& Xyz);
TXyz XyzD50ToD65(const TXyz& Xyz);

// CIE Lab relative to the D50 white, from and to XYZ with that white.
TCieLab XyzD50ToLab(const TXyz& Xyz);
TXyz LabToXyzD50(const TCieLab& Lab);
TCieLch LabToLch(const TCieLab& Lab);  // hue 0 when the chroma is 0
TCieLab LchToLab(const TCieLch& Lch);

// The adapted route between an 8-bit sRGB color and CIE Lab / LCh (D50), as CSS's
// lab() and lch() see it.
TCieLab ColorToCieLab(TColor Color);
TCieLch ColorToCieLch(TColor Color);
// Gamma-encoded sRGB of a Lab color, unclamped (may leave 0..1).
TRgbF CieLabToSrgb(const TCieLab& Lab);

// Gamma-encoded sRGB as bytes, each channel clamped to 0..1 and rounded half up as CSS
// serializes it; a channel landing on a half exactly (hwb(120 30% 50%): 127.5) does not
// fall below it through the round-off of the conversions.
TColor SrgbToByteColor(const TRgbF& Rgb);
// The 8-bit sRGB color of a color given in XYZ (D65): as it is when it lies within half
// a byte step of sRGB, else the color CSS's gamut mapping gives (Outside then true).
// False for values no conversion carries (not finite). Origin, when given, is the same
// color as it was written in OKLCh: the mapping then starts from it, so a lightness
// written as exactly 1 or 0 gives white or black, not a tinted neighbour left by the
// round trip through XYZ.
bool XyzToSrgbColor(const TXyz& Xyz, TColor& Color, bool& Outside, const TOkLch* Origin = nullptr);
// A CIE Lab (D50) color from another program, through the same route.
TColor CieLabToColor(const TCieLab& Lab);

// CSS's hslToRgb: hue in degrees, saturation and lightness 0..1; channels gamma-encoded.
TRgbF HslToSrgb(double Hue, double Saturation, double Lightness);
// CSS's conversion back: hue in degrees [0, 360) (0 for grays), saturation and
// lightness 0..1.
void SrgbToHsl(const TRgbF& Rgb, double& Hue, double& Saturation, double& Lightness);

// HWB: hue in degrees, whiteness and blackness 0..1; when they add up to 1 or more
// the color is the gray white / (white + black). Channels gamma-encoded 0..1.
TRgbF HwbToSrgb(double Hue, double White, double Black);
// Hue (degrees [0, 360), 0 for grays), whiteness and blackness 0..1 of an sRGB color.
void SrgbToHwb(const TRgbF& Rgb, double& Hue, double& White, double& Black);
