#pragma once
// A push button that grabs a color from the screen: pressing it turns the pointer into
// an eyedropper; every pointer move reports the pixel under it (OnSelColorChange,
// SelectedColor), releasing any mouse button (or pressing Enter or Space) takes that
// pixel, and Escape or any key with Alt or Ctrl held cancels, reporting clNone. The
// arrow keys move the pointer by a pixel; every key is passed on.

#include <QPushButton>
#include <QString>

#include "core/Color.h"
#include "grab/ScreenWin.h"

class TmbDeskPickerButton : public QPushButton {
  Q_OBJECT
 public:
  explicit TmbDeskPickerButton(QWidget* Parent = nullptr);
  ~TmbDeskPickerButton() override;

  // The color last reported by the grab (the sRGB color the display shows for the
  // pixel); clNone after a cancel.
  TColor SelectedColor() const { return selectedColor_; }
  // The color the display shows for it (ScreenWin.h), and the profile's description.
  const TColorValue& SelectedValue() const { return selectedValue_; }
  QString ProfileName() const { return profileName_; }
  // Whether pixels are taken as they are rather than through the display's profile.
  bool RawColors() const { return rawColors_; }
  void SetRawColors(bool Value) { rawColors_ = Value; }
  QString ScreenHintFormat() const { return screenHintFormat_; }
  void SetScreenHintFormat(const QString& Value) { screenHintFormat_ = Value; }
  bool ShowScreenHint() const { return showScreenHint_; }
  void SetShowScreenHint(bool Value) { showScreenHint_ = Value; }
  // Whether a loupe follows the pointer during the grab (see TScreenForm).
  bool ShowLoupe() const { return showLoupe_; }
  void SetShowLoupe(bool Value) { showLoupe_ = Value; }

  // Pressing the button: OnClick first, then the grab, which returns when it ends.
  // Calling it while a grab runs does nothing.
  void Click();
  // The overlay while a grab runs, else null.
  TScreenForm* ScreenForm() const { return screenForm_; }

  TNotifyEvent OnClick;
  // Raised each time SelectedColor is set: live while the pointer moves, once at the end.
  TNotifyEvent OnSelColorChange;
  // Raised once the grab has ended, taken (SelectedColor) or cancelled (clNone).
  TNotifyEvent OnGrabEnd;
  TKeyEvent OnScreenKeyDown;
  TMouseWheelUpDownEvent OnSelMouseWheelUp;
  TMouseWheelUpDownEvent OnSelMouseWheelDown;

 private:
  void PickHandler(QObject* Sender);

  TColor selectedColor_ = 0;
  TColorValue selectedValue_;
  QString profileName_;
  bool rawColors_ = false;
  QString screenHintFormat_;
  bool showScreenHint_ = false;
  bool showLoupe_ = false;
  TScreenForm* screenForm_ = nullptr;
};
