#pragma once
// Everything the Contrast page shows for one pair of colors, computed in one go:
// the WCAG ratio, the APCA Lc, the nearest passing text colors for AA and AAA, and
// the pair as seen with a color-vision deficiency. A translucent text is first
// composited over the background: every figure is of the color people see.

#include "core/Color.h"
#include "core/ColorVision.h"
#include "core/ContrastSuggest.h"

struct TContrastReport {
  TColor Text = 0;   // the text as shown: composited over the background at its opacity
  double Ratio = 1;  // WCAG 2 contrast ratio of the real colors, 1..21
  double Lc = 0;     // APCA Lc of the text on the background
  TTextSuggestions AA;   // opaque text colors reaching 4.5:1
  TTextSuggestions AAA;  // opaque text colors reaching 7:1
  // The lowest opacity percent at which the opaque text color reaches 4.5:1 and 7:1 on
  // the background (LowestPassingOpacity), -1 where it never does.
  int AAOpacity = -1;
  int AAAOpacity = -1;
  TColor SeenText = 0;        // the text as seen with the chosen vision
  TColor SeenBackground = 0;  // the background likewise
  double SeenRatio = 1;       // WCAG ratio of the seen pair
  double SeenLc = 0;          // APCA Lc of the seen pair
};

// Opacity in percent (0..100) of Text over the opaque Background.
TContrastReport ReportContrast(TColor Text, TColor Background, TColorVision Vision, int Opacity = 100);
