/*
 * Turns the shape rows into an ARGB image, then splits that into the one-bit shape and mask a
 * two-color QCursor takes.
 */
#include "grab/PickerCursor.h"

#include <QBitmap>

QImage PickerCursorImage() {
  QImage img(kPickerCursorSize, kPickerCursorSize, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int y = 0; y < kPickerCursorSize; ++y)
    for (int x = 0; x < kPickerCursorSize; ++x) {
      const TPickerCursorRow& row = kPickerCursorRows[y];
      // Bit x is column x, lowest bit leftmost: a Mask of 5 covers columns 0 and 2.
      if (row.Mask >> x & 1u) img.setPixel(x, y, row.Shape >> x & 1u ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  return img;
}

QCursor PickerCursor() {
  const QImage img = PickerCursorImage();
  // Two-color cursor: the bitmap's set bits are black, the mask's clear bits transparent.
  QImage bits(32, 32, QImage::Format_Mono);
  QImage mask(32, 32, QImage::Format_Mono);
  const QList<QRgb> table{qRgb(255, 255, 255), qRgb(0, 0, 0)};  // index 1 is color1
  bits.setColorTable(table);
  mask.setColorTable(table);
  bits.fill(0);
  mask.fill(0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QRgb px = img.pixel(x, y);
      // Skipped pixels stay 0 in both bitmaps; a shape bit set without its mask bit would mean
      // XOR, not transparent.
      if (qAlpha(px) < 128) continue;
      mask.setPixel(x, y, 1);
      if (qGray(px) < 128) bits.setPixel(x, y, 1);
    }
  return QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(mask), kPickerCursorHotSpot.x(),
                 kPickerCursorHotSpot.y());
}
