#pragma once
// The "HSL Ring" page: the hue ring around a saturation/luminance square, and the H,
// S and L number fields. Neither direction compares: an echo ends because the number
// fields notify only on a new text and the ring's setters only on a new value.

#include "app/PickerPage.h"
#include "app/SettingsFile.h"

class TmbColorPreview;
class THSLRingPicker;
class TSpinEdit;

class THSLRingPage : public TPickerPage, public TPageSettings {
  Q_OBJECT
 public:
  // Preview holds the current color; it outlives the page.
  explicit THSLRingPage(TmbColorPreview& Preview, QWidget* Parent = nullptr);

  // Its keys in its section of the settings file.
  void ReadSettings(const TSettingsReader& Settings) override;
  void WriteSettings(TSettingsWriter& Settings) const override;

  THSLRingPicker* HSLRing = nullptr;
  TSpinEdit* sedtHSLRingH = nullptr;  // 0..360
  TSpinEdit* sedtHSLRingS = nullptr;  // 0..255
  TSpinEdit* sedtHSLRingL = nullptr;  // 0..255

  void HSLRingChange(QObject* Sender);
  void sedtHSLRingSChange(QObject* Sender);
  void sedtHSLRingLChange(QObject* Sender);
  void sedtHSLRingHChange(QObject* Sender);

 protected:
  void ShowColor(TColor Color) override;
};
