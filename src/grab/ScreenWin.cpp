#include "grab/ScreenWin.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>

#include "core/HTMLColors.h"
#include "core/sStrUtils.h"
#include "grab/PickerCursor.h"
#include "platform/Dialogs.h"
#include "platform/ScreenPixels.h"

namespace {

const QString kDefaultHintFormat = QStringLiteral("RGB(%r, %g, %b)\rHex: %h");

// How long to keep asking for the pointer and keyboard while someone else (a closing
// menu, the window manager) still holds them.
constexpr int kGrabRetryMs = 20;
constexpr int kGrabGiveUpMs = 2000;

TMouseButton ButtonOf(Qt::MouseButton B) {
  if (B == Qt::RightButton) return mbRight;
  if (B == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}

bool NeedsPlatformGrab() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

QString Replace(const QString& S, const char* Pattern, const QString& Value) {
  return QString::fromStdString(ReplaceAllNoCase(S.toStdString(), Pattern, Value.toStdString()));
}

}  // namespace

QString ScreenHintText(const QString& Format, TColor Color) {
  QString s = Replace(Format, "%r", QString::number(GetRValue(Color)));
  s = Replace(s, "%g", QString::number(GetGValue(Color)));
  s = Replace(s, "%b", QString::number(GetBValue(Color)));
  return Replace(s, "%h", QString::fromStdString(ColorToHex(Color)));
}

TScreenForm::TScreenForm(QWidget* Parent) : QWidget(Parent) {
  setWindowTitle(QStringLiteral("Pick a color..."));
  CreateParams();
  FormCreate();
}

TScreenForm::~TScreenForm() { ReleaseInput(); }

void TScreenForm::CreateParams() {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
}

void TScreenForm::FormCreate() {
  setCursor(PickerCursor());
  SelColor = clNone;
  HintFormat = kDefaultHintFormat;
}

void TScreenForm::FormShow() {
  // The window only holds the pointer; it sits as a single pixel outside the desktop,
  // so it hides nothing and is never read back as a screen pixel.
  setGeometry(-10, -10, 1, 1);
}

void TScreenForm::ShowModal() {
  if (loop_) return;
  QString reason;
  if (!ScreenPixels().CanRead(reason)) {
    PickThroughDesktop(reason);
    return;
  }
  FormShow();
  show();
  QEventLoop loop;
  loop_ = &loop;
  // Keep asking for a moment: a menu that has just closed may still hold the pointer.
  QTimer retry;
  retry.setInterval(kGrabRetryMs);
  int waited = 0;
  bool refused = false;
  connect(&retry, &QTimer::timeout, this, [&] {
    waited += kGrabRetryMs;
    if (TakeInput()) {
      retry.stop();
    } else if (waited >= kGrabGiveUpMs) {
      retry.stop();
      refused = true;
      loop.quit();
    }
  });
  if (!TakeInput()) retry.start();
  loop.exec();
  loop_ = nullptr;
  ReleaseInput();
  hide();
  if (refused)
    Dialogs().ShowMessage(nullptr, QStringLiteral("Another program holds the mouse pointer, so no screen color "
                                                  "can be grabbed now. Please try again."));
}

bool TScreenForm::TakeInput() {
  // Elsewhere (tests on the offscreen platform) input reaches the window directly.
  if (!NeedsPlatformGrab()) return true;
  QWindow* w = windowHandle();
  if (!w || !w->setMouseGrabEnabled(true)) return false;
  if (!w->setKeyboardGrabEnabled(true)) {
    w->setMouseGrabEnabled(false);
    return false;
  }
  // Route the input inside the program to this window too.
  grabMouse();
  grabKeyboard();
  return true;
}

void TScreenForm::ReleaseInput() {
  if (QWidget::mouseGrabber() == this) releaseMouse();
  if (QWidget::keyboardGrabber() == this) releaseKeyboard();
  if (QWindow* w = windowHandle(); w && NeedsPlatformGrab()) {
    w->setMouseGrabEnabled(false);
    w->setKeyboardGrabEnabled(false);
  }
}

void TScreenForm::PickThroughDesktop(const QString& Reason) {
  TColor color = clNone;
  QString error;
  switch (ScreenPixels().PickColor(color, error)) {
    case TPickOutcome::poPicked:
      SelColor = color;
      break;
    case TPickOutcome::poCancelled:
      SelColor = clNone;
      break;
    case TPickOutcome::poUnavailable:
      // A color read from nowhere would be wrong: say so and report nothing.
      Dialogs().ShowMessage(nullptr, Reason + QLatin1Char('\n') + error +
                                         QStringLiteral("\nNo screen color can be grabbed here."));
      return;
  }
  if (OnPick) OnPick(this);
}

void TScreenForm::EndSelection(int X, int Y, bool Pick) {
  QToolTip::hideText();
  SelColor = Pick ? ScreenPixels().Pixel(X, Y) : clNone;
  ReleaseInput();
  hide();
  if (loop_) loop_->quit();
  loop_ = nullptr;
  if (OnPick) OnPick(this);
}

void TScreenForm::FormMouseMove(TShiftState, int X, int Y) {
  SelColor = ScreenPixels().Pixel(X, Y);
  if (showHint_) {
    THintInfo info;
    info.CursorPos = TPoint{X, Y};
    if (CMHintShow(info))
      QToolTip::showText(QPoint(X + 16, Y - 16), info.HintStr, nullptr, QRect(), info.HideTimeout);
  }
  if (OnPick) OnPick(this);
}

void TScreenForm::FormMouseUp(TMouseButton, TShiftState, int X, int Y) { EndSelection(X, Y, true); }

void TScreenForm::FormKeyDown(int& Key, TShiftState Shift) {
  if (Key == VK_ESCAPE || (Shift & (ssAlt | ssCtrl))) EndSelection(0, 0, false);
  if (OnPickKeyDown) OnPickKeyDown(this, Key, Shift);
}

bool TScreenForm::CMHintShow(THintInfo& HintInfo) {
  if (!showHint_) return false;
  HintInfo.ReshowTimeout = 1;
  HintInfo.HideTimeout = 5000;
  HintInfo.HintStr = ScreenHintText(HintFormat, SelColor);
  return true;
}

void TScreenForm::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->globalPosition().toPoint();
  FormMouseMove(ShiftStateOf(e->modifiers(), e->buttons()), p.x(), p.y());
}

void TScreenForm::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->globalPosition().toPoint();
  FormMouseUp(ButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()), p.x(), p.y());
}

void TScreenForm::keyPressEvent(QKeyEvent* e) {
  int key = e->key();
  TShiftState shift = ShiftStateOf(e->modifiers());
  // A modifier key counts as held while it is being pressed.
  if (key == Qt::Key_Control) shift |= ssCtrl;
  if (key == Qt::Key_Alt || key == Qt::Key_AltGr) shift |= ssAlt;
  FormKeyDown(key, shift);
}

void TScreenForm::wheelEvent(QWheelEvent* e) {
  const int delta = e->angleDelta().y();
  const QPoint p = e->globalPosition().toPoint();
  const TShiftState shift = ShiftStateOf(e->modifiers(), e->buttons());
  bool handled = false;
  if (delta > 0 && OnMouseWheelUp) OnMouseWheelUp(this, shift, TPoint{p.x(), p.y()}, handled);
  if (delta < 0 && OnMouseWheelDown) OnMouseWheelDown(this, shift, TPoint{p.x(), p.y()}, handled);
}

void TScreenForm::closeEvent(QCloseEvent* e) {
  // Closed from outside while grabbing: a cancel.
  if (loop_ && isVisible()) {
    EndSelection(0, 0, false);
  }
  e->accept();
}
