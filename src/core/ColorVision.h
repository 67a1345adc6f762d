#pragma once
// How a color looks to people with a color-vision deficiency: the full-severity
// (1.0) simulation matrices of Machado, Oliveira and Fernandes (2009) for the three
// dichromacies, applied to linear sRGB, and plain luminance for achromatopsia.

#include "core/Color.h"

enum TColorVision { cvNormal, cvProtanopia, cvDeuteranopia, cvTritanopia, cvAchromatopsia };
constexpr int ColorVisionCount = 5;

// "normal vision", "protanopia", ... in the order of the enumeration.
const char* ColorVisionName(TColorVision Vision);

// The color as seen with Vision: channels decoded to linear light, mixed by the
// deficiency's matrix (every row sums to 1, so grays stay as they are), clamped to
// 0..1, encoded and rounded. Achromatopsia gives the gray of equal WCAG luminance.
// cvNormal returns the color's three low bytes unchanged.
TColor SimulateColorVision(TColor Color, TColorVision Vision);
