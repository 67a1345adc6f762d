#pragma once
// HSL on integer scales whose tops are three process-wide settings, plus the
// small integer color-to-HSV routine the saturation/luminance square reads back with.
//
// Color -> HSL is the hexcone HSL (L is the mean of the largest and smallest
// channel). HSL -> color uses the six-sector formula with L as the value of the
// largest channel, so the two directions are not inverse to each other.

#include "core/Color.h"
#include "core/MathUtils.h"
#include "core/Scanlines.h"

// Tops of the HSL scales. They start at 239/240/240; constructing a
// saturation/luminance square, a hexagon picker or a color list sets them to
// 360/255/255 for the whole process, and nothing sets them back.
extern int HueRange;
extern int SatRange;
extern int LumRange;

// Saves the three scales and restores them on destruction; the second form also
// sets new scales for its lifetime. Tests use it so a changed scale never leaks.
class THSLScaleGuard {
 public:
  THSLScaleGuard() : FHue(HueRange), FSat(SatRange), FLum(LumRange) {}
  THSLScaleGuard(int Hue, int Sat, int Lum) : THSLScaleGuard() {
    HueRange = Hue;
    SatRange = Sat;
    LumRange = Lum;
  }
  ~THSLScaleGuard() {
    HueRange = FHue;
    SatRange = FSat;
    LumRange = FLum;
  }
  THSLScaleGuard(const THSLScaleGuard&) = delete;
  THSLScaleGuard& operator=(const THSLScaleGuard&) = delete;

 private:
  int FHue, FSat, FLum;
};

// H in 0..HueRange (HueRange itself occurs when the hue is within half a step
// below a full turn), S in 0..SatRange, L in 0..LumRange.
void ColorToHSL(TColor Color, int& H, int& S, int& L);
int GetHSLHue(TColor Color);
int GetHSLSat(TColor Color);
int GetHSLLum(TColor Color);

// H, S, L are clamped into their scales first; H = HueRange acts as 0. On the
// 360/255/255 scales the largest channel equals L.
TRGBTriple HSLToTriple(int H, int S, int L);
TRGBQuad HSLToQuad(int H, int S, int L);
// A row of 32-bit pixels for one hue and luminance, pixel s holding HSLToQuad(H, s, L):
// the saturation/luminance square's picture, built without a division per pixel.
void HSLRowToPixels(int H, int L, std::uint32_t* Row, int Count);

// Forces Value into [Min, Max] (Min checked first, so Max wins if the bounds cross).
void ClampInt(int& Value, int Min, int Max);

int TripleMax(const TRGBTriple& Triple);
int TripleMin(const TRGBTriple& Triple);

// Integer HSV: H in degrees 0..359, S and V in 0..255.
void TripleToHSV(const TRGBTriple& Triple, int& H, int& S, int& V);
