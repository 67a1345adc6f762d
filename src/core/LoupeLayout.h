#pragma once
// The loupe's fixed numbers and where it goes beside the pointer. Sizes are in the
// units the caller places windows in (points in Qt, device pixels straight on X11).

#include "core/Color.h"
#include "core/Geometry.h"

// Screen pixels across (and down) the loupe; the centre one is under the hot spot.
inline constexpr int kLoupeSpan = 15;
// The zoom steps the mouse wheel moves through, and where a grab starts.
inline constexpr int kLoupeZooms[] = {4, 8, 12, 16, 24};
inline constexpr int kLoupeDefaultZoom = 8;
// Distance from the hot spot to the loupe's nearest edge.
inline constexpr int kLoupeOffset = 24;
// Below this zoom a grid would eat most of every square, and the centre's ring is thinner.
inline constexpr int kLoupeGridFromZoom = 8;

// The grid's lines: this gray over the squares at this opacity (0..255).
inline constexpr TColor kLoupeGridColor = RGB(128, 128, 128);
inline constexpr int kLoupeGridAlpha = 110;
// A square off the screen: this gray, hatched in the lighter one.
inline constexpr TColor kLoupeOffScreenColor = RGB(96, 96, 96);
inline constexpr TColor kLoupeHatchColor = RGB(160, 160, 160);

// The ring around the centre square: black around a light pixel, white around a dark
// one (and black where there is no pixel).
TColor LoupeRingColor(TColor Centre);

// The zoom step after Zoom (Steps > 0) or before it (Steps < 0); Zoom itself at the
// end of the steps.
int SteppedLoupeZoom(int Zoom, int Steps);

// Where a loupe of Width x Height goes for the hot spot at Pointer on a screen covering
// Screen: below and right of it, or mirrored over the pointer where that leaves the
// screen, kept on the screen; never over the pixels it shows. Returns its top-left.
TPoint PlaceLoupe(TPoint Pointer, int Width, int Height, const TRect& Screen, int Offset = kLoupeOffset);
