#include "platform/Bitmap32.h"

void TBitmap32::SetSize(int Width, int Height) {
  if (Width <= 0 || Height <= 0) {
    image_ = QImage();
    return;
  }
  if (image_.width() == Width && image_.height() == Height) return;
  image_ = QImage(Width, Height, QImage::Format_RGB32);
  image_.fill(0xFF000000u);
}
