/*
 * Renders widgets into images and masks off the alpha byte of single pixels.
 */
#include "support/WidgetTestUtils.h"

namespace testutil {

QImage Grab(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

std::uint32_t PixelAt(const QImage& img, int x, int y) { return img.pixel(x, y) & 0x00FFFFFFu; }

}  // namespace testutil
