#pragma once
// A square slice of the RGB cube: one channel fixed, the other two along the axes
// (0..255 left to right, 255..0 top to bottom). The red, green and blue boxes differ
// only in which channel goes where (TAxisTable); this class is all of their behaviour.
//
// Two things set these boxes apart from the other two-dimensional pickers:
//  - the selected color is read back from the pixel the control shows at the pointer
//    (the stretched 256 x 256 picture with the marker over it), and
//  - OnChange is raised by every paint, whatever caused it; the channel values are
//    brought in step with the selected color at that moment.
// Arrow keys step the marker from where it was last drawn (Ctrl: 10 pixels), so it never
// leaves the box; a Ctrl step repaints at once and so raises OnChange twice, first with
// the previous color.

#include "core/Color.h"
#include "pickers/mbColorPickerControl.h"
#include "platform/Bitmap32.h"

// Channel indices: 0 red, 1 green, 2 blue.
struct TAxisTable {
  int Fixed;       // the channel the box's own property fixes; 255 by default
  int Horizontal;  // channel growing from the left edge to the right
  int Vertical;    // channel growing from the bottom edge to the top
  const char* HintFormat;
};

class TRGBAxisColorPicker : public TmbColorPickerControl {
  Q_OBJECT
 public:
  // 0..255; a write clamps, stores and selects the color (RValue, GValue, BValue).
  int RValue() const { return value_[0]; }
  int GValue() const { return value_[1]; }
  int BValue() const { return value_[2]; }
  void SetRValue(int Value) { SetChannel(0, Value); }
  void SetGValue(int Value) { SetChannel(1, Value); }
  void SetBValue(int Value) { SetChannel(2, Value); }

  TColor GetSelectedColor() const override { return selected_; }
  // Snapped first while WebSafe is on; moves the marker and rebuilds the picture. Raises
  // no OnChange itself: the paint that follows does.
  void SetSelectedColor(TColor Value) override;
  // The color the control shows at the client point (never clNone).
  TColor GetColorAtPoint(int X, int Y) const override;
  void CreateBuffer() override;

  // Where the marker was last painted.
  int DrawnX() const { return drawnX_; }
  int DrawnY() const { return drawnY_; }

 protected:
  TRGBAxisColorPicker(const TAxisTable& Table, QWidget* Parent);

  void Resize() override;
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool HandleArrowKey(int Key, int Step) override;

  void UpdateMarker();
  void ClampMarker(int& X, int& Y) const;

 private:
  void SetChannel(int Channel, int Value);
  void SelectShownColor(int X, int Y);
  TColor PictureColor(int X, int Y) const;

  const TAxisTable& table_;
  TColor selected_;
  int value_[3] = {0, 0, 0};
  TBitmap32 buffer_;
  int drawnX_ = 0;
  int drawnY_ = 0;
  bool painted_ = false;
};
