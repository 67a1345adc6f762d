#pragma once
// SLH composite: a saturation/luminance square on the left and a vertical hue slider
// along the right edge. The slider sets the square's hue; the square chooses the
// color. On a resize the slider keeps its 40-pixel width against the right edge and
// the full height; the square keeps (0, 8) with margins of 42 right and 8 below.
// The composite never holds the focus itself: it passes it to the hue slider.
//
// OnChange: twice for a hue change on the slider that changes the square's hue (the
// square reports first, then the slider), once when the square already had that hue,
// once per change the square reports.

#include "pickers/HColorPicker.h"
#include "pickers/HueSLComposite.h"

class TSLHColorPicker : public THueSLComposite {
  Q_OBJECT
 public:
  explicit TSLHColorPicker(QWidget* Parent = nullptr);

  // Writing the color sets the slider's hue from the color's HSL hue, then the
  // square from the color.
  void SetSelectedColor(TColor Value);
  void SetHue(int Value);

  // Handed to the hue slider: hint template, popup menu (not owned), cursor.
  QString HPickerHintFormat() const { return hHintFormat_; }
  void SetHPickerHintFormat(const QString& Value);
  QMenu* HPickerPopupMenu() const { return hPopup_; }
  void SetHPickerPopupMenu(QMenu* Value);
  TCursor HPickerCursor() const { return hCursor_; }
  void SetHPickerCursor(TCursor Value);

  THColorPicker* HPicker() const { return h_; }

 protected:
  void Resize() override;
  int HueControlHue() const override { return h_->Hue(); }

 private:
  void HPickerChange();
  void SLPickerChange();

  THColorPicker* h_;
  QString hHintFormat_;
  QPointer<QMenu> hPopup_;
  TCursor hCursor_ = crDefault;
};
