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
  form->SetShowHint(showScreenHint_);
  form->SetShowLoupe(showLoupe_);
  form->HintFormat = screenHintFormat_;
  screenForm_ = form.get();
  struct TClear {
    TScreenForm*& Form;
    ~TClear() { Form = nullptr; }
  } clear{screenForm_};
  form->ShowModal();
  screenForm_ = nullptr;
  if (OnGrabEnd) OnGrabEnd(this);
}

void TmbDeskPickerButton::PickHandler(QObject* Sender) {
  selectedColor_ = static_cast<TScreenForm*>(Sender)->SelColor;
  if (OnSelColorChange) OnSelColorChange(this);
}
