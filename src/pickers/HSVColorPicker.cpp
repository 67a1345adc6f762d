/*
 * Shows the full hue and saturation disc with a marker on the selection. UpdateMarker derives the
 * marker's place from hue, saturation and disc radius, so it runs after window creation, after a
 * resize and from HueSaturationChanged. Paint lays the circle, the line and then the marker over
 * the disc.
 */
#include "pickers/HSVColorPicker.h"

#include "core/MathUtils.h"

THSVColorPicker::THSVColorPicker(QWidget* Parent) : THSVDiscPicker(Parent) {
  SetMarkerStyle(msCrossCirc);
  setAccessibleName(QStringLiteral("HSV wheel"));
}

void THSVColorPicker::UpdateMarker() {
  const TPoint p = HueSaturationPoint(Hue(), Saturation(), DiscRadius());
  SetMarkerPos(p.X, p.Y);
}

void THSVColorPicker::CreateWnd() {
  THSVDiscPicker::CreateWnd();
  UpdateMarker();
}

void THSVColorPicker::Resize() {
  THSVDiscPicker::Resize();
  UpdateMarker();
}

TRingRow THSVColorPicker::ClipRow(int Y) const {
  TRingRow row;
  // A full disc has no hole, so one span describes the row.
  row.Spans[0] = EllipseRowSpan(0, 0, DiscSize(), DiscSize(), Y);
  return row;
}

QPainterPath THSVColorPicker::ClipShape() const {
  QPainterPath shape;
  shape.addEllipse(QRectF(0, 0, DiscSize(), DiscSize()));
  return shape;
}

void THSVColorPicker::Paint() {
  PaintDisc([this] {
    TCanvas& canvas = Canvas();
    const int r = DiscRadius();
    // At 0 the circle would shrink to a point and at 255 it would lie on the rim.
    if (showSaturationCircle_ && Saturation() >= 1 && Saturation() <= 254) {
      canvas.Pen.Color = saturationCircleColor_;
      // A solid brush would fill the ellipse and cover the disc.
      canvas.Brush.Style = bsClear;
      const int a = MulDiv(r, Saturation(), 255);
      canvas.Ellipse(r - a, r - a, r + a, r + a);
      canvas.Brush.Style = bsSolid;
    }
    if (showHueLine_) {
      const TPoint end = HueLineEnd(Hue(), r);
      canvas.Pen.Color = hueLineColor_;
      canvas.MoveTo(r, r);
      canvas.LineTo(end.X, end.Y);
    }
    if (showSelectionCircle_) DrawMarker(MarkerX(), MarkerY(), Focused() ? clBlack : clGray);
  });
}

void THSVColorPicker::MouseSelect(int X, int Y) {
  // Puts the marker under the pointer first; a later HueSaturationChanged replaces that with the
  // computed point.
  SetMarkerPos(X, Y);
  THSVDiscPicker::MouseSelect(X, Y);
}

bool THSVColorPicker::HandleArrowKey(int Key, int Step) {
  {
    TSilentChange silent(*this);
    switch (Key) {
      case VK_LEFT: SetHue(WrapHue(Hue() + Step)); break;
      case VK_RIGHT: SetHue(WrapHue(Hue() - Step)); break;
      case VK_UP:
        // Steps are dropped, not clamped: 250 + 10 leaves 250.
        if (Saturation() + Step <= 255) SetSaturation(Saturation() + Step);
        break;
      case VK_DOWN:
        if (Saturation() - Step >= 0) SetSaturation(Saturation() - Step);
        break;
      // Returns before DoChange, so an unhandled key raises no event.
      default: return false;
    }
  }
  DoChange();
  return true;
}
