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

#include <QMenu>
#include <QPointer>
#include <QString>

#include "pickers/HRingPicker.h"
#include "pickers/SLColorPicker.h"
#include "platform/Cursors.h"
#include "platform/CustomControl.h"

class THSLRingPicker : public TCustomControl {
  Q_OBJECT
 public:
  explicit THSLRingPicker(QWidget* Parent = nullptr);

  // The last color taken from the square (255, red, at first). Writing it sets the
  // ring's hue from the color's HSL hue and the square from the color.
  TColor SelectedColor() const { return selectedColor_; }
  void SetSelectedColor(TColor Value);

  // Stored as given; the children clamp (hue 0..360, the others 0..255). Refreshed
  // from the children whenever one of them reports a change.
  int Hue() const { return hue_; }
  void SetHue(int Value);
  int Saturation() const { return saturation_; }
  void SetSaturation(int Value);
  int Luminance() const { return luminance_; }
  void SetLuminance(int Value);

  // Handed to the children: hint templates, popup menus (not owned), cursors.
  QString RingPickerHintFormat() const { return ringHintFormat_; }
  void SetRingPickerHintFormat(const QString& Value);
  QString SLPickerHintFormat() const { return slHintFormat_; }
  void SetSLPickerHintFormat(const QString& Value);
  QMenu* RingPickerPopupMenu() const { return ringPopup_; }
  void SetRingPickerPopupMenu(QMenu* Value);
  QMenu* SLPickerPopupMenu() const { return slPopup_; }
  void SetSLPickerPopupMenu(QMenu* Value);
  TCursor RingPickerCursor() const { return ringCursor_; }
  void SetRingPickerCursor(TCursor Value);
  TCursor SLPickerCursor() const { return slCursor_; }
  void SetSLPickerCursor(TCursor Value);

  THRingPicker* RingPicker() const { return ring_; }
  TSLColorPicker* SLPicker() const { return sl_; }

  // Raised when a child reports a change (see above). OnMouseMove (inherited) is
  // raised for moves over either child, in that child's coordinates.
  TNotifyEvent OnChange;

  // The children's change handlers.
  void RingPickerChange(QObject* Sender);
  void SLPickerChange(QObject* Sender);

 protected:
  void Resize() override;
  void Paint() override;

 private:
  void UpdateValues();
  void ChildMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);

  THRingPicker* ring_;
  TSLColorPicker* sl_;
  TColor selectedColor_ = clRed;
  int hue_ = 0;
  int saturation_ = 255;
  int luminance_ = 255;
  QString ringHintFormat_;
  QString slHintFormat_;
  QPointer<QMenu> ringPopup_;
  QPointer<QMenu> slPopup_;
  TCursor ringCursor_ = crDefault;
  TCursor slCursor_ = crDefault;
};
