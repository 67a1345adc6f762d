/*
 * Keeps a picture as an RGB32 image and paints it unscaled over a fill of the control's color.
 */
#include "platform/Image.h"

TImage::TImage(QWidget* Parent) : TCustomControl(Parent) {
  SetColor(clBtnFace);
  setAccessibleName(QStringLiteral("Picture"));
}

void TImage::SetPicture(const QImage& Value) {
  picture_.Image() = Value.format() == QImage::Format_RGB32 ? Value : Value.convertToFormat(QImage::Format_RGB32);
  AdjustSize();
  Invalidate();
}

void TImage::SetAutoSize(bool Value) {
  if (autoSize_ == Value) return;
  autoSize_ = Value;
  // Turning AutoSize off leaves the control at its present size; turning it on fits it to the
  // picture at once.
  AdjustSize();
}

void TImage::AdjustSize() {
  if (autoSize_ && !picture_.Empty()) resize(picture_.Width(), picture_.Height());
}

void TImage::Paint() {
  TCanvas& c = Canvas();
  c.Brush.Color = Color();
  c.FillRect(ClientRect());
  if (!picture_.Empty()) c.Draw(0, 0, picture_.Image());
}
