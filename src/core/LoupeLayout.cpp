/*
 * Chooses the loupe's ring color, zoom step and window position by plain calculation, with no
 * state.
 */
#include "core/LoupeLayout.h"

#include <algorithm>
#include <iterator>

#include "core/Contrast.h"

TColor LoupeRingColor(TColor Centre) {
  if (Centre == CLR_INVALID) return RGB(0, 0, 0);
  return RelativeLuminance(Centre) > 0.179 ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

// Only the sign of Steps counts. A zoom between steps goes to its neighbour: 10 becomes 12 or 8.
int SteppedLoupeZoom(int Zoom, int Steps) {
  if (Steps > 0) {
    const int* next = std::upper_bound(std::begin(kLoupeZooms), std::end(kLoupeZooms), Zoom);
    return next == std::end(kLoupeZooms) ? Zoom : *next;
  }
  if (Steps < 0) {
    const int* at = std::lower_bound(std::begin(kLoupeZooms), std::end(kLoupeZooms), Zoom);
    return at == std::begin(kLoupeZooms) ? Zoom : *(at - 1);
  }
  return Zoom;
}

TPoint PlaceLoupe(TPoint Pointer, int Width, int Height, const TRect& Screen, int Offset) {
  int x = Pointer.X + Offset;
  if (x + Width > Screen.Right) x = Pointer.X - Offset - Width;
  int y = Pointer.Y + Offset;
  if (y + Height > Screen.Bottom) y = Pointer.Y - Offset - Height;
  // The inner max keeps clamp's bounds in order when the loupe is wider than the screen; it then
  // starts at the left edge.
  x = std::clamp(x, Screen.Left, std::max(Screen.Left, Screen.Right - Width));
  y = std::clamp(y, Screen.Top, std::max(Screen.Top, Screen.Bottom - Height));
  return TPoint{x, y};
}
