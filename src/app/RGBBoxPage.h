#pragma once
// The "RGB Box" page: three RGB boxes (red, green or blue held fixed) stacked in one
// place, their three channel sliders stacked in another, the box type chooser, the
// "Web" switch and the R, G and B number fields. Only the pair of the chosen type is
// visible. The fixed channel of a box is always set through its slider; the two free
// channels go to the box directly. A box reports its color on every paint, so the
// echo of the number fields ends when the second report finds their texts unchanged;
// a report makes the box's color the current color only when the color is new to the
// page or the box was pressed, never for a page coming into view or a repaint.

#include "app/PickerPage.h"
#include "app/SettingsFile.h"

#include "core/Color.h"

class QCheckBox;
class QComboBox;
class TmbColorPreview;
class TRAxisColorPicker;
class TGAxisColorPicker;
class TBAxisColorPicker;
class TRColorPicker;
class TGColorPicker;
class TBColorPicker;
class TSpinEdit;

class TRGBBoxPage : public TPickerPage, public TPageSettings {
  Q_OBJECT
 public:
  // Preview holds the current color; it outlives the page.
  explicit TRGBBoxPage(TmbColorPreview& Preview, QWidget* Parent = nullptr);

  // Its keys in its section of the settings file.
  void ReadSettings(const TSettingsReader& Settings) override;
  void WriteSettings(TSettingsWriter& Settings) const override;

  TRAxisColorPicker* RBox = nullptr;
  TGAxisColorPicker* GBox = nullptr;
  TBAxisColorPicker* BBox = nullptr;
  TRColorPicker* RPicker = nullptr;
  TGColorPicker* GPicker = nullptr;
  TBColorPicker* BPicker = nullptr;
  // Items "Red", "Green", "Blue" (indexes 0..2); starts on "Red".
  QComboBox* cmbRGBBoxType = nullptr;
  QCheckBox* cbRGBBoxSafe = nullptr;  // "Web"
  TSpinEdit* sedtRGBBoxR = nullptr;   // 0..255
  TSpinEdit* sedtRGBBoxG = nullptr;
  TSpinEdit* sedtRGBBoxB = nullptr;

  void RBoxChange(QObject* Sender);
  void GBoxChange(QObject* Sender);
  void BBoxChange(QObject* Sender);
  void RPickerChange(QObject* Sender);
  void GPickerChange(QObject* Sender);
  void BPickerChange(QObject* Sender);
  void cmbRGBBoxTypeChange(QObject* Sender);
  // Click on "Web": web-safe colors on all six RGB controls, or on none.
  void k(QObject* Sender);
  void sedtRGBBoxRChange(QObject* Sender);
  void sedtRGBBoxGChange(QObject* Sender);
  void sedtRGBBoxBChange(QObject* Sender);

 protected:
  void ShowColor(TColor Color) override;
  void showEvent(QShowEvent* Event) override;

 private:
  // A box's report: its color becomes the current color when it is new or the
  // box was pressed; the number fields show its channels.
  void BoxChanged(int Box, TColor Color, int R, int G, int B);
  void TakeBoxColors();
  // Channel (0 red, 1 green, 2 blue) of the box Box (0 the red box, 1 green, 2 blue).
  void SetBoxChannel(int Box, int Channel, int Value);
  int BoxChannel(int Box, int Channel) const;
  void FieldChanged(int Channel, int Value);

  TColor boxColor_[3] = {};   // the color each box last reported or was given
  bool boxPressed_[3] = {};   // a press on the box since its last report

};
