#pragma once
// The "SLH Box" page: the saturation/luminance square with its hue slider, and the
// S, L and H number fields. Both directions compare before they assign, so a change
// echoed back finds the value equal and stops.

#include "app/PickerPage.h"
#include "app/SettingsFile.h"

class TmbColorPreview;
class TSLHColorPicker;
class TSpinEdit;

class TSLHBoxPage : public TPickerPage, public TPageSettings {
  Q_OBJECT
 public:
  // Preview holds the current color; it outlives the page.
  explicit TSLHBoxPage(TmbColorPreview& Preview, QWidget* Parent = nullptr);

  // Its keys in its section of the settings file.
  void ReadSettings(const TSettingsReader& Settings) override;
  void WriteSettings(TSettingsWriter& Settings) const override;

  TSLHColorPicker* SLHBox = nullptr;
  TSpinEdit* sedtSLHBoxS = nullptr;  // 0..255
  TSpinEdit* sedtSLHBoxL = nullptr;  // 0..255
  TSpinEdit* sedtSLHBoxH = nullptr;  // 0..360

  void SLHBoxChange(QObject* Sender);
  void sedtSLHBoxSChange(QObject* Sender);
  void sedtSLHBoxLChange(QObject* Sender);
  void sedtSLHBoxHChange(QObject* Sender);

 protected:
  void ShowColor(TColor Color) override;
};
