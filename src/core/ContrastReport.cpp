/*
 * Gathers the contrast figures for one text and background pair, first for the composited color
 * and then for the same pair after the vision simulation.
 */
#include "core/ContrastReport.h"

#include "core/Contrast.h"

TContrastReport ReportContrast(TColor Text, TColor Background, TColorVision Vision, int Opacity) {
  TContrastReport r;
  // Both opacity searches need the opaque text color, so they must run before Text is overwritten
  // with its composite below.
  r.AAOpacity = LowestPassingOpacity(Text, Background, WCAGThreshold(wlAANormal));
  r.AAAOpacity = LowestPassingOpacity(Text, Background, WCAGThreshold(wlAAANormal));
  Text = CompositeOver(Text, Background, Opacity);
  r.Text = Text;
  r.Ratio = ContrastRatio(Text, Background);
  r.Lc = APCAContrast(Text, Background);
  r.AA = SuggestTextColors(Text, Background, WCAGThreshold(wlAANormal));
  r.AAA = SuggestTextColors(Text, Background, WCAGThreshold(wlAAANormal));
  r.SeenText = SimulateColorVision(Text, Vision);
  r.SeenBackground = SimulateColorVision(Background, Vision);
  r.SeenRatio = ContrastRatio(r.SeenText, r.SeenBackground);
  r.SeenLc = APCAContrast(r.SeenText, r.SeenBackground);
  return r;
}
