#pragma once
// What the OKLCH plane and sliders draw alike: hatching over colors outside sRGB,
// and the black or white that stands out on a given pixel.

#include <cstdint>

class QPainter;

// Hatches the out-of-sRGB pixels of a picture row Y (device pixels) at the picture's
// device pixel Ratio: colors inside P3 only get light diagonal lines, colors beyond
// P3 become Beyond when BeyondIsBackground, else get crossed lines. Gamuts holds a
// TOkGamut per pixel.
void HatchOkLchRow(std::uint32_t* Row, const std::uint8_t* Gamuts, int Count, int Y, double Ratio,
                   std::uint32_t Beyond, bool BeyondIsBackground);

// 0x000000 on light pixels, 0xFFFFFF on dark ones.
std::uint32_t ContrastingPixel(std::uint32_t Pixel);

// A ring of radius R around (X, Y) (logical pixels) seen on every color: a dark ring
// between two light ones, drawn antialiased.
void DrawOkLchMarker(QPainter& P, double X, double Y, double R);
