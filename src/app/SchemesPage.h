#pragma once
// The "Schemes" page: palettes made from the current color in OKLCh. Three sections:
// harmonies (a kind chosen), a ramp of eleven tints and shades (steps labelled 50 ... 950,
// the base's step marked, an optional hue shift toward the ends, named after an editable
// name that follows the base color's nearest color name) and a mix from the current color to a second one (2..16
// steps, in OKLab, OKLCh, sRGB or linear sRGB). A click on a swatch makes its color
// current (the page keeps its scheme); each section's menu keeps all its colors in
// the repository as one step, copies them as CSS custom properties or a Tailwind-style
// object, or exports them to a palette file. The math is the core's ColorSchemes.
//
// The page follows the current color while shown; its choices are kept in the
// settings file. The controls lay themselves out from the page's size.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <functional>
#include <vector>

#include "app/PickerPage.h"
#include "app/SettingsFile.h"
#include "core/ColorSchemes.h"
#include "swatches/mbColorList.h"

class TmbDeskPickerButton;

class TSchemesPage : public TPickerPage, public TPageSettings {
  Q_OBJECT
 public:
  enum TSection { ssHarmony, ssRamp, ssMix };

  // Its keys in its section of the settings file.
  void ReadSettings(const TSettingsReader& Settings) override;
  void WriteSettings(TSettingsWriter& Settings) const override;

  explicit TSchemesPage(TmbColorPreview& Preview, QWidget* Parent = nullptr);
  ~TSchemesPage() override;

  QComboBox* cmbHarmony = nullptr;
  QCheckBox* cbHueShift = nullptr;     // a 10 degree turn toward the ends of the ramp
  // The ramp's name in CSS and Tailwind: "dodger-blue" gives "--dodger-blue-500". Until
  // something is typed in, it follows the base color's nearest color name; typed in,
  // it stays until it is cleared.
  QLineEdit* edtRampName = nullptr;
  // The step names under the ramp's swatches; the base's step is bold and underlined.
  std::vector<QLabel*> RampLabels;
  TmbColorPreview* MixColor = nullptr;  // the second color of the mix
  QPushButton* btnMixFromCurrent = nullptr;
  TmbDeskPickerButton* btnMixGrab = nullptr;
  QPushButton* btnMixPaste = nullptr;
  QSpinBox* sedtMixSteps = nullptr;
  QComboBox* cmbMixSpace = nullptr;
  // One menu button per section: Keep all, Copy as CSS, Copy as Tailwind, Export...
  QPushButton* btnSection[3] = {};
  // Swatches of each section (only as many shown as the section has colors).
  std::vector<TmbColorPreview*> Swatches[3];

  // The color the schemes are made from, and what they are now.
  TColor Base() const { return base_; }
  void SetBase(TColor Color);
  const std::vector<TSchemeColor>& Colors(TSection Section) const { return colors_[Section]; }
  TColor SecondColor() const { return second_; }
  void SetSecondColor(TColor Color);

  // The names the colors take in the repository and in exported palettes: "#336699 500",
  // "#336699 triadic 2"; in CSS and Tailwind the ramp's names take RampName() instead.
  QString BaseName() const;
  // The ramp's name in CSS and Tailwind: the name typed in, else the base color's
  // nearest color name in lower case with dashes ("dodger-blue").
  QString RampName() const;
  // The name a user typed (empty when the ramp follows the base color's name).
  QString UserRampName() const { return userRampName_; }
  void SetUserRampName(const QString& Name);
  std::vector<TmbColor> NamedColors(TSection Section) const;
  // "--336699-triadic-1: #336699;" lines ("--steel-blue-500: ..." for the ramp), or a
  // Tailwind-style object.
  QString CssText(TSection Section, bool Tailwind) const;

  void KeepAll(TSection Section);
  void CopyCss(TSection Section, bool Tailwind);
  void Export(TSection Section);

  // Raised by Keep all with the colors to append to the repository as one step.
  std::function<void(const std::vector<TmbColor>&)> OnKeepColors;

 protected:
  void ShowColor(TColor Color) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void Recompute();
  void ShowSection(TSection Section);
  QString SectionName(TSection Section) const;
  void LayOut();
  void SwatchClick(QObject* Sender);

  TColor base_ = 0x996633;  // #336699
  TColor second_ = clWhite;
  std::vector<TSchemeColor> colors_[3];
  QLabel* captions_[3] = {};
  QString userRampName_;
};
