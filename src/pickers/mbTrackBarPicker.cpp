/*
 * Runs a strip slider on behalf of a subclass that holds the value: pointer, key, wheel, layout
 * and resize events become SliderAction codes handed to DoAction, and Paint asks CurrentArrowPos
 * where the indicator belongs. CalcStripRect turns size and look into the margins that painting,
 * mouse mapping and indicator shapes read, so Paint runs it first. Mouse input only marks a
 * pending change, and the next Paint raises OnChange for it after drawing; keys and the wheel
 * silence the setters and raise it at once.
 */
#include "pickers/mbTrackBarPicker.h"

#include <QWidget>
#include <algorithm>

#include "platform/Chrome.h"

namespace {

constexpr TColor kUnfocusedArrow = 0x808080;

}  // namespace

TmbTrackBarPicker::TmbTrackBarPicker(QWidget* Parent) : TmbPickerBase(Parent) {
  resize(267, 22);
  // Equals what CalcStripRect gives for the default look (margin 6, band 10, arrow after the
  // strip), so StripRect holds usable numbers before the window is created: 6, 0, 261, 12.
  stripRect_ = TRect{6, 0, Width() - 6, Height() - 10};
  // The control's own wheel handlers; a form that assigns its own replaces them.
  OnMouseWheelUp = [this](QObject*, TShiftState, TPoint, bool& Handled) {
    Handled = true;
    KeyOrWheelAction(saWheelUp);
  };
  OnMouseWheelDown = [this](QObject*, TShiftState, TPoint, bool& Handled) {
    Handled = true;
    KeyOrWheelAction(saWheelDown);
  };
}

void TmbTrackBarPicker::SetLayout(TTrackBarLayout Value) {
  if (layout_ == Value) return;
  layout_ = Value;
  DoAction(saRebuild);
  Invalidate();
}

void TmbTrackBarPicker::WebSafeChanged() {
  DoAction(saRebuild);
  Invalidate();
}

void TmbTrackBarPicker::CalcStripRect() {
  int e = 0;
  if (selectionIndicator_ == siRect) {
    endMargin_ = 4;
    bandSize_ = 5;
    posReserve_ = 3;
  } else {
    posReserve_ = 7;
    if (newArrowStyle_) {
      endMargin_ = 8;
      bandSize_ = 9;
      // Two extra pixels beside the band: each side with a rounded arrow takes 9 + 2 = 11 pixels
      // from the strip.
      e = 2;
    } else {
      endMargin_ = 6;
      bandSize_ = 10;
    }
  }
  const int S = endMargin_, B = bandSize_, W = Width(), H = Height();
  if (selectionIndicator_ == siRect) {
    // The far end is W - 2*S + 1, one pixel short of the near margin's mirror.
    stripRect_ = layout_ == lyHorizontal ? TRect{4, 5, W - 7, H - 5} : TRect{5, 4, W - 5, H - 7};
    return;
  }
  // A placement that is neither spAfter nor spBefore reserves room on both sides, matching the two
  // arrows ArrowPolygons then returns.
  const int before = arrowPlacement_ == spAfter ? 0 : B + e;
  const int after = arrowPlacement_ == spBefore ? 0 : B + e;
  stripRect_ = layout_ == lyHorizontal ? TRect{S, before, W - S, H - after} : TRect{before, S, W - after, H - S};
}

void TmbTrackBarPicker::CreateWnd() {
  TmbPickerBase::CreateWnd();
  CalcStripRect();
}

void TmbTrackBarPicker::PaintBackground() { PaintParentBack(Canvas()); }

void TmbTrackBarPicker::Paint() {
  CalcStripRect();
  PaintBackground();
  // The indicator always shows the stored value, never the raw pointer position.
  arrowPos_ = CurrentArrowPos();
  DoAction(saPaint);
  if (borderStyle_ != bsNone) DrawBevelFrame();
  DrawIndicator(arrowPos_);
  if (pendingChange_) {
    // Cleared before the call, so a handler that causes another paint does not raise OnChange
    // again for the same mouse action.
    pendingChange_ = false;
    DoChange();
  }
}

void TmbTrackBarPicker::DrawBevelFrame() {
  if (borderStyle_ == bsNone || bevelWidth_ == 0) return;
  const unsigned edges = BevelEdges(bevelInner_, bevelOuter_);
  // Draws bevelWidth_ + 1 nested rings from the inside out, the last one lying a pixel outside the
  // strip. With a width of 2 the insets are 1, 0 and -1.
  TRect r = stripRect_.Inset(bevelWidth_ - 1);
  for (int i = 0; i <= bevelWidth_; ++i) {
    DrawEdge(Canvas(), r, edges, BF_RECT);
    r = r.Inset(-1);
  }
}

std::vector<std::vector<TPoint>> TmbTrackBarPicker::ArrowPolygons(int P) const {
  std::vector<std::vector<TPoint>> arrows;
  if (selectionIndicator_ == siRect) return arrows;
  const int S = endMargin_, W = Width(), H = Height();
  std::vector<TPoint> before, after;
  if (layout_ == lyHorizontal) {
    // The tip is held between the end margins, whatever P the subclass reports, so an arrow is not
    // drawn off the end of the control.
    const int x = std::max(S, std::min(P + S, W - S));
    if (newArrowStyle_) {
      before = {{x, S}, {x + 4, S - 4}, {x + 4, S - 6}, {x + 3, S - 7}, {x - 3, S - 7}, {x - 4, S - 6}, {x - 4, S - 4}};
      after = {{x, H - S - 1}, {x - 4, H - S + 3}, {x - 4, H - S + 5}, {x - 3, H - S + 6},
               {x + 3, H - S + 6}, {x + 4, H - S + 5}, {x + 4, H - S + 3}};
    } else {
      before = {{x, S}, {x - 4, S - 6}, {x + 4, S - 6}};
      // With height 22 and margin 6 the tip is at y 15 and the base at y 21, the control's bottom
      // row.
      after = {{x, H - S - 1}, {x - 4, H - S + 5}, {x + 4, H - S + 5}};
    }
  } else {
    const int y = std::max(S, std::min(newArrowStyle_ ? P + S - 1 : P + S, H - S - 1));
    if (newArrowStyle_) {
      before = {{S, y}, {S - 4, y - 4}, {S - 6, y - 4}, {S - 7, y - 3}, {S - 7, y + 3}, {S - 6, y + 4}, {S - 4, y + 4}};
      after = {{W - S - 1, y}, {W - S + 3, y - 4}, {W - S + 5, y - 4}, {W - S + 6, y - 3},
               {W - S + 6, y + 3}, {W - S + 5, y + 4}, {W - S + 3, y + 4}};
    } else {
      before = {{S, y}, {S - 6, y - 4}, {S - 6, y + 4}};
      after = {{W - S - 1, y}, {W - S + 5, y - 4}, {W - S + 5, y + 4}};
    }
  }
  if (arrowPlacement_ != spBefore) arrows.push_back(after);
  if (arrowPlacement_ != spAfter) arrows.push_back(before);
  return arrows;
}

TRect TmbTrackBarPicker::IndicatorRect(int P) const {
  const int S = endMargin_;
  // Five pixels wide along the strip and centered on the position: P = 0 with margin 4 spans 2 up
  // to, but not including, 7.
  return layout_ == lyHorizontal ? TRect{P + S - 2, 2, P + S + 3, Height() - 2}
                                 : TRect{2, P + S - 2, Width() - 2, P + S + 3};
}

void TmbTrackBarPicker::DrawIndicator(int P) {
  TCanvas& c = Canvas();
  if (selectionIndicator_ == siRect) {
    c.Brush.Style = bsClear;
    // Inverting the pixels keeps the rectangle visible on any gradient without choosing a color.
    // Brush and pen mode are put back below, or later drawing on this canvas would be inverted
    // too.
    c.Pen.Mode = pmNot;
    c.Rectangle(IndicatorRect(P));
    c.Brush.Style = bsSolid;
    c.Pen.Mode = pmCopy;
    return;
  }
  if (newArrowStyle_) {
    c.Brush.Color = clWindow;
    // The shadow color outlines the arrow on a light page; on a dark one it would
    // vanish, so the outline takes the page's text color there.
    c.Pen.Color = IsDarkPalette(palette()) ? ChromeColor(clBlack, this) : clBtnShadow;
  } else {
    // Plain arrows show the focus: black while focused, gray otherwise.
    const TColor color = ChromeColor(Focused() ? clBlack : kUnfocusedArrow, this);
    c.Brush.Color = color;
    c.Pen.Color = color;
  }
  c.Brush.Style = bsSolid;
  c.Pen.Mode = pmCopy;
  for (const auto& arrow : ArrowPolygons(P)) c.Polygon(arrow);
}

int TmbTrackBarPicker::MouseToArrowPos(int C) const {
  const int S = endMargin_;
  int p = C - S;
  if (p < 0) p = 0;
  // With length 267 and margin 6 the result stays within 0..260: coordinate 3 gives 0, 100 gives
  // 94, and 266 gives 260.
  if (p > ControlLength() - S - 1) p = ControlLength() - S - 1;
  return p;
}

void TmbTrackBarPicker::MouseAction(SliderAction Action, int X, int Y) {
  // Stored before DoAction so that the subclass can read the new position through ArrowPos and
  // derive its value from it. The next Paint replaces it with CurrentArrowPos.
  arrowPos_ = MouseToArrowPos(layout_ == lyHorizontal ? X : Y);
  DoAction(Action);
  pendingChange_ = true;
  Invalidate();
}

void TmbTrackBarPicker::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Only the left button acts; the others do not even reach OnMouseDown.
  if (Button != mbLeft) return;
  SetFocus();
  MouseAction(saMouseDown, X, Y);
  TmbPickerBase::MouseDown(Button, Shift, X, Y);
}

void TmbTrackBarPicker::MouseMove(TShiftState Shift, int X, int Y) {
  if (Shift & ssLeft) {
    ConfineCursor();
    MouseAction(saMouseMove, X, Y);
  }
  TmbPickerBase::MouseMove(Shift, X, Y);
}

void TmbTrackBarPicker::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Comes before the button test, so releasing any button ends the confinement that dragging set
  // up.
  ReleaseCursorClip();
  if (Button != mbLeft) return;
  MouseAction(saMouseUp, X, Y);
  TmbPickerBase::MouseUp(Button, Shift, X, Y);
}

void TmbTrackBarPicker::KeyOrWheelAction(SliderAction Action) {
  {
    // Keeps the setters called by DoAction from raising their own OnChange, which would double the
    // one below. The inner block ends first, so handlers run with ChangeNotify back at its former
    // state.
    TSilentChange silent(*this);
    DoAction(Action);
  }
  // Raised even when the value stayed (at a bound).
  DoChange();
}

// Only the arrow keys along the strip's own direction are taken; Up on a horizontal strip, for
// instance, goes on to the base class. OnChange is raised before the key event, so a key handler
// already sees the new value.
bool TmbTrackBarPicker::CNKeyDown(int& Key, TShiftState Shift) {
  const bool ctrl = Shift & ssCtrl;
  SliderAction action;
  if (layout_ == lyHorizontal && Key == VK_LEFT)
    action = ctrl ? saKeyCtrlLeft : saKeyLeft;
  else if (layout_ == lyHorizontal && Key == VK_RIGHT)
    action = ctrl ? saKeyCtrlRight : saKeyRight;
  else if (layout_ == lyVertical && Key == VK_UP)
    action = ctrl ? saKeyCtrlUp : saKeyUp;
  else if (layout_ == lyVertical && Key == VK_DOWN)
    action = ctrl ? saKeyCtrlDown : saKeyDown;
  else
    return TmbPickerBase::CNKeyDown(Key, Shift);
  KeyOrWheelAction(action);
  DoKeyDownEvent(Key, Shift);
  return true;
}

bool TmbTrackBarPicker::CMHintShow(THintInfo& HintInfo) {
  if (!ShowHint()) return false;
  SetFollowingHint(HintInfo, BuildHintText());
  // Beside the strip rather than under the pointer, so the hint never hides the arrow.
  const QPoint client = layout_ == lyHorizontal ? QPoint(HintInfo.CursorPos.X - 8, Height() + 2)
                                                : QPoint(Width() + 2, HintInfo.CursorPos.Y - 8);
  const QPoint screen = mapToGlobal(client);
  HintInfo.HintPos = TPoint{screen.x(), screen.y()};
  return TmbPickerBase::CMHintShow(HintInfo);
}

void TmbTrackBarPicker::CMEnter() {
  TmbPickerBase::CMEnter();
  Invalidate();  // plain arrows change color with the focus
}

void TmbTrackBarPicker::CMExit() {
  TmbPickerBase::CMExit();
  Invalidate();
}

void TmbTrackBarPicker::Resize() {
  TmbPickerBase::Resize();
  // The subclass may recompute its position or value for the new length, and a mere change of size
  // must not look like a user's choice to OnChange handlers.
  TSilentChange silent(*this);
  DoAction(saResize);
}
