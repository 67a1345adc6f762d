#pragma once
// CIE XYZ, L*a*b* and LCh in double precision. The RGB side is sRGB with the D65
// matrix, the L*a*b* side uses the D50 white (96.422, 100, 82.521), without
// chromatic adaptation in either direction: white has L* 100 but a* and b* are not
// zero, and a color taken to L*a*b* and back returns close to itself. The
// coefficients and thresholds are the program's own (-0.49, -0.969, 0.00313,
// 0.138), not the textbook ones, so its numbers stay what users have seen.

#include "core/Color.h"

// X, Y, Z on the scale where Y of white is 100.
struct TXYZColor {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

TXYZColor ColorToXYZ(TColor Color);
// Channels are clamped to 0..255 and rounded half to even.
TColor XYZToColor(const TXYZColor& XYZ);

// L in 0..100, a and b in -128..127 (clamped).
void XYZToLab(const TXYZColor& XYZ, double& L, double& a, double& b);
TXYZColor LabToXYZ(double L, double a, double b);

void ColorToLab(TColor Color, double& L, double& a, double& b);
TColor LabToColor(double L, double a, double b);

// L passed through; C = chroma; h in degrees (0, 360]: the positive a* axis and
// a* = b* = 0 give 360, not 0.
void LabToLCh(double L, double a, double b, double& OutL, double& C, double& h);
void ColorToLCh(TColor Color, double& L, double& C, double& h);

double GetCIEX(TColor Color);
double GetCIEY(TColor Color);
double GetCIEZ(TColor Color);
double GetCIEL(TColor Color);
double GetCIEA(TColor Color);
double GetCIEB(TColor Color);
double GetCIEC(TColor Color);
double GetCIEH(TColor Color);
