#include "pickers/HSLRingPicker.h"

#include "core/RGBHSLUtils.h"
#include "platform/PopupMenu.h"

THSLRingPicker::THSLRingPicker(QWidget* Parent) : THueSLComposite(Parent) {
  resize(245, 245);
  setAccessibleName(QStringLiteral("HSL ring"));

  ring_ = new THRingPicker(this);
  ring_->setGeometry(0, 0, Width(), Height());  // the ring always fills the composite
  ring_->SetSaturation(255);
  ring_->SetValue(255);
  ring_->SetHue(0);
  ring_->SetTwoToneHueLine(true);  // a gray line is lost on the band's grays and mid tones
  ring_->OnChange = [this](QObject* Sender) { RingPickerChange(Sender); };
  ring_->OnMouseMove = [this](QObject*, TShiftState Shift, int X, int Y) { ChildMouseMove(Shift, X, Y); };

  CreateSquare();
  sl_->setGeometry(63, 63, 120, 120);
  sl_->OnChange = [this](QObject* Sender) { SLPickerChange(Sender); };

  // The ring keeps its own hint template until this one is written.
  ringHintFormat_ = QStringLiteral("Hue: %h");

  // Focus given to the composite goes to the ring, so the arrow keys turn the hue.
  setFocusProxy(ring_);
}

void THSLRingPicker::SetSelectedColor(TColor Value) {
  selectedColor_ = Value;
  ring_->SetHue(GetHSLHue(Value, kPickerHSLScale));
  ring_->SetSaturation(255);
  ring_->SetValue(255);
  sl_->SetSelectedColor(Value);
}

void THSLRingPicker::SetHue(int Value) {
  hue_ = Value;
  ring_->SetHue(Value);
  sl_->SetHue(Value);
}

void THSLRingPicker::SetRingPickerHintFormat(const QString& Value) {
  ringHintFormat_ = Value;
  ring_->SetHintFormat(Value);
}

void THSLRingPicker::SetRingPickerPopupMenu(QMenu* Value) {
  ringPopup_ = Value;
  AttachPopupMenu(ring_, Value);
}

void THSLRingPicker::SetRingPickerCursor(TCursor Value) {
  ringCursor_ = Value;
  SetControlCursor(ring_, Value);
}

void THSLRingPicker::RingPickerChange(QObject*) { HueControlChanged(); }

void THSLRingPicker::SLPickerChange(QObject*) { SquareChanged(); }

void THSLRingPicker::Resize() {
  THueSLComposite::Resize();
  ring_->setGeometry(0, 0, Width(), Height());  // the ring always fills the composite
  const int D = std::min(Width(), Height());
  ring_->SetRadius(D * 30 / 245);
  const int offset = ring_->Radius() * 21 / 10;
  const int side = ring_->Radius() * 4;
  sl_->setGeometry(offset, offset, side, side);
}
