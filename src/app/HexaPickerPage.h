#pragma once
// The "Hexa Picker" page: the honeycomb of cells with its intensity slider.

#include "app/PickerPage.h"
#include "app/SettingsFile.h"

class TmbColorPreview;
class THexaColorPicker;

class THexaPickerPage : public TPickerPage, public TPageSettings {
  Q_OBJECT
 public:
  // Preview holds the current color; it outlives the page.
  explicit THexaPickerPage(TmbColorPreview& Preview, QWidget* Parent = nullptr);

  // Its keys in its section of the settings file.
  void ReadSettings(const TSettingsReader& Settings) override;
  void WriteSettings(TSettingsWriter& Settings) const override;

  THexaColorPicker* HexaPicker = nullptr;

  void HexaPickerChange(QObject* Sender);

 protected:
  void ShowColor(TColor Color) override;
};
