#pragma once
// HSV wheel: the whole HSV disc at a fixed Value, with a marker at the selected hue
// and saturation, a circle through the marker showing the saturation and a line
// from the centre showing the hue. The marker is black while the wheel has the focus
// and gray without it.
//
// Keys: Left turns the hue counter-clockwise, Right clockwise, Up raises the
// saturation and Down lowers it (10 with Ctrl, else 1; a saturation step that would
// leave 0..255 does nothing); each raises OnChange at once, moved or not.

#include "pickers/HSVDiscPicker.h"

class THSVColorPicker : public THSVDiscPicker {
  Q_OBJECT
 public:
  explicit THSVColorPicker(QWidget* Parent = nullptr);

  QString AccessibleValue() const override {
    return QStringLiteral("hue %1, saturation %2").arg(Hue()).arg(Saturation());
  }

  // Overlay colors and switches; each change repaints and raises nothing.
  TColor SaturationCircleColor() const { return saturationCircleColor_; }
  void SetSaturationCircleColor(TColor Value) { SetLook(saturationCircleColor_, Value); }
  TColor HueLineColor() const { return hueLineColor_; }
  void SetHueLineColor(TColor Value) { SetLook(hueLineColor_, Value); }
  bool ShowSaturationCircle() const { return showSaturationCircle_; }
  void SetShowSaturationCircle(bool Value) { SetLook(showSaturationCircle_, Value); }
  bool ShowHueLine() const { return showHueLine_; }
  void SetShowHueLine(bool Value) { SetLook(showHueLine_, Value); }
  // False hides the marker, whatever its style.
  bool ShowSelectionCircle() const { return showSelectionCircle_; }
  void SetShowSelectionCircle(bool Value) { SetLook(showSelectionCircle_, Value); }

  // Moves the marker to the point of Hue and Saturation.
  void UpdateMarker();

 protected:
  void CreateWnd() override;
  void Resize() override;
  void Paint() override;
  void MouseSelect(int X, int Y) override;
  bool HandleArrowKey(int Key, int Step) override;
  void HueSaturationChanged() override { UpdateMarker(); }
  TRingRow ClipRow(int Y) const override;
  QPainterPath ClipShape() const override;

 private:
  TColor saturationCircleColor_ = clSilver;
  TColor hueLineColor_ = clGray;
  bool showSaturationCircle_ = true;
  bool showHueLine_ = true;
  bool showSelectionCircle_ = true;
};
