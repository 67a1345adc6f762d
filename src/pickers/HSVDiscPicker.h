#pragma once
// What the hue ring and the HSV wheel share: the HSV disc inscribed in the control's
// top-left D x D square (D = Min(Width, Height)), hue around the centre (east 360,
// north 90, counter-clockwise), saturation from the centre (0) to the rim (255), at a
// fixed Value.
//
// The picture is rebuilt on window creation, resize, a Value change, a web-safe
// change and a paint at another device pixel ratio (it holds device pixels, and the
// disc's edge is antialiased against the background there); the per-pixel angles and distances are kept per size (TDiscGeometry), so a
// Value change only runs the color formula. Hue and Saturation only repaint.
//
// OnChange: from the value setters on a real change; a mouse selection raises it
// from the next paint (even when it changed nothing, that paint comes for another
// reason); SelectedColor raises it once.

#include <QPainterPath>

#include "core/DiscGeometry.h"
#include "pickers/mbColorPickerControl.h"
#include "platform/Bitmap32.h"

class THSVDiscPicker : public TmbColorPickerControl {
  Q_OBJECT
 public:
  explicit THSVDiscPicker(QWidget* Parent = nullptr);

  // Degrees 0..360; 0 and 360 are east.
  int Hue() const { return hue_; }
  void SetHue(int Value);
  // 0..255.
  int Saturation() const { return saturation_; }
  void SetSaturation(int Value);
  // 0..255; a change rebuilds the picture.
  int Value() const { return value_; }
  void SetValue(int Value);

  // clNone until a first mouse selection or write; from then on the color of Hue,
  // Saturation and Value (snapped while WebSafe). Writing sets Value, Hue and
  // Saturation from the color's HSV reading and raises OnChange once.
  TColor GetSelectedColor() const override;
  void SetSelectedColor(TColor Value) override;

  // The color a click at (X, Y) would select; clNone outside the disc.
  TColor GetColorAtPoint(int X, int Y) const override;

  // Fills the D x D picture: background outside the disc, the disc for Value.
  void CreateBuffer() override;
  // Hue from the angle and Saturation from the distance of (X, Y) to the centre,
  // without raising OnChange; marks a color as selected.
  void SelectFromPoint(int X, int Y);

  const TBitmap32& Buffer() const { return buffer_; }
  // Side of the disc's square and its radius.
  int DiscSize() const { return std::min(Width(), Height()); }
  int DiscRadius() const { return DiscSize() / 2; }

 protected:
  void Resize() override;
  bool InActiveArea(int X, int Y) const override { return InsideDisc(TPoint{X, Y}, DiscSize()); }
  // While a button is held the pointer may reach one pixel beyond the control.
  int CursorClipGrow() const override { return 1; }
  void MouseSelect(int X, int Y) override;

  // Called after Hue or Saturation changed, before the repaint and OnChange.
  virtual void HueSaturationChanged() {}
  // The columns of row Y where the picture and its overlays show.
  virtual TRingRow ClipRow(int Y) const = 0;
  // The same area as a shape in logical pixels (a pixel's centre is at +0.5), which
  // cuts the picture and the overlays at device pixel ratios other than 1.
  virtual QPainterPath ClipShape() const = 0;
  // Paints the background, then the picture, then Overlays (drawn on Canvas()), the
  // last two cut to ClipRow; ends with the OnChange a mouse selection left pending.
  template <class DrawOverlays>
  void PaintDisc(DrawOverlays&& Overlays) {
    BeginDiscPaint();
    Overlays();
    EndDiscPaint();
    RaisePendingChange();
  }

 private:
  void BeginDiscPaint();
  void EndDiscPaint();
  void EndScaledDiscPaint();

  int hue_ = 0;
  int saturation_ = 0;
  int value_ = 255;
  TColor selection_ = clNone;
  TDiscGeometry geometry_;
  TBitmap32 buffer_;
  QImage beneath_;  // the background under the clipped-away pixels during a paint
  QImage cover_;    // how much of each device pixel the clip shape covers
  QPainterPath coverShape_;
};
