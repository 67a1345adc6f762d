#pragma once
// A 32-bit bitmap with row access: every pixel is 0x00RRGGBB (the TRGBQuad integer),
// stored in a QImage of Format_RGB32 so it can be drawn by Qt without conversion.

#include <QImage>
#include <cstdint>

#include "platform/Canvas.h"

class TBitmap32 {
 public:
  TBitmap32() = default;
  TBitmap32(int Width, int Height) { SetSize(Width, Height); }

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // Resizing keeps nothing of the old pixels; a non-positive side gives an empty bitmap.
  void SetSize(int Width, int Height);
  // A picture of device pixels for a paint at Ratio: Width x Height device pixels, drawn
  // over Width / Ratio x Height / Ratio logical ones.
  void SetSize(int Width, int Height, double Ratio);
  double Ratio() const { return image_.devicePixelRatio(); }
  bool Empty() const { return image_.isNull(); }

  // Row Y as 0x00RRGGBB pixels; the top byte is ignored when drawing.
  std::uint32_t* ScanLine(int Y) { return reinterpret_cast<std::uint32_t*>(image_.scanLine(Y)); }
  const std::uint32_t* ScanLine(int Y) const {
    return reinterpret_cast<const std::uint32_t*>(image_.constScanLine(Y));
  }

  TCanvas& Canvas() {
    canvas_.SetTarget(&image_);
    return canvas_;
  }
  const QImage& Image() const { return image_; }
  QImage& Image() { return image_; }

 private:
  QImage image_;
  TCanvas canvas_;
};
