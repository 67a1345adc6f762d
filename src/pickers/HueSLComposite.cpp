#include "pickers/HueSLComposite.h"

#include "platform/PopupMenu.h"

THueSLComposite::THueSLComposite(QWidget* Parent) : TCustomControl(Parent) { SetTabStop(true); }

void THueSLComposite::CreateSquare() {
  sl_ = new TSLColorPicker(this);
  sl_->OnMouseMove = [this](QObject*, TShiftState Shift, int X, int Y) { ChildMouseMove(Shift, X, Y); };
  // The square keeps its own hint template until this one is written.
  slHintFormat_ = QStringLiteral("S: %s L: %l\rHex: %hex");
}

void THueSLComposite::SetSaturation(int Value) {
  saturation_ = Value;
  sl_->SetSaturation(Value);
}

void THueSLComposite::SetLuminance(int Value) {
  luminance_ = Value;
  sl_->SetLuminance(Value);
}

void THueSLComposite::SetSLPickerHintFormat(const QString& Value) {
  slHintFormat_ = Value;
  sl_->SetHintFormat(Value);
}

void THueSLComposite::SetSLPickerPopupMenu(QMenu* Value) {
  slPopup_ = Value;
  AttachPopupMenu(sl_, Value);
}

void THueSLComposite::SetSLPickerCursor(TCursor Value) {
  slCursor_ = Value;
  SetControlCursor(sl_, Value);
}

void THueSLComposite::ChildMouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void THueSLComposite::HueControlChanged() {
  sl_->SetHue(HueControlHue());
  RefreshValues();
}

void THueSLComposite::SquareChanged() {
  selectedColor_ = sl_->SelectedColor();
  RefreshValues();
}

void THueSLComposite::RefreshValues() {
  hue_ = HueControlHue();
  saturation_ = sl_->Saturation();
  luminance_ = sl_->Luminance();
  if (OnChange) OnChange(this);
}

void THueSLComposite::Paint() { PaintParentBack(Canvas()); }
