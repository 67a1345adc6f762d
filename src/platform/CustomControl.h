#pragma once
// The custom-drawn control every picker and swatch derives from.
//
// Paint() draws on Canvas() into an off-screen image the size of the control, which
// is then copied to the screen in one step: no background erase, no flicker. The image
// has the screen's device pixels (the widget's device pixel ratio), and Paint() works
// in logical pixels on it; see TCanvas for what that means for each drawing operation.
// Invalidate() schedules a paint, Refresh() paints at once. CreateWnd() runs once,
// before the first paint or when HandleNeeded() is called; Resize() after every size
// change. Mouse, key, focus and hint notifications arrive through the virtuals below,
// in the shapes the controls are written against, and are then passed to the
// matching public events (OnMouseDown, OnKeyDown, ...).

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/Geometry.h"
#include "platform/Canvas.h"
#include "platform/DrawnControl.h"

// Modifier keys and mouse buttons held during an event.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1u << 0;
constexpr TShiftState ssAlt = 1u << 1;
constexpr TShiftState ssCtrl = 1u << 2;
constexpr TShiftState ssLeft = 1u << 3;
constexpr TShiftState ssRight = 1u << 4;
constexpr TShiftState ssMiddle = 1u << 5;
constexpr TShiftState ssDouble = 1u << 6;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Key codes are Qt's; the usual virtual-key names for the ones the controls handle.
constexpr int VK_LEFT = Qt::Key_Left;
constexpr int VK_RIGHT = Qt::Key_Right;
constexpr int VK_UP = Qt::Key_Up;
constexpr int VK_DOWN = Qt::Key_Down;
constexpr int VK_PRIOR = Qt::Key_PageUp;
constexpr int VK_NEXT = Qt::Key_PageDown;
constexpr int VK_HOME = Qt::Key_Home;
constexpr int VK_END = Qt::Key_End;
constexpr int VK_ESCAPE = Qt::Key_Escape;
constexpr int VK_RETURN = Qt::Key_Return;
constexpr int VK_SPACE = Qt::Key_Space;

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TMouseEvent = std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(QObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(QObject* Sender, int& Key, TShiftState Shift)>;
using TMouseWheelEvent =
    std::function<void(QObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;
using TMouseWheelUpDownEvent = std::function<void(QObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;

// Screen readers hear of a control through TAccessibleSource: a control overrides its
// role and value there and sets its accessible name. Hints: TDrawnControl.
class TCustomControl : public QWidget, public TDrawnControl {
  Q_OBJECT
 public:
  explicit TCustomControl(QWidget* Parent = nullptr);

  int Width() const { return width(); }
  int Height() const { return height(); }
  TRect ClientRect() const { return TRect{0, 0, width(), height()}; }
  void SetBounds(int Left, int Top, int Width, int Height) { setGeometry(Left, Top, Width, Height); }

  void Invalidate() { update(); }
  void Refresh() { repaint(); }
  // Runs CreateWnd() if it has not run yet.
  void HandleNeeded();
  bool HandleAllocated() const { return created_; }

  // The canvas Paint() draws on (the off-screen image of the control).
  TCanvas& Canvas() { return canvas_; }
  // Device pixels per logical pixel of the paint under way or the last one (before the
  // first paint: the widget's). Pictures built for a paint use it.
  double PaintRatio() const { return paintRatio_; }
  // Paints the control at once into an image of the given ratio and returns it, as the
  // screen would show it at that scale.
  QImage RenderAt(double Ratio);
  // The frame a paint draws into is let go once it is on the screen, so the controls of
  // a window share one frame's worth of memory instead of each holding its own. A
  // control that reads what the screen shows between paints keeps its frame.
  void SetKeepPaintedFrame(bool Value) { keepPaintedFrame_ = Value; }

  // The control's own background color (ParentColor: the palette's window color).
  TColor Color() const { return color_; }
  void SetColor(TColor Value);

  // Whether the parent's background shows through where the control paints its
  // background (the themed parent background is the parent's palette window color).
  bool ParentBackground() const { return parentBackground_; }
  void SetParentBackground(bool Value);
  // The color behind the control: the parent's window color, or the application's
  // when the control has no parent.
  TColor ParentBackgroundColor() const;
  // Visual themes are always on with Qt styles.
  static bool ThemesEnabled() { return true; }
  // Fills Canvas with the control's Color, then, with ParentBackground and themes on,
  // with what shows through from the parent: the background of controls that paint
  // no picture of their own somewhere (outside a disc, behind their children).
  void PaintParentBack(TCanvas& Canvas);

  QString Hint() const { return toolTip(); }
  void SetHint(const QString& Value) { setToolTip(Value); }

  // A control takes the focus from the mouse only where its own press handler
  // asks for it (SetFocus), never for Qt on any button: a tab stop is reached
  // with Tab only.
  bool TabStop() const { return focusPolicy() & Qt::TabFocus; }
  void SetTabStop(bool Value) { setFocusPolicy(Value ? Qt::TabFocus : Qt::NoFocus); }
  bool Focused() const { return hasFocus(); }
  void SetFocus() { setFocus(Qt::OtherFocusReason); }

  // Mouse coordinates are kept inside R (client pixels, exclusive right/bottom) until
  // released, as while a button is held on a picker.
  void ClipCursor(const TRect& R) { confinement_ = R; }
  void ReleaseCursorClip() { confinement_.reset(); }
  bool CursorClipped() const { return confinement_.has_value(); }

  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TKeyEvent OnKeyDown;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TNotifyEvent OnMouseLeave;
  TNotifyEvent OnResize;
  TNotifyEvent OnDblClick;
  // Wheel: OnMouseWheel first with the whole delta; when it leaves Handled false, one
  // OnMouseWheelUp or OnMouseWheelDown per full notch (120 units).
  TMouseWheelEvent OnMouseWheel;
  TMouseWheelUpDownEvent OnMouseWheelUp;
  TMouseWheelUpDownEvent OnMouseWheelDown;

 protected:
  // The setter of a property that only changes the looks: a changed value is stored
  // and repainted, and nothing is raised.
  template <class T>
  void SetLook(T& Field, T Value) {
    if (Field == Value) return;
    Field = Value;
    Invalidate();
  }

  virtual void CreateWnd() {}
  virtual void Paint() {}
  // The part of the control a paint draws when Exposed needs drawing: the whole
  // control by default. A control far taller than any screen (a grid of a million
  // colors in a scrolling area) returns a band around Exposed; its off-screen image
  // is then that band only, and Paint() draws the band with PaintedArea()'s top-left
  // corner at the canvas's origin.
  virtual QRect PaintArea(const QRect& Exposed) const;
  // The area the paint under way draws (the whole control unless PaintArea says less).
  QRect PaintedArea() const { return paintArea_; }
  virtual void Resize();
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  // Key handling before the ordinary key-down processing. Return true when the key is
  // consumed: KeyDown then does not follow. Keys a control handles here never move the
  // focus. The default takes nothing.
  virtual bool CNKeyDown(int& Key, TShiftState Shift);
  // The ordinary key-down processing: raises OnKeyDown. A Key set to 0 is consumed;
  // any other key goes on to the parent (dialog keys such as Escape and Return).
  virtual void KeyDown(int& Key, TShiftState Shift);
  // Wheel: Delta in 1/120 steps of a notch; return true when handled. The default
  // raises the wheel events above.
  virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
  virtual bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos);
  virtual bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos);
  virtual void CMEnter();
  virtual void CMExit();
  virtual void CMMouseEnter() {}
  virtual void CMMouseLeave();
  virtual void DblClick();

  // Raise the public events, for overrides that need the platform's handling first.
  void DoMouseDownEvent(TMouseButton Button, TShiftState Shift, int X, int Y);
  void DoMouseMoveEvent(TShiftState Shift, int X, int Y);
  void DoMouseUpEvent(TMouseButton Button, TShiftState Shift, int X, int Y);
  void DoKeyDownEvent(int& Key, TShiftState Shift);

  // Qt plumbing.
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  TPoint Confined(int X, int Y) const;
  void PaintBuffer(double Ratio, const QRect& Area);

  QImage buffer_;
  QRect paintArea_;
  TCanvas canvas_;
  double paintRatio_ = 1.0;
  bool created_ = false;
  bool keepPaintedFrame_ = false;
  bool parentBackground_ = true;
  int wheelAccumulator_ = 0;
  TColor color_;
  std::optional<TRect> confinement_;
};

// Shift state of a Qt event.
TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons = Qt::NoButton);
