#pragma once
// The selection markers of the two-dimensional pickers, drawn centred on (X, Y) in the
// canvas's pixels. None checks bounds: a marker near an edge is clipped by the canvas.
//  - Circle and square invert the pixels under their outline, so they show on any
//    color and drawing one twice restores the picture. Both lie in X-5..X+4, Y-5..Y+4.
//  - The cross is four solid 5 x 3 arms in Color around an empty 9 x 9 middle, centred
//    on (X-1, Y-1); the marked pixel and its neighbours stay visible.
//  - The cross-circle is two rings (diameters 10 and 8) in Color, broken by 2-pixel
//    gaps on the horizontal and vertical lines through the centre. It cuts those gaps
//    out of the canvas's clipping for the rest of the paint, so it must be drawn last.

#include "core/Color.h"
#include "platform/Canvas.h"

void DrawMarkerCircle(int X, int Y, TCanvas& Canvas);
void DrawMarkerSquare(int X, int Y, TCanvas& Canvas);
void DrawMarkerCross(int X, int Y, TCanvas& Canvas, TColor Color);
void DrawMarkerCrossCircle(int X, int Y, TCanvas& Canvas, TColor Color);
// The circle's shape and place (diameter 10, X-5..X+4) in black or white, whichever
// stands out on Under (the color beneath the marker), lined inside (diameter 8) with
// the other: unlike the inverted circle it shows on middle grays too.
void DrawMarkerTwoToneCircle(int X, int Y, TCanvas& Canvas, TColor Under);
