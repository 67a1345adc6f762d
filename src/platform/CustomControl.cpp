/*
 * Translates Qt's events into the control's own virtuals, whose defaults raise the public
 * callbacks, and paints through an off-screen image. A paint makes sure CreateWnd has run, records
 * the ratio and area, starts a frame on the canvas, calls Paint and copies the result to the
 * widget. RenderAt takes the same path without the copy, so both share the buffer, the canvas and
 * the recorded ratio and area. Press, move and release positions pass through Confined first, and
 * keys go to CNKeyDown before KeyDown.
 */
#include "platform/CustomControl.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "platform/FocusRing.h"
#include "platform/PageColor.h"
#include "platform/SysColors.h"

namespace {

TMouseButton ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    // Side buttons and other extra ones count as left.
    default: return mbLeft;
  }
}

}  // namespace

TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) {
  TShiftState s = 0;
  if (Modifiers & Qt::ShiftModifier) s |= ssShift;
  if (Modifiers & Qt::AltModifier) s |= ssAlt;
  if (Modifiers & Qt::ControlModifier) s |= ssCtrl;
  if (Buttons & Qt::LeftButton) s |= ssLeft;
  if (Buttons & Qt::RightButton) s |= ssRight;
  if (Buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

TCustomControl::TCustomControl(QWidget* Parent) : QWidget(Parent), TDrawnControl(this, this), color_(clBtnFace) {
  paintRatio_ = devicePixelRatioF();
  // The control paints every pixel itself from its own buffer.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Without tracking, Qt reports moves only while a button is down, and MouseMove would miss plain
  // hovering.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  InstallAccessibleControls();
}

void TCustomControl::HandleNeeded() {
  if (created_) return;
  // Set before the call, so a CreateWnd that leads back to HandleNeeded does not run a second
  // time.
  created_ = true;
  CreateWnd();
}

void TCustomControl::SetColor(TColor Value) { SetLook(color_, Value); }

void TCustomControl::SetParentBackground(bool Value) { SetLook(parentBackground_, Value); }

TColor TCustomControl::ParentBackgroundColor() const {
  const QWidget* p = parentWidget();
  if (!p) return FromQColor(QApplication::palette().color(QPalette::Window));
  return FromQColor(PageColorBehind(*p));
}

void TCustomControl::Resize() {
  if (OnResize) OnResize(this);
}

void TCustomControl::DoMouseDownEvent(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}
void TCustomControl::DoMouseMoveEvent(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}
void TCustomControl::DoMouseUpEvent(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}
void TCustomControl::DoKeyDownEvent(int& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

// The default only forwards to the public event. An override that calls neither this nor
// DoMouseDownEvent keeps OnMouseDown from being raised.
void TCustomControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  DoMouseDownEvent(Button, Shift, X, Y);
}
void TCustomControl::MouseMove(TShiftState Shift, int X, int Y) { DoMouseMoveEvent(Shift, X, Y); }
void TCustomControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  DoMouseUpEvent(Button, Shift, X, Y);
}
bool TCustomControl::CNKeyDown(int& Key, TShiftState Shift) {
  Q_UNUSED(Key);
  Q_UNUSED(Shift);
  return false;
}
void TCustomControl::KeyDown(int& Key, TShiftState Shift) { DoKeyDownEvent(Key, Shift); }
bool TCustomControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  bool handled = false;
  if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
  if (handled) return true;
  // Fine-grained wheels send parts of a notch: act once per full notch.
  constexpr int kNotch = 120;
  // The remainder waits for the next event: three deltas of 50 make 150, which gives one step up
  // and leaves 30.
  wheelAccumulator_ += WheelDelta;
  while (wheelAccumulator_ >= kNotch || wheelAccumulator_ <= -kNotch) {
    const bool down = wheelAccumulator_ < 0;
    wheelAccumulator_ += down ? kNotch : -kNotch;
    // The call stands left of the ||, so every full notch is delivered even after an earlier one
    // was handled.
    handled = (down ? DoMouseWheelDown(Shift, MousePos) : DoMouseWheelUp(Shift, MousePos)) || handled;
  }
  return handled;
}
bool TCustomControl::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  bool handled = false;
  if (OnMouseWheelDown) OnMouseWheelDown(this, Shift, MousePos, handled);
  return handled;
}
bool TCustomControl::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  bool handled = false;
  if (OnMouseWheelUp) OnMouseWheelUp(this, Shift, MousePos, handled);
  return handled;
}
void TCustomControl::CMEnter() {
  if (OnEnter) OnEnter(this);
}
void TCustomControl::CMExit() {
  if (OnExit) OnExit(this);
}
void TCustomControl::CMMouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}
void TCustomControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

TPoint TCustomControl::Confined(int X, int Y) const {
  if (!confinement_ || confinement_->IsEmpty()) return TPoint{X, Y};
  // Right and Bottom are exclusive, hence the - 1: with Left 0 and Right 100, an X of 130 becomes
  // 99. Empty rectangles are left out above because std::clamp needs a low bound that does not
  // exceed the high one.
  return TPoint{std::clamp(X, confinement_->Left, confinement_->Right - 1),
                std::clamp(Y, confinement_->Top, confinement_->Bottom - 1)};
}

bool TCustomControl::event(QEvent* e) {
  return SurfaceEvent(e, [&] { return QWidget::event(e); });
}

QRect TCustomControl::PaintArea(const QRect&) const { return rect(); }

void TCustomControl::PaintBuffer(double Ratio, const QRect& Area) {
  // Needed here as well as in paintEvent, since RenderAt may come before the first paint.
  HandleNeeded();
  // Ratio and area are stored before Paint runs, because Paint may read them through PaintRatio()
  // and PaintedArea().
  paintRatio_ = Ratio;
  paintArea_ = Area;
  StartFrame(buffer_, Area.size(), Ratio, canvas_, font());
  Paint();
}

QImage TCustomControl::RenderAt(double Ratio) {
  if (width() <= 0 || height() <= 0) return QImage();
  PaintBuffer(Ratio, rect());
  // The returned image shares its pixels with buffer_ until one of the two is modified.
  return buffer_;
}

void TCustomControl::paintEvent(QPaintEvent* e) {
  // Comes before the size check and before PaintArea, so CreateWnd also runs for a control without
  // area, and a PaintArea override can rely on what it set up.
  HandleNeeded();
  if (width() <= 0 || height() <= 0) return;
  // Cut to the control, so an override may return a band that runs past its edges.
  const QRect area = PaintArea(e->rect()).intersected(rect());
  if (area.isEmpty()) return;
  PaintBuffer(devicePixelRatioF(), area);
  QPainter p(this);
  p.drawImage(area.topLeft(), buffer_);
  p.end();
  if (!keepPaintedFrame_) buffer_ = QImage();
}

void TCustomControl::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Resize();
}

void TCustomControl::mousePressEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  const TPoint p = Confined(pos.x(), pos.y());
  MouseDown(ButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()), p.X, p.Y);
}

void TCustomControl::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  const TPoint p = Confined(pos.x(), pos.y());
  MouseMove(ShiftStateOf(e->modifiers(), e->buttons()), p.X, p.Y);
}

void TCustomControl::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  const TPoint p = Confined(pos.x(), pos.y());
  // On a release Qt's buttons() no longer contains the button let go, so the shift state lacks its
  // flag; the Button argument tells which one it was.
  MouseUp(ButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()), p.X, p.Y);
}

// Qt sends this event in place of the second press, so without the forwarding MouseDown would see
// only the first.
void TCustomControl::mouseDoubleClickEvent(QMouseEvent* e) {
  // A double click is also a press, as on every desktop.
  mousePressEvent(e);
  DblClick();
}

void TCustomControl::keyPressEvent(QKeyEvent* e) {
  // Handlers get this copy by reference; setting it to 0 is how they mark the key as consumed.
  int key = e->key();
  const TShiftState shift = ShiftStateOf(e->modifiers());
  if (CNKeyDown(key, shift)) {
    e->accept();
    return;
  }
  KeyDown(key, shift);
  if (key == 0) {
    e->accept();
    return;
  }
  // An arrow key the control does not take moves the focus to the next or the
  // previous control, as dialog navigation does.
  const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
  // Tested on the key as the handlers left it. With Alt held, or when no other widget takes the
  // focus, the key falls through to QWidget, which ignores it so that the parent gets it.
  if (arrow && !(shift & ssAlt) && focusNextPrevChild(key == Qt::Key_Right || key == Qt::Key_Down)) {
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TCustomControl::wheelEvent(QWheelEvent* e) {
  const QPoint pos = e->position().toPoint();
  // Sideways movement counts only when there is no vertical part, so a purely horizontal wheel
  // still steps the control.
  const int delta = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
  if (DoMouseWheel(ShiftStateOf(e->modifiers(), e->buttons()), delta, TPoint{pos.x(), pos.y()}))
    e->accept();
  else
    e->ignore();
}

void TCustomControl::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  // Marked here and not in CMEnter, so an override of CMEnter that skips the base version cannot
  // lose the mark.
  TFocusRing::Mark(this, true);
  CMEnter();
}

void TCustomControl::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  TFocusRing::Mark(this, false);
  CMExit();
}

void TCustomControl::enterEvent(QEnterEvent* e) {
  QWidget::enterEvent(e);
  CMMouseEnter();
}

void TCustomControl::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  CMMouseLeave();
}

void TCustomControl::PaintParentBack(TCanvas& Canvas) {
  // Put back at the end, so the caller's drawing goes on with its own brush.
  const TBrush saved = Canvas.Brush;
  Canvas.Brush.Style = bsSolid;
  Canvas.Brush.Color = Color();
  Canvas.FillRect(ClientRect());
  if (ParentBackground() && ThemesEnabled()) {
    Canvas.Brush.Color = ParentBackgroundColor();
    Canvas.FillRect(ClientRect());
  }
  Canvas.Brush = saved;
}
