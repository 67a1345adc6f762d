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

#include <QMenu>
#include <QPointer>
#include <QString>

#include "pickers/HColorPicker.h"
#include "pickers/SLColorPicker.h"
#include "platform/Cursors.h"
#include "platform/CustomControl.h"

class TSLHColorPicker : public TCustomControl {
  Q_OBJECT
 public:
  explicit TSLHColorPicker(QWidget* Parent = nullptr);

  // The last color taken from the square or written (255, red, at first). Writing it
  // sets the slider's hue from the color's HSL hue, then the square from the color.
  TColor SelectedColor() const { return selectedColor_; }
  void SetSelectedColor(TColor Value);

  // Stored as given; the parts clamp (hue 0..360, the others 0..255). Refreshed from
  // the parts whenever one of them reports a change.
  int Hue() const { return hue_; }
  void SetHue(int Value);
  int Saturation() const { return saturation_; }
  void SetSaturation(int Value);
  int Luminance() const { return luminance_; }
  void SetLuminance(int Value);

  // Handed to the parts: hint templates, popup menus (not owned), cursors.
  QString HPickerHintFormat() const { return hHintFormat_; }
  void SetHPickerHintFormat(const QString& Value);
  QString SLPickerHintFormat() const { return slHintFormat_; }
  void SetSLPickerHintFormat(const QString& Value);
  QMenu* HPickerPopupMenu() const { return hPopup_; }
  void SetHPickerPopupMenu(QMenu* Value);
  QMenu* SLPickerPopupMenu() const { return slPopup_; }
  void SetSLPickerPopupMenu(QMenu* Value);
  TCursor HPickerCursor() const { return hCursor_; }
  void SetHPickerCursor(TCursor Value);
  TCursor SLPickerCursor() const { return slCursor_; }
  void SetSLPickerCursor(TCursor Value);

  THColorPicker* HPicker() const { return h_; }
  TSLColorPicker* SLPicker() const { return sl_; }

  // Raised as described above. OnMouseMove (inherited) is raised for moves over
  // either part, in that part's coordinates.
  TNotifyEvent OnChange;

 protected:
  void Resize() override;
  void Paint() override;

 private:
  void HPickerChange();
  void SLPickerChange();
  void RefreshValues();
  void ChildMouseMove(TShiftState Shift, int X, int Y);

  THColorPicker* h_;
  TSLColorPicker* sl_;
  TColor selectedColor_ = clRed;
  int hue_ = 0;
  int saturation_ = 255;
  int luminance_ = 255;
  QString hHintFormat_;
  QString slHintFormat_;
  QPointer<QMenu> hPopup_;
  QPointer<QMenu> slPopup_;
  TCursor hCursor_ = crDefault;
  TCursor slCursor_ = crDefault;
};
