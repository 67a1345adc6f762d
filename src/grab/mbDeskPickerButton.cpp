/*
 * Runs a screen grab when the button is pressed and passes its events on as the button's own.
 * Click wires a temporary TScreenForm, copies the settings and blocks in ShowModal. Meanwhile
 * PickHandler stores each reported color before raising OnSelColorChange.
 */
#include "grab/mbDeskPickerButton.h"

#include <memory>

#include "platform/Application.h"

TmbDeskPickerButton::TmbDeskPickerButton(QWidget* Parent)
    : QPushButton(Parent), screenHintFormat_(QStringLiteral("RGB(%r, %g, %b)\rHex: %h")) {
  connect(this, &QAbstractButton::clicked, this, [this] { RunHandler([this] { Click(); }); });
}

TmbDeskPickerButton::~TmbDeskPickerButton() = default;

void TmbDeskPickerButton::Click() {
  if (screenForm_) return;
  if (OnClick) OnClick(this);
  // The overlay belongs to no window: it is a desktop-wide top-level of its own.
  auto form = std::make_unique<TScreenForm>();
  form->OnPick = [this](QObject* Sender) { PickHandler(Sender); };
  form->OnPickKeyDown = [this](QObject*, int& Key, TShiftState Shift) {
    if (OnScreenKeyDown) OnScreenKeyDown(this, Key, Shift);
  };
  form->OnMouseWheelUp = [this](QObject*, TShiftState Shift, TPoint MousePos, bool& Handled) {
    if (OnSelMouseWheelUp) OnSelMouseWheelUp(this, Shift, MousePos, Handled);
  };
  form->OnMouseWheelDown = [this](QObject*, TShiftState Shift, TPoint MousePos, bool& Handled) {
    if (OnSelMouseWheelDown) OnSelMouseWheelDown(this, Shift, MousePos, Handled);
  };
  // OnClick has already run, so its handler can still change these settings for this grab.
  form->SetShowHint(showScreenHint_);
  form->SetShowLoupe(showLoupe_);
  form->SetRawColors(rawColors_);
  form->HintFormat = screenHintFormat_;
  screenForm_ = form.get();
  // Declared after form, so destroyed before it: even if ShowModal throws, screenForm_ is not left
  // pointing at a deleted window.
  struct TClear {
    TScreenForm*& Form;
    ~TClear() { Form = nullptr; }
  } clear{screenForm_};
  form->ShowModal();
  // Cleared before OnGrabEnd so that its handler can call Click again.
  screenForm_ = nullptr;
  if (OnGrabEnd) OnGrabEnd(this);
}

// clNone and CLR_INVALID pass through unconverted, so a handler can tell them from a picked color.
void TmbDeskPickerButton::PickHandler(QObject* Sender) {
  const auto* form = static_cast<TScreenForm*>(Sender);
  // Every page that grabs gets the color the display shows (its sRGB color).
  selectedColor_ = form->SelColor == clNone || form->SelColor == CLR_INVALID ? form->SelColor : form->SelValue.Color;
  selectedValue_ = form->SelValue;
  profileName_ = form->ProfileName;
  if (OnSelColorChange) OnSelColorChange(this);
}
