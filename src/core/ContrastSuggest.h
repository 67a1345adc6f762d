#pragma once
// The nearest text colors that reach a contrast ratio on a background: the text's
// hue and chroma in CIE L*a*b* (LCh) are kept and only L* moves, once darker and
// once lighter. Where the sRGB gamut has no color of that chroma at the L* needed,
// the chroma drops as far as it must, and the result is the color actually reached.

#include "core/Color.h"

struct TTextSuggestion {
  bool Found = false;          // false: no color in this direction reaches the ratio
  TColor Color = clNone;       // the 8-bit color reached (the text itself if it passes)
  double Ratio = 0;            // its WCAG contrast ratio on the background
  bool ChromaReduced = false;  // the gamut forced a chroma below the text's
};

struct TTextSuggestions {
  TTextSuggestion Darker;
  TTextSuggestion Lighter;
};

// For each direction: if the text already reaches MinRatio on that side of the
// background, the text itself; else a bisection on L* finds where the unrounded
// color reaches MinRatio exactly, and L* then steps on (by 0.05) to the first 8-bit
// color that passes. Not found when even the end of the path (L* 0 or 100) fails.
// Deterministic; only the three low bytes of both colors count.
TTextSuggestions SuggestTextColors(TColor Text, TColor Background, double MinRatio);
