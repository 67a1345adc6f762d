#pragma once
// HSL ring: a hue ring filling the control with a saturation/luminance square in its
// hole. The ring chooses the hue of the square; the square chooses the color. Only
// the ring's hue counts; its own saturation has no effect here.
//
// Layout on every resize, D = Min(Width, Height): band D * 30 div 245, square of
// four bands at (band * 21 div 10, band * 21 div 10), centred in the hole.
//
// OnChange follows the children: twice for a hue change on the ring (the square
// reports its new hue first, then the ring), once for a ring selection that leaves
// the hue, once per change reported by the square.

#include "pickers/HRingPicker.h"
#include "pickers/HueSLComposite.h"

class THSLRingPicker : public THueSLComposite {
  Q_OBJECT
 public:
  explicit THSLRingPicker(QWidget* Parent = nullptr);

  // Writing the color sets the ring's hue from the color's HSL hue and the square
  // from the color.
  void SetSelectedColor(TColor Value);
  void SetHue(int Value);

  // Handed to the ring: hint template, popup menu (not owned), cursor.
  QString RingPickerHintFormat() const { return ringHintFormat_; }
  void SetRingPickerHintFormat(const QString& Value);
  QMenu* RingPickerPopupMenu() const { return ringPopup_; }
  void SetRingPickerPopupMenu(QMenu* Value);
  TCursor RingPickerCursor() const { return ringCursor_; }
  void SetRingPickerCursor(TCursor Value);

  THRingPicker* RingPicker() const { return ring_; }

  // The children's change handlers.
  void RingPickerChange(QObject* Sender);
  void SLPickerChange(QObject* Sender);

 protected:
  void Resize() override;
  int HueControlHue() const override { return ring_->Hue(); }

 private:
  THRingPicker* ring_;
  QString ringHintFormat_;
  QPointer<QMenu> ringPopup_;
  TCursor ringCursor_ = crDefault;
};
