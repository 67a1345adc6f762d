#pragma once
// Base of the slider pickers: a horizontal or vertical strip showing a gradient, with
// an indicator (one or two arrows, or an inverted rectangle) at the selected position.
//
// The base owns the geometry of the strip and the indicator, the paint order, mouse,
// keys, wheel, hint and bevel frame, and when OnChange is raised. A concrete slider
// supplies DoAction (what to do for each SliderAction), CurrentArrowPos (where its
// value stands, in pixels from the start of the usable range) and BuildHintText.
//
// OnChange comes from: the slider's own setters (while ChangeNotify is on and the
// value changed); the first paint after a mouse action (once per paint, however many
// mouse events came in between); every handled key and wheel notch, also at a bound.

#include <QString>

#include "core/Geometry.h"
#include "pickers/PickerTypes.h"
#include "pickers/mbPickerBase.h"
#include "platform/Edges.h"

class TmbTrackBarPicker : public TmbPickerBase {
  Q_OBJECT
 public:
  explicit TmbTrackBarPicker(QWidget* Parent = nullptr);

  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut Value) { SetLook(bevelInner_, Value); }
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut Value) { SetLook(bevelOuter_, Value); }
  // Frame thickness in pixels.
  TBevelWidth BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(TBevelWidth Value) { SetLook(bevelWidth_, Value); }
  // Anything but bsNone turns the bevel frame on.
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle Value) { SetLook(borderStyle_, Value); }
  // Step of one key press or wheel notch.
  int Increment() const { return increment_; }
  void SetIncrement(int Value) { increment_ = Value; }
  TTrackBarLayout Layout() const { return layout_; }
  void SetLayout(TTrackBarLayout Value);
  TSliderPlacement ArrowPlacement() const { return arrowPlacement_; }
  void SetArrowPlacement(TSliderPlacement Value) { SetLook(arrowPlacement_, Value); }
  // Seven-point rounded arrows in system colors instead of plain triangles.
  bool NewArrowStyle() const { return newArrowStyle_; }
  void SetNewArrowStyle(bool Value) { SetLook(newArrowStyle_, Value); }
  TSelIndicator SelectionIndicator() const { return selectionIndicator_; }
  void SetSelectionIndicator(TSelIndicator Value) { SetLook(selectionIndicator_, Value); }

  // Geometry, as of the last CalcStripRect (window creation and every paint).
  TRect StripRect() const { return stripRect_; }
  // Indicator position in pixels from the start of the usable range.
  int ArrowPos() const { return arrowPos_; }
  int EndMargin() const { return endMargin_; }
  int BandSize() const { return bandSize_; }
  int PosReserve() const { return posReserve_; }
  bool PendingChange() const { return pendingChange_; }

  // Recomputes EndMargin, BandSize, PosReserve and StripRect from the size and look.
  void CalcStripRect();
  // Control length: Width for horizontal, Height for vertical strips.
  int ControlLength() const { return layout_ == lyHorizontal ? Width() : Height(); }
  // The points of the arrows DrawIndicator draws at position P, in drawing order
  // (the after arrow before the before arrow); empty for siRect.
  std::vector<std::vector<TPoint>> ArrowPolygons(int P) const;
  // The inverted rectangle of siRect at position P.
  TRect IndicatorRect(int P) const;
  // Mouse coordinate along the strip to ArrowPos: C - EndMargin within 0..L-EndMargin-1.
  int MouseToArrowPos(int C) const;

  QAccessible::Role AccessibleRole() const override { return QAccessible::Slider; }

 protected:
  void CreateWnd() override;
  void Paint() override;
  void Resize() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool CNKeyDown(int& Key, TShiftState Shift) override;
  bool CMHintShow(THintInfo& HintInfo) override;
  void CMEnter() override;
  void CMExit() override;
  void WebSafeChanged() override;

  // For the concrete sliders.
  void DrawBevelFrame();
  virtual void DoAction(SliderAction Action) { Q_UNUSED(Action); }
  virtual int CurrentArrowPos() const { return 0; }
  virtual QString BuildHintText() const { return QString(); }

  void SetArrowPos(int Value) { arrowPos_ = Value; }
  void PaintBackground();
  void DrawIndicator(int P);

 private:
  void MouseAction(SliderAction Action, int X, int Y);
  void KeyOrWheelAction(SliderAction Action);

  TBevelCut bevelInner_ = bvNone;
  TBevelCut bevelOuter_ = bvNone;
  TBevelWidth bevelWidth_ = 1;
  TBorderStyle borderStyle_ = bsNone;
  int increment_ = 1;
  TTrackBarLayout layout_ = lyHorizontal;
  TSliderPlacement arrowPlacement_ = spAfter;
  bool newArrowStyle_ = false;
  TSelIndicator selectionIndicator_ = siArrows;

  int endMargin_ = 6;
  int bandSize_ = 10;
  bool pendingChange_ = false;
  int arrowPos_ = 0;
  TRect stripRect_;
  int posReserve_ = 7;
};
