/*
 * Pixel and ring drawing for colors the screen's gamut may not hold. One brightness test decides
 * both the ink that contrasts with a pixel and the direction in which a hatched pixel is shifted,
 * so hatching shows on dark and light colors alike.
 */
#include "pickers/OkLchPaint.h"

#include <QPainter>
#include <cmath>

#include "core/OkLchRaster.h"

namespace {

bool Light(std::uint32_t P) {
  // The weights add up to 1000, so the limit is a brightness of 140 out of 255: pure green gives
  // 149685 and is light, pure red 76245 and is dark.
  return 299 * ((P >> 16) & 0xFF) + 587 * ((P >> 8) & 0xFF) + 114 * (P & 0xFF) > 140000;
}

// A third of the way from P to black or white, whichever stands out.
std::uint32_t Shaded(std::uint32_t P) {
  const int to = Light(P) ? 0 : 255;
  std::uint32_t r = 0;
  for (int shift : {16, 8, 0}) {
    const int c = int((P >> shift) & 0xFF);
    r |= std::uint32_t(c + (to - c) * 35 / 100) << shift;
  }
  return r;
}

}  // namespace

void HatchOkLchRow(std::uint32_t* Row, const std::uint8_t* Gamuts, int Count, int Y, double Ratio,
                   std::uint32_t Beyond, bool BeyondIsBackground) {
  // Six logical pixels apart, one logical pixel wide, on device pixels at any scale.
  const int period = std::max(2, int(std::lround(6 * Ratio)));
  const int thick = std::max(1, int(std::lround(Ratio)));
  for (int x = 0; x < Count; ++x) {
    const std::uint8_t g = Gamuts[x];
    if (g == ogSrgb) continue;
    if (g == ogBeyond && BeyondIsBackground) {
      Row[x] = Beyond;
      continue;
    }
    const bool down = (x + Y) % period < thick;
    // x - Y goes negative below the diagonal, and so does its remainder; adding period keeps the
    // lines evenly spaced. With period 6, x 0 and Y 1 give 5, not -1.
    const bool up = g == ogBeyond && ((x - Y) % period + period) % period < thick;
    if (down || up) Row[x] = Shaded(Row[x]);
  }
}

std::uint32_t ContrastingPixel(std::uint32_t Pixel) { return Light(Pixel) ? 0x000000 : 0xFFFFFF; }

void DrawOkLchMarker(QPainter& P, double X, double Y, double R) {
  P.save();
  P.setRenderHint(QPainter::Antialiasing, true);
  P.setBrush(Qt::NoBrush);
  P.setPen(QPen(Qt::white, 3.0));
  P.drawEllipse(QPointF(X + 0.5, Y + 0.5), R, R);
  P.setPen(QPen(Qt::black, 1.2));
  P.drawEllipse(QPointF(X + 0.5, Y + 0.5), R, R);
  P.restore();
}
