#pragma once
// Hue ring: the HSV disc shown only in a band of Radius pixels along the rim, with a
// line from the centre marking the selected hue. The whole disc, hole included, is
// active: a click inside the hole still selects a hue (and a saturation). No marker.
//
// Keys: Left turns the hue counter-clockwise, Right clockwise (10 degrees with
// Ctrl, else 1), wrapping through 0/360; each raises OnChange at once.

#include "pickers/HSVDiscPicker.h"

class THRingPicker : public THSVDiscPicker {
  Q_OBJECT
 public:
  explicit THRingPicker(QWidget* Parent = nullptr);

  // A reader hears the hue in degrees, as of a dial.
  QAccessible::Role AccessibleRole() const override { return QAccessible::Dial; }
  QString AccessibleValue() const override { return QString::number(Hue()); }
  bool AccessibleRange(int& Value, int& Min, int& Max) const override {
    Value = Hue();
    Min = 0;
    Max = 360;
    return true;
  }

  // Color of the hue line; a change repaints.
  TColor HueLineColor() const { return hueLineColor_; }
  void SetHueLineColor(TColor Value);
  // Off (the default), the hue line is one pixel in HueLineColor. On, it is drawn in
  // black or white, whichever stands out on the band where it crosses, between two
  // lines of the other: seen on every hue. A change repaints.
  bool TwoToneHueLine() const { return twoToneHueLine_; }
  void SetTwoToneHueLine(bool Value);
  // Thickness of the painted band in pixels (not clamped): the hole is the ellipse in
  // (Radius, Radius)-(D - Radius, D - Radius), so the band is Min(Radius, D - Radius)
  // thick and 0 shows nothing but the background. A change repaints.
  int Radius() const { return radius_; }
  void SetRadius(int Value);

 protected:
  void Paint() override;
  bool HandleArrowKey(int Key, int Step) override;
  TRingRow ClipRow(int Y) const override { return RingRowSpans(DiscSize(), radius_, Y); }
  QPainterPath ClipShape() const override;

 private:
  TColor hueLineColor_ = clGray;
  bool twoToneHueLine_ = false;
  int radius_ = 30;
};
