#pragma once
// The "Web Colors" page: a grid of the 216 web-safe colors. Any mouse press on the
// grid makes the selected cell's color the current color (a left press selects the
// cell under the pointer first).

#include "app/PickerPage.h"

#include "platform/CustomControl.h"

class TmbColorPreview;
class TmbColorPalette;

class TWebColorsPage : public TPickerPage {
  Q_OBJECT
 public:
  // Preview holds the current color; it outlives the page.
  explicit TWebColorsPage(TmbColorPreview& Preview, QWidget* Parent = nullptr);

  TmbColorPalette* WebCols = nullptr;

  // Fills the grid with the web-safe colors as decimal color texts, white first.
  void AddWebColors();

  void WebColsMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

 protected:
  void ShowColor(TColor Color) override;
};
