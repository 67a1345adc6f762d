#pragma once
// Base of the two-dimensional pickers (square, wheel, ring, RGB boxes).
//
// TmbCustomPicker holds the selected-color contract, the tooltip showing the color
// under the pointer (HintFormat expanded with the hint placeholders), the marker style
// and the last pointer position. TmbColorPickerControl adds the protocol the concrete
// pickers follow:
//  - the picture buffer is built by CreateBuffer on window creation, on a web-safe
//    change and whenever the picker's fixed parameter changes (RebuildBuffer), never
//    on a plain paint;
//  - a left press inside the active area confines the pointer and selects (MouseSelect),
//    a drag with the left button and the left release select again, any press takes
//    the focus, any release frees the pointer;
//  - the arrow keys a picker takes (HandleArrowKey, step 10 with Ctrl, else 1) never
//    move the focus, and raise OnKeyDown once after the picker handled them.

#include <QString>

#include "core/Color.h"
#include "pickers/PickerTypes.h"
#include "pickers/mbPickerBase.h"

class TmbCustomPicker : public TmbPickerBase {
  Q_OBJECT
 public:
  // HintFormat starts as the seven-line template of every model (hex, RGB, HSL, HSV,
  // CMYK, L*a*b*, XYZ).
  explicit TmbCustomPicker(QWidget* Parent = nullptr);

  // The color the picker stands for; clNone in the base, which ignores writes.
  TColor SelectedColor() const { return GetSelectedColor(); }
  virtual TColor GetSelectedColor() const { return clNone; }
  virtual void SetSelectedColor(TColor Value) { Q_UNUSED(Value); }

  TMarkerStyle MarkerStyle() const { return markerStyle_; }
  // Repaints on a change only.
  void SetMarkerStyle(TMarkerStyle Value);

  // Last pointer position over the control (client pixels); 0, 0 after it left.
  int MouseX() const { return mouseX_; }
  int MouseY() const { return mouseY_; }
  // Selection marker position (client pixels) of the pickers that keep it here.
  int MarkerX() const { return markerX_; }
  int MarkerY() const { return markerY_; }

  // The color the picker would select at client point (X, Y); clNone where nothing
  // is selectable (no hint of its own there).
  virtual TColor GetColorAtPoint(int X, int Y) const;
  TColor GetColorUnderCursor() const { return GetColorAtPoint(mouseX_, mouseY_); }
  // Six upper-case hex digits of the color under the pointer.
  QString GetHexColorUnderCursor() const;

  // A reader hears the selected color; pickers with numbers of their own say those.
  QAccessible::Role AccessibleRole() const override { return QAccessible::ColorChooser; }
  QString AccessibleValue() const override { return AccessibleColorText(SelectedColor()); }

 protected:
  void CMEnter() override;
  void CMExit() override;
  void CMMouseLeave() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool CMHintShow(THintInfo& HintInfo) override;

  // Draws the marker of MarkerStyle at (X, Y) on Canvas(); Color is used by the cross
  // styles only (the others invert).
  void DrawMarker(int X, int Y, TColor Color);

  void SetMarkerPos(int X, int Y) {
    markerX_ = X;
    markerY_ = Y;
  }

  int markerX_ = 0;
  int markerY_ = 0;

 private:
  TMarkerStyle markerStyle_ = msCircle;
  int mouseX_ = 0;
  int mouseY_ = 0;
};

class TmbColorPickerControl : public TmbCustomPicker {
  Q_OBJECT
 public:
  explicit TmbColorPickerControl(QWidget* Parent = nullptr);

  // Fills the picture buffer from the current fixed parameter and WebSafe.
  virtual void CreateBuffer() {}

 protected:
  void CreateWnd() override;
  void WebSafeChanged() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool CNKeyDown(int& Key, TShiftState Shift) override;

  // For setters of the fixed parameter: rebuilds the buffer now if the window exists
  // (otherwise CreateWnd builds it before the first paint).
  void RebuildBuffer();

  // Where a press, drag or release selects; the client rectangle by default.
  virtual bool InActiveArea(int X, int Y) const { return ClientRect().Contains(X, Y); }
  // Pixels the pointer may leave the client rectangle by while a button is held.
  virtual int CursorClipGrow() const { return 0; }
  // Selection from a mouse press, drag or release at (X, Y) inside the active area.
  virtual void MouseSelect(int X, int Y) {
    Q_UNUSED(X);
    Q_UNUSED(Y);
  }
  // An arrow key (VK_LEFT ... VK_DOWN) with its step; return true for keys the picker
  // takes, whether or not anything moved.
  virtual bool HandleArrowKey(int Key, int Step) {
    Q_UNUSED(Key);
    Q_UNUSED(Step);
    return false;
  }

  // For pickers that report a mouse selection at the next paint: mark it here, and
  // call RaisePendingChange at the end of Paint (OnChange once per paint).
  void SetPendingChange() { pendingChange_ = true; }
  void RaisePendingChange();

 private:
  bool pendingChange_ = false;
};
