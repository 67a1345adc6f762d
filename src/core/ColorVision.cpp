/*
 * Decodes a color's three sRGB bytes to linear light, mixes them through one 3x3 matrix or weighs
 * them into a single luminance, and encodes the result back to bytes. SRGBToLinear does the
 * decoding, so the mix starts from values in 0..1; Encode is the way back and clamps what the mix
 * pushes outside that range. The matrices are constants, so a result depends on the arguments
 * alone.
 */
#include "core/ColorVision.h"

#include <cmath>

#include "core/Contrast.h"
#include "core/MathUtils.h"

namespace {

using TMatrix = double[3][3];

// Machado, Oliveira and Fernandes 2009, severity 1.0; rows give R, G, B.
constexpr TMatrix kProtanopia = {
    {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
constexpr TMatrix kDeuteranopia = {
    {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
constexpr TMatrix kTritanopia = {
    {1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}};

// Negative and large matrix entries send some channels out of range: pure red under tritanopia
// gives R 1.256 and G -0.078, which become 255 and 0 here.
int Encode(double v) {
  if (v <= 0) return 0;
  if (v >= 1) return 255;
  const double e = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
  return static_cast<int>(Round(255 * e));
}

}  // namespace

const char* ColorVisionName(TColorVision Vision) {
  switch (Vision) {
    case cvNormal: return "normal vision";
    case cvProtanopia: return "protanopia";
    case cvDeuteranopia: return "deuteranopia";
    case cvTritanopia: return "tritanopia";
    case cvAchromatopsia: return "achromatopsia";
  }
  return "";
}

TColor SimulateColorVision(TColor Color, TColorVision Vision) {
  const double r = SRGBToLinear(GetRValue(Color));
  const double g = SRGBToLinear(GetGValue(Color));
  const double b = SRGBToLinear(GetBValue(Color));
  const TMatrix* m = nullptr;
  switch (Vision) {
    case cvNormal: return Color & 0xFFFFFF;
    case cvAchromatopsia: {
      const int y = Encode(0.2126 * r + 0.7152 * g + 0.0722 * b);
      return RGB(y, y, y);
    }
    case cvProtanopia: m = &kProtanopia; break;
    case cvDeuteranopia: m = &kDeuteranopia; break;
    case cvTritanopia: m = &kTritanopia; break;
  }
  // Only a Vision outside the enumeration arrives here without a matrix; its color passes through
  // as for cvNormal.
  if (!m) return Color & 0xFFFFFF;
  const TMatrix& k = *m;
  return RGB(Encode(k[0][0] * r + k[0][1] * g + k[0][2] * b), Encode(k[1][0] * r + k[1][1] * g + k[1][2] * b),
             Encode(k[2][0] * r + k[2][1] * g + k[2][2] * b));
}
