#pragma once
// Helpers shared by widget tests: pixels of a widget as the user would see them.

#include <QImage>
#include <QWidget>
#include <cstdint>

namespace testutil {

// The widget rendered offscreen, as 0x00RRGGBB pixels.
QImage Grab(QWidget& w);
// One pixel of an image as 0x00RRGGBB.
std::uint32_t PixelAt(const QImage& img, int x, int y);

}  // namespace testutil
