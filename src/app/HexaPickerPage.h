#pragma once
// The "Hexa Picker" page: the honeycomb of cells with its intensity slider.

#include <QWidget>

class TmbColorPreview;
class THexaColorPicker;

class THexaPickerPage : public QWidget {
  Q_OBJECT
 public:
  // Preview holds the current color; it outlives the page.
  explicit THexaPickerPage(TmbColorPreview& Preview, QWidget* Parent = nullptr);

  THexaColorPicker* HexaPicker = nullptr;

  void HexaPickerChange(QObject* Sender);

 private:
  TmbColorPreview& preview_;
};
