#pragma once
// An image control: shows a 32-bit bitmap unscaled at its top-left corner. With
// AutoSize (the default) the control takes the bitmap's size whenever the picture
// changes; an empty bitmap leaves the control's size as it is.

#include "platform/Bitmap32.h"
#include "platform/CustomControl.h"

class TImage : public TCustomControl {
  Q_OBJECT
 public:
  explicit TImage(QWidget* Parent = nullptr);

  QAccessible::Role AccessibleRole() const override { return QAccessible::Graphic; }

  const TBitmap32& Picture() const { return picture_; }
  // Takes Value as the shown picture (converted to 32 bits).
  void SetPicture(const QImage& Value);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool Value);

 protected:
  void Paint() override;

 private:
  void AdjustSize();

  TBitmap32 picture_;
  bool autoSize_ = true;
};
