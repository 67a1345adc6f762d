#pragma once
// The dominant colors of a picture: k-means++ over the picture's colors in OKLab,
// where distance follows what the eye tells apart, so a palette taken from a photo
// holds its visibly different colors rather than many shades of its largest area.
//
// The same pixels give the same palette, bit for bit, on every run and machine: the
// clustering runs on integers and its random choices come from a fixed seed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Color.h"

// How many colors an extraction asks for.
constexpr int kMinExtractColors = 2;
constexpr int kMaxExtractColors = 32;
constexpr int kDefaultExtractColors = 8;

// Packed 8-bit pixels in memory order R, G, B (BytesPerPixel 3) or R, G, B, A
// (BytesPerPixel 4, alpha not premultiplied). Stride is the distance in bytes from
// one row to the next.
struct TPixelBuffer {
  const std::uint8_t* Bits = nullptr;
  int Width = 0;
  int Height = 0;
  std::ptrdiff_t Stride = 0;
  int BytesPerPixel = 4;
};

// A rectangle of the picture in pixels; the part outside the picture is ignored.
struct TPixelRect {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

struct TExtractedColor {
  TColor Color = clBlack;  // the cluster's OKLab centre in sRGB, clipped and rounded
  double Share = 0;        // the part of the counted pixels it covers, 0..1
};

// Up to Count (clamped to kMinExtractColors..kMaxExtractColors) colors of the picture,
// or of its part inside Rect, the largest share first (equal shares: the lower
// 0x00BBGGRR value first). Fully transparent pixels are not counted; other
// pixels count whole, whatever their alpha. A picture with fewer distinguishable
// colors gives fewer results; no two results have the same color and none is empty.
// Nothing counted (an empty rectangle, every pixel transparent) gives none.
//
// The colors are gathered first in a histogram of 6 bits per channel (each bin
// remembers the mean of the pixels in it), so the clustering works on at most
// 262,144 points. Pictures (or rectangles) up to 4,194,304 pixels count every pixel
// and their shares are exact; larger ones count a regular grid of every n-th pixel
// of every n-th row, n as small as keeps within that number (2 for 12 megapixels).
std::vector<TExtractedColor> ExtractPalette(const TPixelBuffer& Pixels, int Count,
                                            const std::optional<TPixelRect>& Rect = std::nullopt);
