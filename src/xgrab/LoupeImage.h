#pragma once
// The loupe as a picture of device pixels, for drawing without a toolkit: the squares of
// the screen pixels around the hot spot, a grid between them, the centre ringed in black
// or white, a frame, and the centre's "#RRGGBB" below in a small built-in digit font.
// Laid out as the Qt loupe lays out its own (squares of Zoom points, a one-point frame).

#include <cstdint>
#include <vector>

#include "core/Color.h"

struct TLoupeImage {
  int Width = 0;
  int Height = 0;
  std::vector<TColor> Pixels;  // row by row
  TColor At(int X, int Y) const { return Pixels[static_cast<std::size_t>(Y) * Width + X]; }
};

// What the loupe's text says: the hex of Shown (clNone: the centre pixel's own), and
// below it a band for NoteLines more lines (drawn by the window, in the server's font),
// kLoupeNoteLineHeight device pixels each.
struct TLoupeText {
  TColor Shown = clNone;
  int NoteLines = 0;
};
inline constexpr int kLoupeNoteLineHeight = 13;

// The loupe's measures in device pixels at Zoom points per screen pixel and Scale device
// pixels per point.
struct TLoupeMeasures {
  int Cell = 0;    // one screen pixel's square
  int Frame = 0;   // the frame around everything
  int Dot = 0;     // one dot of the text's font
  int GridLeft = 0, GridTop = 0;
  int Width = 0, Height = 0;
  int NoteTop = 0;  // the note's band, when there is one
};
TLoupeMeasures LoupeMeasures(int Zoom, double Scale, int NoteLines = 0);

// Pixels: kLoupeSpan x kLoupeSpan colors row by row, CLR_INVALID where the screen has no pixel.
TLoupeImage DrawLoupe(const std::vector<TColor>& Pixels, int Zoom, double Scale, const TLoupeText& Text = {});
