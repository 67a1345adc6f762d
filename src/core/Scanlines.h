#pragma once
// Pixel records of bitmap rows. Memory order is blue, green, red (, reserved);
// a TRGBQuad read as a little-endian integer is the 32-bit pixel 0x00RRGGBB,
// i.e. red and blue swapped against TColor.

#include <cstdint>

#include "core/Color.h"

struct TRGBTriple {
  std::uint8_t rgbtBlue = 0;
  std::uint8_t rgbtGreen = 0;
  std::uint8_t rgbtRed = 0;
};

struct TRGBQuad {
  std::uint8_t rgbBlue = 0;
  std::uint8_t rgbGreen = 0;
  std::uint8_t rgbRed = 0;
  std::uint8_t rgbReserved = 0;

  // The pixel value of a 32-bit row: 0x00RRGGBB.
  constexpr std::uint32_t AsInteger() const {
    return (std::uint32_t(rgbReserved) << 24) | (std::uint32_t(rgbRed) << 16) | (std::uint32_t(rgbGreen) << 8) |
           rgbBlue;
  }
};

static_assert(sizeof(TRGBTriple) == 3, "a triple is three bytes of a 24-bit row");
static_assert(sizeof(TRGBQuad) == 4, "a quad is one pixel of a 32-bit row");

// Arguments are reduced to their low byte.
TRGBTriple RGBToTriple(int R, int G, int B);
TRGBQuad RGBToQuad(int R, int G, int B);
TRGBQuad ColorToQuad(TColor Color);
TColor TripleToColor(const TRGBTriple& Triple);

// The 32-bit pixel of a color, without building the record: 0x00RRGGBB.
constexpr std::uint32_t ColorToPixel(TColor c) {
  return (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | std::uint32_t(GetBValue(c));
}
// The color of a 32-bit pixel (its top byte is ignored).
constexpr TColor PixelToColor(std::uint32_t p) {
  return RGB(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
}
