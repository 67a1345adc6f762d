#pragma once
// The root window of an X screen and how its server lays out a pixel: reading blocks of
// screen pixels and writing pictures in the server's own pixel format.

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

#include "core/Color.h"

struct TX11Root {
  xcb_connection_t* Conn = nullptr;
  xcb_window_t Root = 0;
  xcb_visualid_t Visual = 0;
  int Depth = 0;
  int Width = 0, Height = 0;
  int BitsPerPixel = 0;
  int ScanlinePad = 32;
  bool LsbFirst = true;
  std::uint32_t Masks[3] = {0, 0, 0};  // red, green, blue
};

// The screen number a display name asks for (":0.1" -> 1, ":0" -> 0).
int DisplayScreenNumber(const char* Display);

// Describes screen ScreenNumber of Conn; false when its pixels are not true color of
// 16, 24 or 32 bits, which this reader does not decode.
bool DescribeX11Root(xcb_connection_t* Conn, int ScreenNumber, TX11Root& R);

// The W x H block at (X, Y) in one request, row by row; points off the root window stay
// CLR_INVALID (the server would refuse the whole request for them).
std::vector<TColor> ReadX11Area(const TX11Root& R, int X, int Y, int W, int H);

// Bytes per row of a Width pixels wide image in the server's format.
int X11Stride(const TX11Root& R, int Width);
// Writes Color as one pixel in the server's format at Data.
void EncodeX11Pixel(const TX11Root& R, TColor Color, std::uint8_t* Data);
// Writes Count colors as a row of pixels in the server's format at Data.
void EncodeX11Row(const TX11Root& R, const TColor* Colors, int Count, std::uint8_t* Data);
