#pragma once
// The "Contrast" page: can the current color be read on a background, and if not,
// which nearest colors can? "Text" is the current color as shown on the background:
// below 100 % opacity it is composited over the background first (as a browser does),
// and the page says so. "Background" is the page's own color (white at first), set
// from the current color, swapped with it or grabbed from the screen. The page shows
// the WCAG 2 ratio with its pass levels, the APCA Lc with its usage level, the
// nearest passing opaque text colors for AA and AAA (a click makes one the current
// color, opaque), the lowest opacity at which the current color still passes, and a
// sample drawn as people with a color-vision deficiency see it.
// All numbers come from the core's ReportContrast.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "app/SettingsFile.h"
#include "core/Color.h"
#include "core/ContrastReport.h"

class TmbColorPreview;
class TmbDeskPickerButton;
class TContrastSample;

class TContrastPage : public QWidget, public TPageSettings {
  Q_OBJECT
 public:
  explicit TContrastPage(TmbColorPreview& ColorPreview, QWidget* Parent = nullptr);

  // Its keys in its section of the settings file.
  void ReadSettings(const TSettingsReader& Settings) override;
  void WriteSettings(TSettingsWriter& Settings) const override;

  // The background the text is judged on; a plain RGB color (the high byte is dropped).
  TColor Background() const { return background_; }
  void SetBackground(TColor Value);
  // What the page shows now, for the current color and the background.
  const TContrastReport& Report() const { return report_; }

  TmbColorPreview* TextSwatch = nullptr;
  TmbColorPreview* BackSwatch = nullptr;
  QPushButton* btnSetBackground = nullptr;
  QPushButton* btnSwap = nullptr;
  TmbDeskPickerButton* btnGrabBackground = nullptr;
  QLabel* lblRatio = nullptr;  // "4.54:1"
  QLabel* lblLc = nullptr;     // "63.1" (under "APCA Lc")
  QLabel* lblLcUse = nullptr;  // the APCA usage level reached
  // Pass or fail for AA normal, AA large, AAA normal, AAA large and non-text parts.
  QLabel* lblLevels[5] = {};
  TContrastSample* Sample = nullptr;
  QComboBox* cmbVision = nullptr;  // "Seen with:"
  QLabel* lblSeen = nullptr;       // ratio and Lc of the pair as seen
  // The nearest passing text colors: [0] AA, [1] AAA; each darker and lighter.
  TmbColorPreview* SuggestDarker[2] = {};
  TmbColorPreview* SuggestLighter[2] = {};
  QLabel* lblSuggestDarker[2] = {};
  QLabel* lblSuggestLighter[2] = {};
  // "Passes AA from 54 %, AAA from 65 %": the lowest opacity at which the current color,
  // opaque in itself, passes on the background ("never AAA", "AA only opaque").
  QLabel* lblPassOpacity = nullptr;
  QLabel* lblReduced = nullptr;  // shown when a suggestion had to give up chroma
  QLabel* lblOpacity = nullptr;  // "Text at 25 % opacity", below 100 % only; its hint the color shown

  // The current color or its opacity changed (the main window calls this from the
  // swatch's changes).
  void CurrentColorChange();
  void btnSetBackgroundClick(QObject* Sender);
  void btnSwapClick(QObject* Sender);
  void btnGrabBackgroundSelColorChange(QObject* Sender);
  void SuggestionMouseDown(QObject* Sender);
  void cmbVisionChange(QObject* Sender);

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void Recompute();
  void ShowReport();
  void ShowSuggestion(int Level, bool Darker, const TTextSuggestion& S);

  TmbColorPreview& colorPreview_;
  TColor background_ = clWhite;
  TColor grabStartBackground_ = clWhite;
  TContrastReport report_;
  bool stale_ = true;
};
