#pragma once
// The "Hexa Picker" page: the honeycomb of cells with its intensity slider.

#include "app/PickerPage.h"

class TmbColorPreview;
class THexaColorPicker;

class THexaPickerPage : public TPickerPage {
  Q_OBJECT
 public:
  // Preview holds the current color; it outlives the page.
  explicit THexaPickerPage(TmbColorPreview& Preview, QWidget* Parent = nullptr);

  THexaColorPicker* HexaPicker = nullptr;

  void HexaPickerChange(QObject* Sender);

 protected:
  void ShowColor(TColor Color) override;
};
