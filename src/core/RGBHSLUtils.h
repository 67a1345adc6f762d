#pragma once
// HSL on integer scales (THSLScale), plus the
// small integer color-to-HSV routine the saturation/luminance square reads back with.
//
// Color -> HSL is the hexcone HSL (L is the mean of the largest and smallest
// channel). HSL -> color uses the six-sector formula with L as the value of the
// largest channel, so the two directions are not inverse to each other.

#include "core/Color.h"
#include "core/MathUtils.h"
#include "core/Scanlines.h"

// The tops of the three HSL scales.
struct THSLScale {
  int Hue;
  int Sat;
  int Lum;
};

// The scales the pickers and the color list work on: hue in degrees, saturation and
// luminance in bytes. They pass it to the routines below themselves.
inline constexpr THSLScale kPickerHSLScale{360, 255, 255};

// The process-wide scales, which the palette sort and the hint texts read. They start
// at 239/240/240; constructing a saturation/luminance square, a hexagon picker or a
// color list sets them to kPickerHSLScale for the whole process (SetHSLScale), and
// nothing sets them back: which scale a sort or a hint sees depends on which of those
// controls the program has built, so this stays process state rather than a parameter.
extern int HueRange;
extern int SatRange;
extern int LumRange;
THSLScale CurrentHSLScale();
void SetHSLScale(const THSLScale& Scale);

// Saves the three scales and restores them on destruction; the second form also
// sets new scales for its lifetime. Tests use it so a changed scale never leaks.
class THSLScaleGuard {
 public:
  THSLScaleGuard() : saved_(CurrentHSLScale()) {}
  THSLScaleGuard(int Hue, int Sat, int Lum) : THSLScaleGuard() { SetHSLScale(THSLScale{Hue, Sat, Lum}); }
  ~THSLScaleGuard() { SetHSLScale(saved_); }
  THSLScaleGuard(const THSLScaleGuard&) = delete;
  THSLScaleGuard& operator=(const THSLScaleGuard&) = delete;

 private:
  THSLScale saved_;
};

// Each routine works on Scale, by default the process-wide scales in force at the call.
// H in 0..Scale.Hue (Scale.Hue itself occurs when the hue is within half a step
// below a full turn), S in 0..Scale.Sat, L in 0..Scale.Lum.
void ColorToHSL(TColor Color, int& H, int& S, int& L, const THSLScale& Scale = CurrentHSLScale());
int GetHSLHue(TColor Color, const THSLScale& Scale = CurrentHSLScale());
int GetHSLSat(TColor Color, const THSLScale& Scale = CurrentHSLScale());
int GetHSLLum(TColor Color, const THSLScale& Scale = CurrentHSLScale());

// H, S, L are clamped into their scales first; H = Scale.Hue acts as 0. On the
// 360/255/255 scales the largest channel equals L.
TRGBTriple HSLToTriple(int H, int S, int L, const THSLScale& Scale = CurrentHSLScale());
TRGBQuad HSLToQuad(int H, int S, int L, const THSLScale& Scale = CurrentHSLScale());
// A row of 32-bit pixels for one hue and luminance, pixel s holding HSLToQuad(H, s, L):
// the saturation/luminance square's picture, built without a division per pixel.
void HSLRowToPixels(int H, int L, std::uint32_t* Row, int Count, const THSLScale& Scale = CurrentHSLScale());

// Forces Value into [Min, Max] (Min checked first, so Max wins if the bounds cross).
void ClampInt(int& Value, int Min, int Max);

int TripleMax(const TRGBTriple& Triple);
int TripleMin(const TRGBTriple& Triple);

// Integer HSV: H in degrees 0..359, S and V in 0..255.
void TripleToHSV(const TRGBTriple& Triple, int& H, int& S, int& V);
