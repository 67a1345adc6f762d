#include "pickers/HSLRingPicker.h"

#include "core/RGBHSLUtils.h"
#include "platform/PopupMenu.h"

THSLRingPicker::THSLRingPicker(QWidget* Parent) : TCustomControl(Parent) {
  resize(245, 245);
  SetTabStop(true);

  ring_ = new THRingPicker(this);
  ring_->setGeometry(0, 0, Width(), Height());  // the ring always fills the composite
  ring_->SetSaturation(255);
  ring_->SetValue(255);
  ring_->SetHue(0);
  ring_->OnChange = [this](QObject* Sender) { RingPickerChange(Sender); };
  ring_->OnMouseMove = [this](QObject* Sender, TShiftState Shift, int X, int Y) { ChildMouseMove(Sender, Shift, X, Y); };

  sl_ = new TSLColorPicker(this);
  sl_->setGeometry(63, 63, 120, 120);
  sl_->OnChange = [this](QObject* Sender) { SLPickerChange(Sender); };
  sl_->OnMouseMove = [this](QObject* Sender, TShiftState Shift, int X, int Y) { ChildMouseMove(Sender, Shift, X, Y); };

  // The children keep their own hint templates until these are written.
  ringHintFormat_ = QStringLiteral("Hue: %h");
  slHintFormat_ = QStringLiteral("S: %s L: %l\rHex: %hex");

  // Focus given to the composite goes to the ring, so the arrow keys turn the hue.
  setFocusProxy(ring_);
}

void THSLRingPicker::SetSelectedColor(TColor Value) {
  selectedColor_ = Value;
  ring_->SetHue(GetHSLHue(Value));
  ring_->SetSaturation(255);
  ring_->SetValue(255);
  sl_->SetSelectedColor(Value);
}

void THSLRingPicker::SetHue(int Value) {
  hue_ = Value;
  ring_->SetHue(Value);
  sl_->SetHue(Value);
}

void THSLRingPicker::SetSaturation(int Value) {
  saturation_ = Value;
  sl_->SetSaturation(Value);
}

void THSLRingPicker::SetLuminance(int Value) {
  luminance_ = Value;
  sl_->SetLuminance(Value);
}

void THSLRingPicker::SetRingPickerHintFormat(const QString& Value) {
  ringHintFormat_ = Value;
  ring_->SetHintFormat(Value);
}

void THSLRingPicker::SetSLPickerHintFormat(const QString& Value) {
  slHintFormat_ = Value;
  sl_->SetHintFormat(Value);
}

void THSLRingPicker::SetRingPickerPopupMenu(QMenu* Value) {
  ringPopup_ = Value;
  AttachPopupMenu(ring_, Value);
}

void THSLRingPicker::SetSLPickerPopupMenu(QMenu* Value) {
  slPopup_ = Value;
  AttachPopupMenu(sl_, Value);
}

void THSLRingPicker::SetRingPickerCursor(TCursor Value) {
  ringCursor_ = Value;
  SetControlCursor(ring_, Value);
}

void THSLRingPicker::SetSLPickerCursor(TCursor Value) {
  slCursor_ = Value;
  SetControlCursor(sl_, Value);
}

void THSLRingPicker::RingPickerChange(QObject*) {
  sl_->SetHue(ring_->Hue());
  UpdateValues();
}

void THSLRingPicker::SLPickerChange(QObject*) {
  selectedColor_ = sl_->SelectedColor();
  UpdateValues();
}

void THSLRingPicker::UpdateValues() {
  hue_ = ring_->Hue();
  saturation_ = sl_->Saturation();
  luminance_ = sl_->Luminance();
  if (OnChange) OnChange(this);
}

void THSLRingPicker::ChildMouseMove(QObject*, TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void THSLRingPicker::Resize() {
  TCustomControl::Resize();
  ring_->setGeometry(0, 0, Width(), Height());  // the ring always fills the composite
  const int D = std::min(Width(), Height());
  ring_->SetRadius(D * 30 / 245);
  const int offset = ring_->Radius() * 21 / 10;
  const int side = ring_->Radius() * 4;
  sl_->setGeometry(offset, offset, side, side);
}

void THSLRingPicker::Paint() { PaintParentBack(Canvas()); }
