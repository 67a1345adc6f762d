/*
 * Takes a color through linear light to XYZ, then L*a*b*, then LCh, each step built on the one
 * before, and back from L*a*b* by the same steps reversed. Nothing is kept between calls except a
 * table of linear byte values, filled on first use. The single-value routines run the whole chain
 * for one number, so a caller that needs several does better with the routine that returns them
 * together.
 */
#include "core/RGBCIEUtils.h"

#include <array>
#include <cmath>

#include "core/MathUtils.h"

namespace {

// Both directions use this white, so it cancels in a round trip; sRGB white alone comes out near
// a* -2.4, b* -19.4.
constexpr double RefX = 96.422;
constexpr double RefY = 100.0;
constexpr double RefZ = 82.521;
constexpr double Pi = 3.14159265358979323846;

// Gives 0..100, not 0..1. Bytes up to 10 (10 / 255 = 0.0392) take the straight part, 11 and up the
// power curve.
double Linearize(int Byte) {
  double v = Byte / 255.0;
  if (v <= 0.04045)
    v = v / 12.92;
  else
    v = std::pow((v + 0.055) / 1.055, 2.4);
  return v * 100;
}

// The linear value of every byte, computed once with the same formula: hint
// texts convert a color on every mouse move.
const std::array<double, 256>& LinearTable() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = Linearize(i);
    return t;
  }();
  return table;
}

// The two parts nearly meet at the threshold, at about 0.2069, which is where LabG switches back.
// Black gives 0.138 and so L* 0.008, not exactly 0.
double LabF(double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 0.138; }

double LabG(double t) { return t > 0.2069 ? t * t * t : (t - 0.138) / 7.787; }

// Negative input, from colors outside sRGB, takes the straight part, so pow never sees it; the
// clamp then makes it 0.
double Compand(double v) {
  if (v > 0.00313)
    v = 1.055 * std::pow(v, 1 / 2.4) - 0.055;
  else
    v = 12.92 * v;
  if (v < 0) v = 0;
  if (v > 1) v = 1;
  return v;
}

}  // namespace

TXYZColor ColorToXYZ(TColor Color) {
  const std::array<double, 256>& lin = LinearTable();
  const double r = lin[GetRValue(Color)];
  const double g = lin[GetGValue(Color)];
  const double b = lin[GetBValue(Color)];
  TXYZColor xyz;
  xyz.X = 0.4124 * r + 0.3576 * g + 0.1805 * b;
  xyz.Y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  xyz.Z = 0.0193 * r + 0.1192 * g + 0.9505 * b;
  return xyz;
}

TColor XYZToColor(const TXYZColor& XYZ) {
  const double x = XYZ.X / 100;
  const double y = XYZ.Y / 100;
  const double z = XYZ.Z / 100;
  // These rows are not an exact inverse of ColorToXYZ: white returns with red near 1.009, which
  // would round to 256 without the clamp in Compand.
  const double r = Compand(3.2406 * x - 1.5372 * y - 0.49 * z);
  const double g = Compand(-0.969 * x + 1.8758 * y + 0.0415 * z);
  const double b = Compand(0.0557 * x - 0.204 * y + 1.057 * z);
  return RGB(static_cast<int>(Round(255 * r)), static_cast<int>(Round(255 * g)), static_cast<int>(Round(255 * b)));
}

void XYZToLab(const TXYZColor& XYZ, double& L, double& a, double& b) {
  const double fx = LabF(XYZ.X / RefX);
  const double fy = LabF(XYZ.Y / RefY);
  const double fz = LabF(XYZ.Z / RefZ);
  L = 116 * fy - 16;
  a = 500 * (fx - fy);
  b = 200 * (fy - fz);
  if (L > 100) L = 100;
  if (L < 0) L = 0;
  if (a < -128) a = -128;
  if (a > 127) a = 127;
  if (b < -128) b = -128;
  if (b > 127) b = 127;
}

TXYZColor LabToXYZ(double L, double a, double b) {
  const double fy = (L + 16) / 116;
  const double fx = a / 500 + fy;
  const double fz = fy - b / 200;
  TXYZColor xyz;
  xyz.X = RefX * LabG(fx);
  xyz.Y = RefY * LabG(fy);
  xyz.Z = RefZ * LabG(fz);
  return xyz;
}

void ColorToLab(TColor Color, double& L, double& a, double& b) { XYZToLab(ColorToXYZ(Color), L, a, b); }

TColor LabToColor(double L, double a, double b) { return XYZToColor(LabToXYZ(L, a, b)); }

void LabToLCh(double L, double a, double b, double& OutL, double& C, double& h) {
  // atan2 gives -180..180 degrees; a negative angle counts back from 360, so -90 becomes 270.
  const double t = std::atan2(b, a);
  h = t > 0 ? t / Pi * 180 : 360 - std::fabs(t) / Pi * 180;
  C = std::sqrt(a * a + b * b);
  OutL = L;
}

void ColorToLCh(TColor Color, double& L, double& C, double& h) {
  double a, b;
  ColorToLab(Color, L, a, b);
  // L goes in by value and out by reference, so passing it twice is harmless.
  LabToLCh(L, a, b, L, C, h);
}

namespace {

// The three values of a conversion, for the routines that give one of them.
std::array<double, 3> LabOf(TColor Color) {
  std::array<double, 3> v;
  ColorToLab(Color, v[0], v[1], v[2]);
  return v;
}

std::array<double, 3> LChOf(TColor Color) {
  std::array<double, 3> v;
  ColorToLCh(Color, v[0], v[1], v[2]);
  return v;
}

}  // namespace

double GetCIEX(TColor Color) { return ColorToXYZ(Color).X; }
double GetCIEY(TColor Color) { return ColorToXYZ(Color).Y; }
double GetCIEZ(TColor Color) { return ColorToXYZ(Color).Z; }

double GetCIEL(TColor Color) { return LabOf(Color)[0]; }
double GetCIEA(TColor Color) { return LabOf(Color)[1]; }
double GetCIEB(TColor Color) { return LabOf(Color)[2]; }
double GetCIEC(TColor Color) { return LChOf(Color)[1]; }
double GetCIEH(TColor Color) { return LChOf(Color)[2]; }
