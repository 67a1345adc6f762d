#pragma once
// The "OKLCH" page: picks by perceived lightness, chroma and hue. A chroma x
// lightness plane at the current hue (with the sRGB and Display P3 edges), sliders
// for the three channels, fields L (percent), C and H (degrees), and the oklch()
// text with what the color becomes on an sRGB screen when it lies outside sRGB.
// The page edits the current color's value: it shows the value's own OKLCh (a color
// beyond sRGB stays where it is, not at its sRGB color's place), and what the user
// sets here becomes the current value in OKLCh, so it copies exactly; the swatch shows
// its gamut-mapped sRGB color (CSS Color 4's mapping).
//
// The controls lay themselves out from the page's size (resizeEvent): the plane
// takes what the fields column and the sliders leave.

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/PickerPage.h"
#include "app/SettingsFile.h"
#include "core/OkLab.h"

class TOkLchPlanePicker;
class TOkLchSliderPicker;

class TOkLchPage : public TPickerPage, public TPageSettings {
  Q_OBJECT
 public:
  explicit TOkLchPage(TmbColorPreview& Preview, QWidget* Parent = nullptr);

  // Its keys in its section of the settings file.
  void ReadSettings(const TSettingsReader& Settings) override;
  void WriteSettings(TSettingsWriter& Settings) const override;

  TOkLchPlanePicker* Plane = nullptr;
  TOkLchSliderPicker* LSlider = nullptr;
  TOkLchSliderPicker* CSlider = nullptr;
  TOkLchSliderPicker* HSlider = nullptr;
  QDoubleSpinBox* sedtL = nullptr;  // 0..100 %, two decimals
  QDoubleSpinBox* sedtC = nullptr;  // 0..0.37, three decimals
  QDoubleSpinBox* sedtH = nullptr;  // 0..360 degrees, one decimal
  QLineEdit* edtText = nullptr;     // "oklch(62.80% 0.258 29.2)", read-only
  QPushButton* btnCopyText = nullptr;
  QPushButton* btnMaxChroma = nullptr;  // chroma to the sRGB edge at this lightness and hue
  QLabel* lblGamut = nullptr;      // "inside sRGB" / "outside sRGB, shown as #rrggbb"
  QLabel* lblLimits = nullptr;     // the edges at this lightness and hue
  QLabel* lblLegend = nullptr;

  // The page's values (lightness 0..1) and the color they give.
  TOkLch Lch() const;
  // Sets the page's values as a user would (the current color follows).
  void SetLch(const TOkLch& Lch);
  TColor Color() const { return GamutMapToColor(Lch()); }

  void PlaneChange(QObject* Sender);
  void SliderChange(QObject* Sender);
  void FieldChange(QObject* Sender);
  void btnCopyTextClick(QObject* Sender);
  void btnMaxChromaClick(QObject* Sender);

 protected:
  void ShowColor(TColor Color) override;
  void ShowValue(const TColorValue& Value) override;
  bool ShowsValues() const override { return true; }
  void resizeEvent(QResizeEvent* Event) override;

 private:
  // Puts Lch on every control but Source, then the texts; reports the color unless
  // following.
  void Show(const TOkLch& Lch, QObject* Source);
  void LayOut();

  bool showing_ = false;  // the page itself is writing the fields
};
