/*
 * Shows the hue disc as a band with a line at the selected hue, which Left and Right turn.
 * ClipShape gives the band as a path and must match the row spans of ClipRow. Paint passes its
 * line drawing to PaintDisc as a callback.
 */
#include "pickers/HRingPicker.h"

#include <algorithm>
#include <cmath>

#include "platform/ContrastInk.h"
#include "platform/SysColors.h"

THRingPicker::THRingPicker(QWidget* Parent) : THSVDiscPicker(Parent) { setAccessibleName(QStringLiteral("Hue ring")); }

void THRingPicker::SetHueLineColor(TColor Value) { SetLook(hueLineColor_, Value); }

void THRingPicker::SetTwoToneHueLine(bool Value) { SetLook(twoToneHueLine_, Value); }

void THRingPicker::SetRadius(int Value) { SetLook(radius_, Value); }

QPainterPath THRingPicker::ClipShape() const {
  // The disc less the hole, as RingRowSpans cuts it.
  const int D = DiscSize();
  QPainterPath shape;
  if (D <= 0 || radius_ == 0) return shape;
  shape.addEllipse(QRectF(0, 0, D, D));
  // A radius_ above half the disc swaps the corners: D = 245 and 200 give 200 and 45, normalized
  // to a hole from 45 to 200.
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
    if (twoToneHueLine_) {
      // The band's color halfway across it, where the line is seen.
      const double t = -Hue() * M_PI / 180, along = r - std::min(radius_, DiscSize() - radius_) / 2.0;
      // With r = 122, D = 245 and radius_ = 30, along is 107; hue 90 samples 107 pixels above the
      // centre.
      const TColor band = GetColorAtPoint(r + int(std::lround(along * std::cos(t))), r + int(std::lround(along * std::sin(t))));
      const QColor ink = ContrastingInk(ToQColor(band == clNone ? HueLineColor() : band));
      // The wide line goes first, so the thin one leaves a pixel of it on either side.
      canvas.Pen.Color = FromQColor(ink == Qt::black ? QColor(Qt::white) : QColor(Qt::black));
      canvas.Pen.Width = 3;
      canvas.MoveTo(r, r);
      canvas.LineTo(end.X, end.Y);
      canvas.Pen.Width = 1;
      canvas.Pen.Color = FromQColor(ink);
    } else {
      canvas.Pen.Color = hueLineColor_;
    }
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
    // Silent only within this block, so DoChange below raises the single event.
    TSilentChange silent(*this);
    SetHue(hue);
  }
  DoChange();
  return true;
}
