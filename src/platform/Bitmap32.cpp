/*
 * Both overloads allocate opaque black pixels only when the size or ratio differs from the present
 * image; a matching call returns early and leaves the old pixels as they are.
 */
#include "platform/Bitmap32.h"

void TBitmap32::SetSize(int Width, int Height) {
  if (Width <= 0 || Height <= 0) {
    image_ = QImage();
    return;
  }
  // An equal-sized image left at ratio 2 is replaced too.
  if (image_.width() == Width && image_.height() == Height && image_.devicePixelRatio() == 1.0) return;
  image_ = QImage(Width, Height, QImage::Format_RGB32);
  image_.fill(0xFF000000u);
}

void TBitmap32::SetSize(int Width, int Height, double Ratio) {
  if (Ratio == 1.0 || Width <= 0 || Height <= 0) {
    SetSize(Width, Height);
    return;
  }
  if (image_.width() == Width && image_.height() == Height && image_.devicePixelRatio() == Ratio) return;
  image_ = QImage(Width, Height, QImage::Format_RGB32);
  image_.fill(0xFF000000u);
  image_.setDevicePixelRatio(Ratio);
}
