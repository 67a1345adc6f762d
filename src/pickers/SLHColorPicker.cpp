#include "pickers/SLHColorPicker.h"

#include "core/RGBHSLUtils.h"
#include "platform/PopupMenu.h"

namespace {

// Where the parts sit in the composite's designed 297 x 271; a resize keeps the
// slider's width and the square's margins.
constexpr int SliderWidth = 40;
constexpr int SquareTop = 8;
constexpr int SquareRightMargin = 42;
constexpr int SquareBottomMargin = 8;

}  // namespace

TSLHColorPicker::TSLHColorPicker(QWidget* Parent) : TCustomControl(Parent) {
  resize(297, 271);
  SetTabStop(true);

  h_ = new THColorPicker(this);
  h_->setGeometry(257, 0, SliderWidth, 271);
  h_->SetLayout(lyVertical);
  h_->SetArrowPlacement(spBoth);
  h_->SetNewArrowStyle(true);
  h_->OnChange = [this](QObject*) { HPickerChange(); };
  h_->OnMouseMove = [this](QObject*, TShiftState Shift, int X, int Y) { ChildMouseMove(Shift, X, Y); };

  sl_ = new TSLColorPicker(this);
  sl_->setGeometry(0, SquareTop, 255, 255);
  sl_->SetSelectedColor(clRed);
  sl_->OnChange = [this](QObject*) { SLPickerChange(); };
  sl_->OnMouseMove = [this](QObject*, TShiftState Shift, int X, int Y) { ChildMouseMove(Shift, X, Y); };

  // The parts keep their own hint templates until these are written.
  hHintFormat_ = QStringLiteral("Hue: %h");
  slHintFormat_ = QStringLiteral("S: %s L: %l\rHex: %hex");

  setFocusProxy(h_);
}

void TSLHColorPicker::SetSelectedColor(TColor Value) {
  selectedColor_ = Value;
  h_->SetHue(GetHSLHue(Value));
  sl_->SetSelectedColor(Value);
}

void TSLHColorPicker::SetHue(int Value) {
  hue_ = Value;
  sl_->SetHue(Value);
  h_->SetHue(Value);
}

void TSLHColorPicker::SetSaturation(int Value) {
  saturation_ = Value;
  sl_->SetSaturation(Value);
}

void TSLHColorPicker::SetLuminance(int Value) {
  luminance_ = Value;
  sl_->SetLuminance(Value);
}

void TSLHColorPicker::SetHPickerHintFormat(const QString& Value) {
  hHintFormat_ = Value;
  h_->SetHintFormat(Value);
}

void TSLHColorPicker::SetSLPickerHintFormat(const QString& Value) {
  slHintFormat_ = Value;
  sl_->SetHintFormat(Value);
}

void TSLHColorPicker::SetHPickerPopupMenu(QMenu* Value) {
  hPopup_ = Value;
  AttachPopupMenu(h_, Value);
}

void TSLHColorPicker::SetSLPickerPopupMenu(QMenu* Value) {
  slPopup_ = Value;
  AttachPopupMenu(sl_, Value);
}

void TSLHColorPicker::SetHPickerCursor(TCursor Value) {
  hCursor_ = Value;
  SetControlCursor(h_, Value);
}

void TSLHColorPicker::SetSLPickerCursor(TCursor Value) {
  slCursor_ = Value;
  SetControlCursor(sl_, Value);
}

void TSLHColorPicker::HPickerChange() {
  sl_->SetHue(h_->Hue());
  RefreshValues();
}

void TSLHColorPicker::SLPickerChange() {
  selectedColor_ = sl_->SelectedColor();
  RefreshValues();
}

void TSLHColorPicker::RefreshValues() {
  hue_ = h_->Hue();
  saturation_ = sl_->Saturation();
  luminance_ = sl_->Luminance();
  if (OnChange) OnChange(this);
}

void TSLHColorPicker::ChildMouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TSLHColorPicker::Resize() {
  TCustomControl::Resize();
  h_->setGeometry(Width() - SliderWidth, 0, SliderWidth, Height());
  sl_->setGeometry(0, SquareTop, Width() - SquareRightMargin, Height() - SquareTop - SquareBottomMargin);
}

void TSLHColorPicker::Paint() { PaintParentBack(Canvas()); }
