#pragma once
// The "CMYK Mixer" page: four ink amounts (cyan, magenta, yellow, black, each 0..255
// on a scroll bar) mixed by plain complement into CMYKPreview. "<---" splits the
// current color into the bars, "--->" or a press on the mixer's swatch makes the mix
// the current color, "Correct" moves the gray common to cyan, magenta and yellow
// into black. The bars are the mixer's only state.

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "app/SettingsFile.h"
#include "core/Color.h"
#include "platform/CustomControl.h"

class TmbColorPreview;

// Ink amounts, each 0..255.
struct TCMYKInks {
  int C = 0, M = 0, Y = 0, K = 0;
};

// R = max(0, 255 - C - K), likewise G with M and B with Y.
TColor MixInks(const TCMYKInks& Inks);
// Complements of the stored bytes, with the common part moved into K.
TCMYKInks SplitColor(TColor Color);
// Moves the gray common to C, M and Y into K, as far as K can take it.
TCMYKInks CorrectGray(const TCMYKInks& Inks);

class TCMYKMixerPage : public QWidget, public TPageSettings {
  Q_OBJECT
 public:
  explicit TCMYKMixerPage(TmbColorPreview& ColorPreview, QWidget* Parent = nullptr);

  // Its keys in its section of the settings file.
  void ReadSettings(const TSettingsReader& Settings) override;
  void WriteSettings(TSettingsWriter& Settings) const override;

  TmbColorPreview* CMYKPreview = nullptr;
  QLabel* lblC = nullptr;
  QLabel* lblM = nullptr;
  QLabel* lblY = nullptr;
  QLabel* lblK = nullptr;
  QPushButton* btnCorrect = nullptr;
  QPushButton* Button4 = nullptr;  // "<---"
  QPushButton* Button5 = nullptr;  // "--->"
  QScrollBar* scrC = nullptr;
  QScrollBar* scrM = nullptr;
  QScrollBar* scrY = nullptr;
  QScrollBar* scrK = nullptr;
  QWidget* Shape1 = nullptr;
  QWidget* Shape2 = nullptr;
  QWidget* Shape3 = nullptr;
  QWidget* Shape4 = nullptr;

  void scrCChange(QObject* Sender);
  void Button4Click(QObject* Sender);
  void Button5Click(QObject* Sender);
  void CMYKPreviewMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void btnCorrectClick(QObject* Sender);

  TCMYKInks Inks() const;

 private:
  void SetInks(const TCMYKInks& Inks);

  TmbColorPreview& colorPreview_;
};
