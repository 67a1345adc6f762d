/*
 * Shows an icon in the tray and turns what the mouse does on it into one stream of messages, which
 * MouseMessage hands to the menu or the event handlers. Presses and double clicks arrive through
 * Qt's activated signal, moves and releases through an application-wide event filter that AddIcon
 * installs and RemoveIcon takes off. Icon and tip may be set before AddIcon; they are held until
 * then. A separate watcher reports when a window becomes minimized.
 */
#include "app/TrayIcon.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QWidget>

namespace {

std::optional<bool> trayAvailableOverride;

// On X11 the tray holds a small window of Qt's own for the icon; only presses and
// double clicks come out of it as signals, moves and releases are seen on the window.
bool IsTrayWindow(QObject* O) {
  // The class is private to Qt, so it can be told by its name alone; where no such widget exists,
  // moves and releases are not reported.
  return O->isWidgetType() && qstrcmp(O->metaObject()->className(), "QSystemTrayIconSys") == 0;
}

TTrayMouseMessage UpMessage(Qt::MouseButton B) {
  switch (B) {
    case Qt::LeftButton: return tmLButtonUp;
    case Qt::RightButton: return tmRButtonUp;
    case Qt::MiddleButton: return tmMButtonUp;
    default: return tmOther;
  }
}

}  // namespace

TTrayIcon::TTrayIcon(QWidget* Owner) : QObject(Owner), owner_(Owner) {
  // The base constructor has already made this object a child of the window, so it counts itself:
  // the first icon gets 1.
  if (owner_) trayID_ = owner_->findChildren<TTrayIcon*>(QString(), Qt::FindDirectChildrenOnly).size();
}

TTrayIcon::~TTrayIcon() { RemoveIcon(); }

// The platform's icon is made on the first AddIcon: making it asks the desktop for its
// tray (over the session bus), which would otherwise cost every start-up.
QSystemTrayIcon& TTrayIcon::Tray() {
  if (tray_) return *tray_;
  tray_ = std::make_unique<QSystemTrayIcon>();
  connect(tray_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason Reason) {
    // The signal carries no position, so the cursor's place at this moment decides where the menu
    // opens.
    const QPoint at = QCursor::pos();
    switch (Reason) {
      case QSystemTrayIcon::Trigger: MouseMessage(tmLButtonDown, at); break;
      case QSystemTrayIcon::Context: MouseMessage(tmRButtonDown, at); break;
      case QSystemTrayIcon::MiddleClick: MouseMessage(tmMButtonDown, at); break;
      case QSystemTrayIcon::DoubleClick: MouseMessage(tmLButtonDblClk, at); break;
      default: MouseMessage(tmOther, at); break;
    }
  });
  return *tray_;
}

void TTrayIcon::SetIcon(const QIcon& Value) {
  icon_ = Value;
  UpdateIcon();
}

void TTrayIcon::SetTip(const QString& Value) {
  tip_ = Value.left(kMaxTrayTipLength);
  UpdateIcon();
}

QIcon TTrayIcon::ShownIcon() const {
  if (!icon_.isNull()) return icon_;
  return QApplication::style()->standardIcon(QStyle::SP_DesktopIcon);
}

void TTrayIcon::AddIcon() {
  QSystemTrayIcon& tray = Tray();
  UpdateIcon();
  if (tray.isVisible()) return;
  tray.show();
  qApp->installEventFilter(this);
}

void TTrayIcon::UpdateIcon() {
  if (!tray_) return;  // AddIcon shows the current icon and tip
  tray_->setIcon(ShownIcon());
  tray_->setToolTip(tip_);
}

void TTrayIcon::RemoveIcon() {
  // The application may be gone when the destructor calls this. The platform icon is hidden but
  // kept, so a later AddIcon shows it again.
  if (qApp) qApp->removeEventFilter(this);
  if (tray_) tray_->hide();
}

bool TTrayIcon::SystemTrayAvailable() {
  return trayAvailableOverride ? *trayAvailableOverride : QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::SetSystemTrayAvailable(std::optional<bool> Value) { trayAvailableOverride = Value; }

bool TTrayIcon::Visible() const { return tray_ && tray_->isVisible(); }

void TTrayIcon::MouseMessage(TTrayMouseMessage Message, QPoint ScreenPos) {
  switch (Message) {
    case tmMouseMove:
      if (OnMouseMove) OnMouseMove(this);
      break;
    // With a menu set, a right press opens it and raises no event; without one it counts as an
    // ordinary press. OnClick is raised on a press too, but just when OnMouseDown has no handler.
    case tmRButtonDown:
      if (popupMenu_) {
        popupMenu_->popup(ScreenPos);
        break;
      }
      [[fallthrough]];
    case tmLButtonDown:
    case tmMButtonDown:
      if (OnMouseDown)
        OnMouseDown(this);
      else if (OnClick)
        OnClick(this);
      break;
    case tmLButtonUp:
    case tmRButtonUp:
    case tmMButtonUp:
      if (OnMouseUp) OnMouseUp(this);
      break;
    case tmLButtonDblClk:
    case tmRButtonDblClk:
    case tmMButtonDblClk:
      if (OnDblClick) OnDblClick(this);
      break;
    case tmOther:
      break;
  }
}

bool TTrayIcon::eventFilter(QObject* Watched, QEvent* Event) {
  const QEvent::Type t = Event->type();
  if ((t == QEvent::MouseMove || t == QEvent::MouseButtonRelease) && IsTrayWindow(Watched)) {
    auto* e = static_cast<QMouseEvent*>(Event);
    const QPoint at = e->globalPosition().toPoint();
    MouseMessage(t == QEvent::MouseMove ? tmMouseMove : UpMessage(e->button()), at);
  }
  return QObject::eventFilter(Watched, Event);
}

TMinimizeWatcher::TMinimizeWatcher(QWidget* Window, std::function<void()> Handler)
    : QObject(Window), handler_(std::move(Handler)) {
  // The window is also the parent, which eventFilter compares against; it must not be null.
  Window->installEventFilter(this);
}

bool TMinimizeWatcher::eventFilter(QObject* Watched, QEvent* Event) {
  // The event comes after the change, so isMinimized tells the new state and oldState the one
  // before. Maximized to minimized calls the handler; a further change while minimized does not.
  if (Event->type() == QEvent::WindowStateChange && Watched == parent() &&
      static_cast<QWidget*>(Watched)->isMinimized() &&
      !(static_cast<QWindowStateChangeEvent*>(Event)->oldState() & Qt::WindowMinimized))
    handler_();
  return QObject::eventFilter(Watched, Event);
}
