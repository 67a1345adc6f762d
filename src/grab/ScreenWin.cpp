#include "grab/ScreenWin.h"

#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include <xcb/xcb.h>

#include <cstdio>

#include "core/GrabRules.h"
#include "core/HTMLColors.h"
#include "core/sStrUtils.h"
#include "grab/Loupe.h"
#include "grab/PickerCursor.h"
#include "platform/Dialogs.h"
#include "platform/ScreenPixels.h"
#include "xgrab/XRoot.h"

namespace {

const QString kDefaultHintFormat = QStringLiteral("RGB(%r, %g, %b)\rHex: %h");


TMouseButton ButtonOf(Qt::MouseButton B) {
  if (B == Qt::RightButton) return mbRight;
  if (B == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}

bool NeedsPlatformGrab() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

const std::vector<std::uint8_t>* testProfile = nullptr;

// Qt's connection to the X server and the root window of the screen $DISPLAY names;
// no connection elsewhere.
xcb_connection_t* X11Connection(xcb_window_t& Root, int& Screen) {
  if (!NeedsPlatformGrab() || !qGuiApp) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return nullptr;
  Screen = DisplayScreenNumber(qgetenv("DISPLAY").constData());
  TX11Root root;
  if (!DescribeX11Root(x11->connection(), Screen, root)) return nullptr;
  Root = root.Root;
  return x11->connection();
}


// The whole desktop in device pixels.
QRect DesktopDeviceRect() {
  QRect all;
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect g = s->geometry();
    all |= QRect(g.topLeft(), g.size() * s->devicePixelRatio());
  }
  return all;
}

QString Replace(const QString& S, const char* Pattern, const QString& Value) {
  return QString::fromStdString(ReplaceAllNoCase(S.toStdString(), Pattern, Value.toStdString()));
}

}  // namespace

void SetScreenProfileForTests(const std::vector<std::uint8_t>* Bytes) { testProfile = Bytes; }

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
  pointerKnown_ = false;
  // The display's profiles as they are now, read when the grab starts (never before:
  // a window that grabs nothing never loads LittleCMS).
  const auto warn = [](const std::string& Text) { std::fprintf(stderr, "tintora: %s\n", Text.c_str()); };
  if (testProfile) {
    TX11DisplayProfiles profiles;
    profiles.RootAnnounced = true;
    profiles.Root.Bytes = *testProfile;
    colors_.StartWith(std::move(profiles), rawColors_, warn);
  } else {
    xcb_window_t root = 0;
    int screen = 0;
    xcb_connection_t* conn = X11Connection(root, screen);
    colors_.Start(conn, root, screen, rawColors_ || !conn, warn);
  }
  const QPoint cursor = QCursor::pos();
  pointer_ = ScreenPixels().PointerPos(QPointF(cursor), QGuiApplication::screenAt(cursor));
  // The loupe comes once the input is held (its fonts take a while the first time), up
  // at once where the pointer rests, so a grab started from the keyboard shows what
  // lies under it before the first move.
  const auto showLoupe = [this] {
    if (!showLoupe_) return;
    if (!loupe_) loupe_ = new TLoupe(this);
    ReadAt(pointer_.X, pointer_.Y);
  };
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
      showLoupe();
    } else if (waited >= kGrabGiveUpMs) {
      retry.stop();
      refused = true;
      loop.quit();
    }
  });
  if (TakeInput())
    showLoupe();
  else
    retry.start();
  loop.exec();
  loop_ = nullptr;
  ReleaseInput();
  if (loupe_) loupe_->hide();
  hide();
  if (refused)
    Fail(QString::fromLatin1(kPointerHeldText));
}

void TScreenForm::Fail(const QString& Text) {
  failure_ = Text;
  if (ReportFailure) Dialogs().ShowMessage(nullptr, Text);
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
      // The compositor's own value: it applies the display's profile or not.
      SelColor = color;
      SelValue = ColorValueOf(color);
      ProfileName.clear();
      break;
    case TPickOutcome::poCancelled:
      SelColor = clNone;
      break;
    case TPickOutcome::poUnavailable:
      // A color read from nowhere would be wrong: say so and report nothing.
      Fail(Reason + QLatin1Char('\n') + error + QStringLiteral("\nNo screen color can be grabbed here."));
      return;
  }
  if (OnPick) OnPick(this);
}

void TScreenForm::EndSelection(int X, int Y, bool Pick) {
  QToolTip::hideText();
  SelColor = Pick ? ScreenPixels().Pixel(X, Y) : clNone;
  Evaluate(TPoint{X, Y});
  ReleaseInput();
  if (loupe_) loupe_->hide();
  hide();
  if (loop_) loop_->quit();
  loop_ = nullptr;
  if (OnPick) OnPick(this);
}

TColor TScreenForm::ReadAt(int X, int Y) {
  pointer_ = TPoint{X, Y};
  if (!loupe_) return ScreenPixels().Pixel(X, Y);
  constexpr int half = TLoupe::kSpan / 2;
  std::vector<TColor> area = ScreenPixels().Area(X - half, Y - half, TLoupe::kSpan, TLoupe::kSpan);
  area.resize(TLoupe::kSpan * TLoupe::kSpan, CLR_INVALID);
  const TColor centre = area[half * TLoupe::kSpan + half];
  loupe_->FollowPointer(LogicalPointer());
  const TDisplayProfile* profile = centre == CLR_INVALID ? nullptr : colors_.ProfileAt(pointer_);
  if (profile) {
    const TColorValue value = colors_.ValueAt(pointer_, centre);
    loupe_->SetShown(value.Color, QString::fromStdString(profile->Description()) +
                                      (value.OutsideSrgb ? QStringLiteral("\noutside sRGB") : QString()));
  } else {
    loupe_->SetShown(clNone, QString());
  }
  loupe_->SetPixels(std::move(area));
  if (!loupe_->isVisible()) loupe_->show();
  return centre;
}

void TScreenForm::Evaluate(TPoint P) {
  if (SelColor == clNone || SelColor == CLR_INVALID) {
    SelValue = ColorValueOf(SelColor);
    ProfileName.clear();
    return;
  }
  SelValue = colors_.ValueAt(P, SelColor);
  const TDisplayProfile* profile = colors_.ProfileAt(P);
  ProfileName = profile ? QString::fromStdString(profile->Description()) : QString();
}

void TScreenForm::FormMouseMove(TShiftState, int X, int Y) {
  SelColor = ReadAt(X, Y);
  Evaluate(TPoint{X, Y});
  pointerKnown_ = true;
  if (showHint_) {
    THintInfo info;
    info.CursorPos = TPoint{X, Y};
    if (CMHintShow(info))
      QToolTip::showText(LogicalPointer() + QPoint(16, -16), HintDisplayText(info.HintStr), nullptr, QRect(), info.HideTimeout);
  }
  if (OnPick) OnPick(this);
}

void TScreenForm::Nudge(int DX, int DY, TShiftState Shift) {
  const QRect desktop = DesktopDeviceRect();
  TPoint to{pointer_.X + DX, pointer_.Y + DY};
  if (!desktop.isEmpty()) {
    to.X = std::clamp(to.X, desktop.left(), desktop.right());
    to.Y = std::clamp(to.Y, desktop.top(), desktop.bottom());
  }
  ScreenPixels().MovePointer(to.X, to.Y);
  // Reported now; the move event the pointer's jump brings finds it already there.
  FormMouseMove(Shift, to.X, to.Y);
}

void TScreenForm::FormMouseUp(TMouseButton, TShiftState, int X, int Y) { EndSelection(X, Y, true); }

void TScreenForm::FormKeyDown(int& Key, TShiftState Shift) {
  const int step = (Shift & ssShift) ? kShiftNudge : 1;
  if (Key == VK_ESCAPE || (Shift & (ssAlt | ssCtrl)))
    EndSelection(0, 0, false);
  else if (Key == VK_RETURN || Key == Qt::Key_Enter || Key == VK_SPACE)
    EndSelection(pointer_.X, pointer_.Y, true);
  else if (Key == VK_LEFT)
    Nudge(-step, 0, Shift);
  else if (Key == VK_RIGHT)
    Nudge(step, 0, Shift);
  else if (Key == VK_UP)
    Nudge(0, -step, Shift);
  else if (Key == VK_DOWN)
    Nudge(0, step, Shift);
  if (OnPickKeyDown) OnPickKeyDown(this, Key, Shift);
}

bool TScreenForm::CMHintShow(THintInfo& HintInfo) {
  if (!showHint_) return false;
  HintInfo.ReshowTimeout = 1;
  HintInfo.HideTimeout = 5000;
  HintInfo.HintStr = ScreenHintText(HintFormat, SelColor);
  return true;
}

QPoint TScreenForm::LogicalPointer() const {
  return LogicalPoint(pointer_, windowHandle() ? windowHandle()->screen() : nullptr).toPoint();
}

TPoint TScreenForm::DeviceOf(const QPointF& Global) const {
  return ScreenPixels().PointerPos(Global, windowHandle() ? windowHandle()->screen() : nullptr);
}

void TScreenForm::mouseMoveEvent(QMouseEvent* e) {
  const TPoint p = DeviceOf(e->globalPosition());
  // The pointer's own jump after a nudge, or a move within the same screen pixel.
  if (pointerKnown_ && p == pointer_) return;
  FormMouseMove(ShiftStateOf(e->modifiers(), e->buttons()), p.X, p.Y);
}

void TScreenForm::mouseReleaseEvent(QMouseEvent* e) {
  const TPoint p = DeviceOf(e->globalPosition());
  FormMouseUp(ButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()), p.X, p.Y);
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
  const TPoint p = DeviceOf(e->globalPosition());
  const TShiftState shift = ShiftStateOf(e->modifiers(), e->buttons());
  // The wheel zooms the loupe, and is passed on all the same.
  if (loupe_ && delta > 0) loupe_->ZoomIn();
  if (loupe_ && delta < 0) loupe_->ZoomOut();
  bool handled = false;
  if (delta > 0 && OnMouseWheelUp) OnMouseWheelUp(this, shift, p, handled);
  if (delta < 0 && OnMouseWheelDown) OnMouseWheelDown(this, shift, p, handled);
}

void TScreenForm::closeEvent(QCloseEvent* e) {
  // Closed from outside while grabbing: a cancel.
  if (loop_ && isVisible()) {
    EndSelection(0, 0, false);
  }
  e->accept();
}
