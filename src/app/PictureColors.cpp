/*
 * Brings a loaded picture to sRGB and takes its main colors. SrgbPicture chooses between leaving
 * the channels alone, Qt's conversion and LittleCMS; PictureColors passes the pixels of such a
 * picture to ExtractPalette.
 */
#include "app/PictureColors.h"

#include <QColorSpace>
#include <QPainter>
#include <memory>

#include "app/PictureFileProfile.h"

QImage SrgbPicture(const QImage& Picture, const QByteArray& Profile, QString& Problem) {
  QImage rgba = Picture.convertToFormat(QImage::Format_RGBA8888);
  const QColorSpace space = Picture.colorSpace();
  if (Profile.isEmpty() || (space.isValid() && space == QColorSpace(QColorSpace::SRgb))) return rgba;
  if (space.isValid()) {  // a profile Qt reads converts the fastest through Qt
    // This only labels the pixels with their color space; the next call changes them.
    rgba.setColorSpace(space);
    rgba.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    return rgba;
  }
  // One Qt cannot use goes through LittleCMS, which takes opaque pixels: the
  // channels over white, the alpha put back after.
  const std::unique_ptr<TPictureProfile> profile = TPictureProfile::Read(Profile, Problem);
  if (!profile) return rgba;
  QImage opaque(Picture.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  {
    QPainter p(&opaque);
    p.drawImage(0, 0, Picture);
  }
  QImage shown = profile->ToSrgb(opaque).convertToFormat(QImage::Format_RGBA8888);
  // Alpha is the last of a pixel's four bytes, so pixel 2 has it at 2 * 4 + 3 = 11. The loop needs
  // ToSrgb to keep the picture's size, as rgba is read at the same positions.
  for (int y = 0; y < shown.height(); ++y) {
    const uchar* from = rgba.constScanLine(y);
    uchar* to = shown.scanLine(y);
    for (int x = 0; x < shown.width(); ++x) to[x * 4 + 3] = from[x * 4 + 3];
  }
  return shown;
}

std::vector<TExtractedColor> PictureColors(const QImage& Picture, int Count, const std::optional<QRect>& Rect) {
  const QImage rgba = Picture.format() == QImage::Format_RGBA8888 ? Picture : Picture.convertToFormat(QImage::Format_RGBA8888);
  // The buffer points into rgba, which must live until ExtractPalette returns.
  const TPixelBuffer pixels{rgba.constBits(), rgba.width(), rgba.height(), static_cast<std::ptrdiff_t>(rgba.bytesPerLine()), 4};
  std::optional<TPixelRect> rect;
  if (Rect) rect = TPixelRect{Rect->x(), Rect->y(), Rect->width(), Rect->height()};
  return ExtractPalette(pixels, Count, rect);
}
