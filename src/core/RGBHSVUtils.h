#pragma once
// HSV on fixed scales: hue in degrees 0..360 (0 and 360 are the same hue),
// saturation and value 0..255. Color -> HSV is floating point and rounds half to
// even; HSV -> color is integer arithmetic.
//
// RGBToTriple, RGBToQuad and TripleToColor come from Scanlines.h.

#include "core/Color.h"
#include "core/Scanlines.h"

// R, G, B in 0..255. H in 0..360 (360 when the hue lies within half a degree
// below a full turn), S and V in 0..255.
void RGBToHSV(int R, int G, int B, int& H, int& S, int& V);

// H is wrapped once each way (above 360 minus 360, then below 0 plus 360); what is
// still outside 0..360 gives black. S and V are not clamped: keep them in 0..255.
// Channels are stored as bytes (modulo 256).
TRGBTriple HSVToTriple(int H, int S, int V);
TRGBQuad HSVToQuad(int H, int S, int V);
TColor HSVToColor(int H, int S, int V);

int GetHSVHue(TColor Color);
int GetHSVSat(TColor Color);
int GetHSVVal(TColor Color);
