/*
 * Joins a hue slider and a saturation/luminance square into one control. Both children report
 * through OnChange lambdas to the handlers inherited from the composite base, and writes to the
 * composite are passed down to both children.
 */
#include "pickers/SLHColorPicker.h"

#include "core/RGBHSLUtils.h"
#include "platform/PopupMenu.h"

namespace {

// Where the parts sit in the composite's designed 297 x 271; a resize keeps the
// slider's width and the square's margins.
constexpr int SliderWidth = 40;
// At the designed 297 x 271 these margins leave a square of 255 x 255, two pixels clear of the
// slider.
constexpr int SquareTop = 8;
constexpr int SquareRightMargin = 42;
constexpr int SquareBottomMargin = 8;

}  // namespace

TSLHColorPicker::TSLHColorPicker(QWidget* Parent) : THueSLComposite(Parent) {
  resize(297, 271);
  setAccessibleName(QStringLiteral("SLH box"));

  h_ = new THColorPicker(this);
  h_->setGeometry(257, 0, SliderWidth, 271);
  h_->SetLayout(lyVertical);
  h_->SetArrowPlacement(spBoth);
  h_->SetNewArrowStyle(true);
  h_->OnChange = [this](QObject*) { HPickerChange(); };
  h_->OnMouseMove = [this](QObject*, TShiftState Shift, int X, int Y) { ChildMouseMove(Shift, X, Y); };

  // Has to come before the lines below, which use sl_.
  CreateSquare();
  sl_->setGeometry(0, SquareTop, 255, 255);
  sl_->SetSelectedColor(clRed);
  sl_->OnChange = [this](QObject*) { SLPickerChange(); };

  // The slider keeps its own hint template until this one is written.
  hHintFormat_ = QStringLiteral("Hue: %h");

  setFocusProxy(h_);
}

void TSLHColorPicker::SetSelectedColor(TColor Value) {
  selectedColor_ = Value;
  h_->SetHue(GetHSLHue(Value, kPickerHSLScale));
  // Written last, so the square's own reading of the color replaces any hue that the slider's
  // change passed to it.
  sl_->SetSelectedColor(Value);
}

void TSLHColorPicker::SetHue(int Value) {
  hue_ = Value;
  // The square goes first, so it already holds the hue if the slider reports a change.
  sl_->SetHue(Value);
  h_->SetHue(Value);
}

void TSLHColorPicker::SetHPickerHintFormat(const QString& Value) {
  hHintFormat_ = Value;
  h_->SetHintFormat(Value);
}

void TSLHColorPicker::SetHPickerPopupMenu(QMenu* Value) {
  // Held in a QPointer, so the getter returns null once the menu has been destroyed.
  hPopup_ = Value;
  AttachPopupMenu(h_, Value);
}

void TSLHColorPicker::SetHPickerCursor(TCursor Value) {
  hCursor_ = Value;
  SetControlCursor(h_, Value);
}

void TSLHColorPicker::HPickerChange() { HueControlChanged(); }

void TSLHColorPicker::SLPickerChange() { SquareChanged(); }

void TSLHColorPicker::Resize() {
  THueSLComposite::Resize();
  // At 400 x 300 the slider starts at x 360 and the square becomes 358 x 284.
  h_->setGeometry(Width() - SliderWidth, 0, SliderWidth, Height());
  sl_->setGeometry(0, SquareTop, Width() - SquareRightMargin, Height() - SquareTop - SquareBottomMargin);
}
