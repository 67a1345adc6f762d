#pragma once
// What the two composites that pair a hue control with a saturation/luminance square
// share: the square and its hint, menu and cursor; the hue, saturation, luminance
// and color they hold; OnChange after every report of a part; the parts' mouse moves
// raised as the composite's own. The derived composite makes the hue control, then
// the square (so the square lies above it), and routes the hue control's reports to
// HueControlChanged.

#include <QMenu>
#include <QPointer>
#include <QString>

#include "pickers/SLColorPicker.h"
#include "platform/Cursors.h"
#include "platform/CustomControl.h"

class THueSLComposite : public TCustomControl {
  Q_OBJECT
 public:
  // The last color taken from the square or written (255, red, at first).
  TColor SelectedColor() const { return selectedColor_; }

  // A reader hears the composite's color; its parts say their own numbers.
  QAccessible::Role AccessibleRole() const override { return QAccessible::ColorChooser; }
  QString AccessibleValue() const override { return AccessibleColorText(selectedColor_); }

  // Stored as given; the parts clamp (hue 0..360, the others 0..255). Refreshed from
  // the parts whenever one of them reports a change.
  int Hue() const { return hue_; }
  int Saturation() const { return saturation_; }
  void SetSaturation(int Value);
  int Luminance() const { return luminance_; }
  void SetLuminance(int Value);

  // Handed to the square: hint template, popup menu (not owned), cursor.
  QString SLPickerHintFormat() const { return slHintFormat_; }
  void SetSLPickerHintFormat(const QString& Value);
  QMenu* SLPickerPopupMenu() const { return slPopup_; }
  void SetSLPickerPopupMenu(QMenu* Value);
  TCursor SLPickerCursor() const { return slCursor_; }
  void SetSLPickerCursor(TCursor Value);

  TSLColorPicker* SLPicker() const { return sl_; }

  // Raised after each change a part reports. OnMouseMove (inherited) is raised for
  // moves over either part, in that part's coordinates.
  TNotifyEvent OnChange;

 protected:
  explicit THueSLComposite(QWidget* Parent);

  // Makes the square and routes its mouse moves; called once the hue control exists.
  // The derived composite sets the square up, then routes its reports to SquareChanged.
  void CreateSquare();
  // Raises the composite's OnMouseMove for a move over a part.
  void ChildMouseMove(TShiftState Shift, int X, int Y);
  // The hue control's current hue.
  virtual int HueControlHue() const = 0;
  // The hue control reported: the square takes its hue, then the numbers refresh.
  void HueControlChanged();
  // The square reported: its color becomes the selected one, then the numbers refresh.
  void SquareChanged();

  void Paint() override;

  TSLColorPicker* sl_ = nullptr;
  // Draws the square's marker whole over the square's edge, where the square itself
  // can show only part of it; made with the square.
  QWidget* markerOverlay_ = nullptr;
  TColor selectedColor_ = clRed;
  int hue_ = 0;
  int saturation_ = 255;
  int luminance_ = 255;

 private:
  void RefreshValues();

  QString slHintFormat_;
  QPointer<QMenu> slPopup_;
  TCursor slCursor_ = crDefault;
};
