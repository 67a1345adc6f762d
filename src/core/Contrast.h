#pragma once
// Readability of a text color on a background: the WCAG 2 contrast ratio with its
// pass levels, and the APCA lightness contrast Lc with its usage levels. Pure
// functions of the colors' three low bytes (system colors and markers are not
// resolved here).

#include <string>

#include "core/Color.h"

// Relative luminance as WCAG 2 defines it: sRGB channels linearised with the 0.04045
// threshold (the older 0.03928 gives the same value for every 8-bit channel), then
// 0.2126 R + 0.7152 G + 0.0722 B. 0 for black, 1 for white.
double RelativeLuminance(TColor Color);
// Linear light (0..1) of an 8-bit sRGB channel value (0..255), by the sRGB transfer
// function WCAG 2 uses.
double SRGBToLinear(int Channel);
// (lighter + 0.05) / (darker + 0.05) of two luminances in 0..1: 1 to 21.
double LuminanceRatio(double Y1, double Y2);
// The WCAG 2 contrast ratio of two colors, 1 to 21; the order does not matter.
double ContrastRatio(TColor A, TColor B);

// What a browser shows for Text at Opacity percent (clamped to 0..100) over an opaque
// Background: each 8-bit sRGB channel mixed as a * text + (1 - a) * background,
// rounded to nearest. #1e90ff at 25 % on white is #c7e3ff.
TColor CompositeOver(TColor Text, TColor Background, int Opacity);
// The lowest whole opacity percent (0..100) from which Text, composited over Background
// as CompositeOver does, reaches MinRatio at that opacity and at every higher one; -1
// when even the opaque text falls short. A mix does not always grow in contrast as
// the opacity rises (red over green dips before it climbs), so each percent counts.
int LowestPassingOpacity(TColor Text, TColor Background, double MinRatio);

// The WCAG 2 success criteria a contrast ratio is judged by.
enum TWCAGLevel { wlAANormal, wlAALarge, wlAAANormal, wlAAALarge, wlNonText };
constexpr int WCAGLevelCount = 5;
// The least ratio that passes: 4.5, 3, 7, 4.5, 3.
double WCAGThreshold(TWCAGLevel Level);
// Whether Ratio reaches the level's threshold, unrounded: 4.478 fails 4.5.
bool WCAGPasses(double Ratio, TWCAGLevel Level);
// "4.54:1": two decimals, rounded to nearest, except that a ratio just under a
// threshold is cut rather than shown as that threshold (4.4999 reads 4.49:1, never
// a failing 4.50:1).
std::string FormatRatio(double Ratio);

// APCA lightness contrast (the APCA-W3 0.0.98G-4g constants) of Text on Background,
// about -108 to 106: positive for dark text on a light background, negative for
// light text on dark, 0 where the difference is below what APCA counts.
double APCAContrast(TColor Text, TColor Background);
// The screen luminance APCA works on (simple 2.4 power, its own coefficients).
double APCALuminance(TColor Color);
// Lc from two APCA luminances in 0..1.1 (outside that range: 0).
double APCAContrastY(double TextY, double BackgroundY);

// The usage levels APCA publishes for |Lc|, highest first: 90 preferred body text,
// 75 body text, 60 large text, 45 headlines, 30 non-text, 15 the least visible.
struct TAPCALevel {
  int Lc;
  const char* Use;
};
constexpr TAPCALevel APCALevels[] = {{90, "preferred body text"}, {75, "body text"}, {60, "large text"},
                                     {45, "headlines"},           {30, "non-text"},  {15, "minimum"}};
// The highest level |Lc| reaches (compared unrounded), or null below Lc 15.
const TAPCALevel* APCALevelOf(double Lc);
