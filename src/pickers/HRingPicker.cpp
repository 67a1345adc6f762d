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

QPainterPath THRingPicker::ClipShape() const {
  // The disc less the hole, as RingRowSpans cuts it.
  const int D = DiscSize();
  QPainterPath shape;
  if (D <= 0 || radius_ == 0) return shape;
  shape.addEllipse(QRectF(0, 0, D, D));
  const QRectF hole = QRectF(QPointF(radius_, radius_), QPointF(D - radius_, D - radius_)).normalized();
  QPainterPath cut;
  cut.addEllipse(hole);
  return shape.subtracted(cut);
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
