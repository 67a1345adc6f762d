#include "grab/PickerCursor.h"

#include <QBitmap>
#include <QPainter>
#include <QPolygonF>

QImage PickerCursorImage() {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Drawn lying along the x axis from the tip at the origin, then turned so the
  // dropper points down-left onto the hot spot.
  p.translate(kPickerCursorHotSpot.x() + 0.5, kPickerCursorHotSpot.y() + 0.5);
  p.rotate(-45);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({{0, 0}, {4, -2}, {14, -2}, {14, 2}, {4, 2}}));  // tip and glass
  p.setBrush(Qt::black);
  p.drawRect(QRectF(14, -4, 3, 8));   // collar
  p.drawRoundedRect(QRectF(17, -3, 8, 6), 3, 3);  // bulb
  p.resetTransform();
  p.setPen(Qt::black);
  p.drawPoint(kPickerCursorHotSpot);
  p.end();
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
      if (qAlpha(px) < 128) continue;
      mask.setPixel(x, y, 1);
      if (qGray(px) < 128) bits.setPixel(x, y, 1);
    }
  return QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(mask), kPickerCursorHotSpot.x(),
                 kPickerCursorHotSpot.y());
}
