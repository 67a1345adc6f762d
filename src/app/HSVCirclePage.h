#pragma once
// The "HSV Circle" page: the HSV wheel, its value slider and the H, S and V number
// fields. The slider feeds the wheel's value; the V field goes through the slider.

#include "app/PickerPage.h"
#include "app/SettingsFile.h"

#include "core/Color.h"

class TmbColorPreview;
class THSVColorPicker;
class TVColorPicker;
class TSpinEdit;

class THSVCirclePage : public TPickerPage, public TPageSettings {
  Q_OBJECT
 public:
  // Preview holds the current color; it outlives the page.
  explicit THSVCirclePage(TmbColorPreview& Preview, QWidget* Parent = nullptr);

  // Its keys in its section of the settings file.
  void ReadSettings(const TSettingsReader& Settings) override;
  void WriteSettings(TSettingsWriter& Settings) const override;

  THSVColorPicker* HSVCircle = nullptr;
  TVColorPicker* VPicker = nullptr;
  TSpinEdit* sedtHSVCircleH = nullptr;  // 0..360
  TSpinEdit* sedtHSVCircleS = nullptr;  // 0..255
  TSpinEdit* sedtHSVCircleV = nullptr;  // 0..255

  void HSVCircleChange(QObject* Sender);
  void VPickerChange(QObject* Sender);
  void sedtHSVCircleHChange(QObject* Sender);
  void sedtHSVCircleSChange(QObject* Sender);
  void sedtHSVCircleVChange(QObject* Sender);

 protected:
  void ShowColor(TColor Color) override;

 private:
  TColor WheelColor() const;

};
