#pragma once
// OKLab and OKLCh, the sRGB and Display P3 spaces they are seen through, and the
// way a color outside sRGB is brought inside it (chroma reduced in OKLCh until the
// clipped color is no longer told apart, deltaEOK below 0.02). The matrices are the
// rational ones CSS uses, so the numbers agree with what browsers compute.

#include "core/Color.h"

struct TRgbF { double R = 0, G = 0, B = 0; };  // RGB channels, 0..1 inside the gamut
struct TXyz { double X = 0, Y = 0, Z = 0; };   // CIE XYZ, D65 white unless said
struct TOkLab { double L = 0, A = 0, B = 0; }; // lightness 0..1
struct TOkLch { double L = 0, C = 0, H = 0; }; // lightness 0..1, chroma, hue in degrees [0, 360)

// The sRGB transfer curve (also Display P3's), extended to negative values by symmetry.
double SrgbToLinear(double V);
double LinearToSrgb(double V);

// 8-bit channels of a plain color as 0..1, and back: each channel clamped to 0..1
// and rounded to the nearest byte (half up), as CSS serializes sRGB.
TRgbF ColorToSrgb(TColor Color);
TColor SrgbToColor(const TRgbF& Rgb);

TXyz LinearSrgbToXyz(const TRgbF& Linear);
TRgbF XyzToLinearSrgb(const TXyz& Xyz);
TXyz LinearP3ToXyz(const TRgbF& Linear);
TRgbF XyzToLinearP3(const TXyz& Xyz);

TOkLab XyzToOkLab(const TXyz& Xyz);
TXyz OkLabToXyz(const TOkLab& Lab);
TOkLch OkLabToOkLch(const TOkLab& Lab);  // hue 0 when the chroma is 0
TOkLab OkLchToOkLab(const TOkLch& Lch);

// Shortcuts through XYZ between gamma-encoded sRGB / Display P3 and OKLab.
TOkLab SrgbToOkLab(const TRgbF& Srgb);
TRgbF OkLabToSrgb(const TOkLab& Lab);    // unclamped: may leave 0..1
TRgbF OkLabToP3(const TOkLab& Lab);      // unclamped
TOkLch ColorToOkLch(TColor Color);

// Every channel within 0..1, give or take Tolerance (round-off of the conversions).
constexpr double kGamutTolerance = 1e-6;
bool InUnitCube(const TRgbF& Rgb, double Tolerance = kGamutTolerance);
bool InSrgbGamut(const TOkLab& Lab);
bool InP3Gamut(const TOkLab& Lab);

// Euclidean distance in OKLab.
double DeltaEOK(const TOkLab& A, const TOkLab& B);

// The sRGB color (gamma-encoded, inside 0..1) a color gets when it is mapped into
// sRGB: unchanged when inside; white at L >= 1 and black at L <= 0; otherwise the
// chroma search described above. Moved tells whether the color had to change.
TRgbF GamutMapToSrgb(const TOkLch& Lch, bool* Moved = nullptr);
TColor GamutMapToColor(const TOkLch& Lch, bool* Moved = nullptr);

// The largest chroma at lightness L (0..1) and hue H (degrees) still inside sRGB /
// Display P3, found by bisection to 1e-5. 0 at L <= 0 or L >= 1.
double MaxSrgbChroma(double L, double H);
double MaxP3Chroma(double L, double H);
