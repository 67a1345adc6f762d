/*
 * Tracks the pointer and turns mouse, key and hint events into calls on the virtual methods that
 * concrete pickers override. Each mouse handler runs its base version first, which records the
 * position, and only then selects. The recorded position also decides which color the tooltip
 * describes.
 */
#include "pickers/mbColorPickerControl.h"

#include "core/HTMLColors.h"
#include "core/HintFormat.h"
#include "pickers/SelPropUtils.h"

// ---- TmbCustomPicker ----

TmbCustomPicker::TmbCustomPicker(QWidget* Parent) : TmbPickerBase(Parent) {
  SetHintFormat(QString::fromUtf8(DefaultHintFormat));
}

void TmbCustomPicker::SetMarkerStyle(TMarkerStyle Value) {
  if (markerStyle_ == Value) return;
  markerStyle_ = Value;
  Invalidate();
}

TColor TmbCustomPicker::GetColorAtPoint(int X, int Y) const {
  Q_UNUSED(X);
  Q_UNUSED(Y);
  return clNone;
}

QString TmbCustomPicker::GetHexColorUnderCursor() const {
  return QString::fromStdString(ColorToHex(GetColorUnderCursor()));
}

void TmbCustomPicker::CMEnter() {
  TmbPickerBase::CMEnter();
  Invalidate();  // markers that show the focus are redrawn
}

void TmbCustomPicker::CMExit() {
  TmbPickerBase::CMExit();
  Invalidate();
}

void TmbCustomPicker::CMMouseLeave() {
  // GetColorUnderCursor asks about the point (0, 0) from here until the next mouse event.
  mouseX_ = 0;
  mouseY_ = 0;
  TmbPickerBase::CMMouseLeave();
}

void TmbCustomPicker::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TmbPickerBase::MouseDown(Button, Shift, X, Y);
  mouseX_ = X;
  mouseY_ = Y;
}

void TmbCustomPicker::MouseMove(TShiftState Shift, int X, int Y) {
  TmbPickerBase::MouseMove(Shift, X, Y);
  mouseX_ = X;
  mouseY_ = Y;
}

void TmbCustomPicker::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TmbPickerBase::MouseUp(Button, Shift, X, Y);
  mouseX_ = X;
  mouseY_ = Y;
}

bool TmbCustomPicker::CMHintShow(THintInfo& HintInfo) {
  const TColor c = GetColorUnderCursor();
  // Where nothing is selectable the control's ordinary Hint shows.
  if (c == clNone) return TmbPickerBase::CMHintShow(HintInfo);
  // Returns before any text is built when hints are turned off.
  if (!ShowHint()) return false;
  SetFollowingHint(HintInfo, QString::fromStdString(FormatHint(HintFormat().toStdString(), c)));
  return TmbPickerBase::CMHintShow(HintInfo);
}

void TmbCustomPicker::DrawMarker(int X, int Y, TColor Color) {
  TCanvas& c = Canvas();
  switch (markerStyle_) {
    case msCircle: DrawMarkerCircle(X, Y, c); break;
    case msSquare: DrawMarkerSquare(X, Y, c); break;
    case msCross: DrawMarkerCross(X, Y, c, Color); break;
    case msCrossCirc: DrawMarkerCrossCircle(X, Y, c, Color); break;
  }
}

// ---- TmbColorPickerControl ----

TmbColorPickerControl::TmbColorPickerControl(QWidget* Parent) : TmbCustomPicker(Parent) {}

void TmbColorPickerControl::CreateWnd() {
  TmbCustomPicker::CreateWnd();
  // Runs after the base has created the window, and covers any RebuildBuffer calls that were
  // skipped before then.
  CreateBuffer();
}

void TmbColorPickerControl::WebSafeChanged() {
  RebuildBuffer();
  Invalidate();
}

void TmbColorPickerControl::RebuildBuffer() {
  if (HandleAllocated()) CreateBuffer();
}

void TmbColorPickerControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TmbCustomPicker::MouseDown(Button, Shift, X, Y);
  // A press outside the active area selects nothing and leaves the pointer free, but still takes
  // the focus below.
  if (Button == mbLeft && InActiveArea(X, Y)) {
    ConfineCursor(CursorClipGrow());
    MouseSelect(X, Y);
  }
  SetFocus();
}

void TmbColorPickerControl::MouseMove(TShiftState Shift, int X, int Y) {
  TmbCustomPicker::MouseMove(Shift, X, Y);
  // Checked at every move, because the active area can be smaller than the client rectangle;
  // points outside it leave the selection as it was.
  if ((Shift & ssLeft) && InActiveArea(X, Y)) MouseSelect(X, Y);
}

void TmbColorPickerControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TmbCustomPicker::MouseUp(Button, Shift, X, Y);
  // Done for every button and before the area test, so a release outside the active area cannot
  // leave the pointer confined.
  ReleaseCursorClip();
  if (Button == mbLeft && InActiveArea(X, Y)) MouseSelect(X, Y);
}

bool TmbColorPickerControl::CNKeyDown(int& Key, TShiftState Shift) {
  // HandleArrowKey is called for arrow keys only; a key it refuses goes to the base like any
  // other.
  if (!IsArrowKey(Key) || !HandleArrowKey(Key, ArrowStep(Shift))) return TmbCustomPicker::CNKeyDown(Key, Shift);
  // Taken here so the key never moves the focus; OnKeyDown follows once.
  DoKeyDownEvent(Key, Shift);
  return true;
}

void TmbColorPickerControl::RaisePendingChange() {
  if (!pendingChange_) return;
  // Cleared before the handler runs, so a change marked by the handler is kept for the next paint
  // and a nested call does not report twice.
  pendingChange_ = false;
  DoChange();
}
