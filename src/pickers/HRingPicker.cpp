#include "pickers/HRingPicker.h"

THRingPicker::THRingPicker(QWidget* Parent) : THSVDiscPicker(Parent) { setAccessibleName(QStringLiteral("Hue ring")); }

void THRingPicker::SetHueLineColor(TColor Value) {
  if (hueLineColor_ == Value) return;
  hueLineColor_ = Value;
  Invalidate();
}

void THRingPicker::SetRadius(int Value) {
  if (radius_ == Value) return;
  radius_ = Value;
  Invalidate();
}

void THRingPicker::Paint() {
  PaintDisc([this] {
    TCanvas& canvas = Canvas();
    const int r = DiscRadius();
    const TPoint end = HueLineEnd(Hue(), r);
    canvas.Pen.Color = hueLineColor_;
    canvas.MoveTo(r, r);
    canvas.LineTo(end.X, end.Y);
  });
}

bool THRingPicker::HandleArrowKey(int Key, int Step) {
  int hue = Hue();
  switch (Key) {
    case VK_LEFT: hue = WrapHue(hue + Step); break;
    case VK_RIGHT: hue = WrapHue(hue - Step); break;
    default: return false;
  }
  {
    TSilentChange silent(*this);
    SetHue(hue);
  }
  DoChange();
  return true;
}
