#pragma once
// Palettes made from one color in OKLCh, where equal steps look equal: harmonies
// (hue turned at the color's own lightness and chroma), a ramp of tints and shades
// (the 50..950 steps of a design system) and mixes between two colors. Every color
// that comes out is an sRGB color; one that had to be brought into sRGB says so.

#include <string>
#include <vector>

#include "core/Color.h"
#include "core/OkLab.h"

struct TSchemeColor {
  TColor Color = 0;        // the sRGB color shown
  TOkLch Lch;              // the color asked for, before the mapping into sRGB
  bool Moved = false;      // outside sRGB, brought in by the gamut mapping
  std::string Label;       // "500", "triadic 2", "mix 3"
};

// ---- Harmonies ----
enum THarmony {
  hmComplementary,       // +180
  hmAnalogous,           // -30, +30
  hmTriadic,             // +120, +240
  hmSplitComplementary,  // +150, +210
  hmTetradic,            // +60, +180, +240 (a rectangle)
  hmSquare,              // +90, +180, +270
};
constexpr int HarmonyCount = 6;
// "complementary", "analogous", "triadic", "split complementary", "tetradic", "square".
const char* HarmonyName(THarmony Kind);
// The base color first (label "<name> 1"), then its partners in the order above
// ("<name> 2", ...), each turned in OKLCh hue at the base's lightness and chroma and
// mapped into sRGB. A gray's partners are the gray itself.
std::vector<TSchemeColor> Harmony(TColor Base, THarmony Kind);

// ---- Ramp ----
struct TRampOptions {
  // Degrees the hue turns at the light end (the dark end turns the other way, by
  // the same amount); 0 keeps the hue.
  double HueShift = 0;
};
constexpr int RampSteps = 11;
// The step names 50, 100, 200 ... 900, 950.
int RampStepName(int Index);
// Index of the step the base takes: the one whose even lightness (97 % down to 20 %
// in ten equal steps) lies nearest the base's.
int RampBaseIndex(TColor Base);
// Eleven colors from light to dark. The base stands at its step exactly; the other
// lightnesses are spaced evenly from 97 % down to the base and from the base down to
// 20 % (beyond when the base lies beyond). Chroma eases from the base's toward the
// ends and is kept inside sRGB at each step's lightness and hue.
std::vector<TSchemeColor> Ramp(TColor Base, const TRampOptions& Options = {});

// ---- Mix ----
enum TMixSpace { msOkLab, msOkLch, msSrgb, msLinearSrgb };
constexpr int MixSpaceCount = 4;
const char* MixSpaceName(TMixSpace Space);  // "OKLab", "OKLCh", "sRGB", "linear sRGB"
// Steps colors from A to B, both ends included and exact (2..16; clamped). OKLCh
// turns the hue the shorter way round; a gray end takes the other end's hue.
std::vector<TSchemeColor> Mix(TColor A, TColor B, int Steps, TMixSpace Space);
