#pragma once
// The honeycomb picker: 127 hexagonal color cells, a row of 17 grays under them and a
// vertical intensity slider on the right that darkens the honeycomb's center towards
// black. The selected cell carries an inverted outline. SelectedColor may be any color,
// also one that no cell has (then no cell is marked), and every write of it raises
// OnChange, so a click raises it once at the press and again at the release.
//
// Mouse: a left-button drag stays with the area where it began (honeycomb, gray row or
// slider); the slider keeps tracking above and below its ends while the pointer stays
// within its width. Keys: Left/Right step through the cells in reading order and then
// the grays (Ctrl: white/black), Up/Down step the intensity (Ctrl: 100/0); the wheel
// steps the intensity. Hints show the color of the cell under the pointer, or the
// intensity over the slider.

#include <QImage>
#include <QString>

#include "core/Color.h"
#include "core/HexaLayout.h"
#include "platform/CustomControl.h"

// Marker of the intensity slider: an arrow beside the bar or an inverted frame round it.
enum TMarker { smArrow, smRect };

// Draws a cell of height Size centered on (X, Y) with the canvas's brush and pen.
void DrawCell(TCanvas& Canvas, int X, int Y, int Size);

class THexaColorPicker : public TCustomControl {
  Q_OBJECT
 public:
  explicit THexaColorPicker(QWidget* Parent = nullptr);
  ~THexaColorPicker() override;

  // Hint of a cell, with the color placeholders (%r, %hex, ...); a plain field.
  QString HintFormat() const { return hintFormat_; }
  void SetHintFormat(const QString& Value) { hintFormat_ = Value; }

  TColor SelectedColor() const { return selectedColor_; }
  // Marks the first cell (grays first) holding the color, or none; raises OnChange
  // even when the value is unchanged.
  void SetSelectedColor(TColor Value);

  // A reader hears the marked cell's color and the intensity.
  QAccessible::Role AccessibleRole() const override { return QAccessible::ColorChooser; }
  QString AccessibleValue() const override;

  // 0..100: how bright the honeycomb's center is. A write re-selects the marked cell at
  // the new intensity (clNone when none is marked) and raises OnIntensityChange.
  int Intensity() const;
  void SetIntensity(int Value);
  // Step of one key press or wheel notch on the intensity.
  int IntensityIncrement() const { return intensityIncrement_; }
  void SetIntensityIncrement(int Value) { intensityIncrement_ = Value; }

  bool SliderVisible() const { return sliderVisible_; }
  void SetSliderVisible(bool Value);
  TMarker SliderMarker() const { return sliderMarker_; }
  void SetSliderMarker(TMarker Value);
  // Seven-point arrow in white and the button-shadow color instead of a black triangle.
  bool NewArrowStyle() const { return newArrowStyle_; }
  void SetNewArrowStyle(bool Value);
  // First part of the slider's hint, followed by ": NN%".
  QString IntensityText() const { return intensityText_; }
  void SetIntensityText(const QString& Value) { intensityText_ = Value; }
  // Width of the slider's gray bar in pixels; a change resizes the control to fit.
  int SliderWidth() const { return sliderWidth_; }
  void SetSliderWidth(int Value);

  // The selected cell: i + 1 for honeycomb cell i, -(e + 1) for gray cell e, 0 for none.
  int SelIndex() const { return selIndex_; }
  // The selected cell as last marked: i for honeycomb cell i, -e for gray cell e.
  int NavIndex() const { return navIndex_; }
  const THexaLayout& Layout() const { return layout_; }

  // Radius R of the honeycomb (pixels); lays out and rebuilds everything.
  void SetHoneyRadius(int Value);
  // The radius the size rule gives for a client of W x H.
  int RadiusFor(int W, int H) const;

  TNotifyEvent OnChange;
  TNotifyEvent OnIntensityChange;

  // The control's size constraints: it is never smaller than this.
  static constexpr int MinWidth = 93;
  static constexpr int MinHeight = 85;

  QSize sizeHint() const override { return QSize(204, 206); }
  QSize minimumSizeHint() const override { return QSize(MinWidth, MinHeight); }

 protected:
  void CreateWnd() override;
  void Paint() override;
  void Resize() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool CNKeyDown(int& Key, TShiftState Shift) override;
  bool CMHintShow(THintInfo& HintInfo) override;

  void WMLButtonDown(TShiftState Shift, int X, int Y);
  void WMLButtonUp(TShiftState Shift, int X, int Y);
  void WMMouseMove(TShiftState Shift, int X, int Y);

 private:
  void LocateColor(TColor Color);
  void ReselectCell();
  void StepIntensity(bool Up);
  void SetIntensityLevel(float Level);
  void BuildCells();
  void EnsureCells();
  // Brings NavIndex up to the selection, as a paint of the cells does.
  void PaintCells();
  // Back: the background the cells stand on.
  void DrawCells(TCanvas& Canvas, TColor Back);
  void DrawScaledSlider(TCanvas& c, float Step);
  void DrawSelection(TCanvas& Canvas);
  void DrawSliderMarker(TCanvas& Canvas);
  void Relayout();

  int CurrentNumber() const;
  void SelectNumber(int Number);

  bool RouteSlider(int X, int Y);
  bool RouteGrayRow(int X, int Y);
  bool RouteHoneycomb(int X, int Y);
  void RouteMouse(int X, int Y);

  TRect SliderInvalidRect() const;
  void InvalidateRect(const TRect& R);

  void WheelUp(QObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
  void WheelDown(QObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);

  THexaLayout layout_;
  QString hintFormat_;
  TColor selectedColor_ = clBlack;
  int intensityIncrement_ = 1;
  bool sliderVisible_ = true;
  TMarker sliderMarker_ = smArrow;
  bool newArrowStyle_ = false;
  QString intensityText_;
  int sliderWidth_ = 12;

  int selIndex_ = 0;
  int navIndex_ = 0;
  bool cellFound_ = false;
  enum { daNone = 0, daHoneycomb = 1, daGrayRow = 2, daSlider = 3 };
  int dragArea_ = daNone;
  bool leftDown_ = false;
  TColor hoverColor_ = clNone;
  TPoint pointer_;

  // The cells, the gray row and the slider bar over the background, redrawn only when
  // the cells, the size or the background change; a paint adds the selection and marker.
  QImage picture_;
  bool pictureValid_ = false;
  TColor pictureBack_ = clNone;
};
