#pragma once
// An icon of the program in the desktop's notification area (the tray), over Qt's
// QSystemTrayIcon. It is added, updated and removed on request; the mouse on it raises
// the events below, and a right-button press opens PopupMenu.

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/CustomControl.h"

class QMenu;
class QSystemTrayIcon;
class QWidget;

// Mouse activity on the icon, as the tray reports it.
enum TTrayMouseMessage {
  tmMouseMove,
  tmLButtonDown,
  tmRButtonDown,
  tmMButtonDown,
  tmLButtonUp,
  tmRButtonUp,
  tmMButtonUp,
  tmLButtonDblClk,
  tmRButtonDblClk,
  tmMButtonDblClk,
  tmOther
};

// The longest tooltip the tray takes; longer ones are cut.
constexpr int kMaxTrayTipLength = 63;

class TTrayIcon : public QObject {
  Q_OBJECT
 public:
  // Owner is the window the icon stands for; TrayID counts the tray icons on it.
  explicit TTrayIcon(QWidget* Owner);
  ~TTrayIcon() override;

  // The picture in the tray; an empty icon shows a stock icon of the desktop.
  QIcon Icon() const { return icon_; }
  void SetIcon(const QIcon& Value);
  // Tooltip of the icon: none when empty; cut after 63 characters.
  QString Tip() const { return tip_; }
  void SetTip(const QString& Value);
  QMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(QMenu* Value) { popupMenu_ = Value; }
  // 1 for the first tray icon of its window, 2 for the second...; 0 without a window.
  int TrayID() const { return trayID_; }

  void AddIcon();
  void UpdateIcon();
  void RemoveIcon();
  // True while the icon is in the tray.
  bool Visible() const;

  // Whether the desktop has a tray to show icons in.
  static bool SystemTrayAvailable();
  // Decides SystemTrayAvailable for tests; nullopt asks the desktop again.
  static void SetSystemTrayAvailable(std::optional<bool> Value);

  // Routes one mouse message of the tray; ScreenPos is where a menu opens.
  void MouseMessage(TTrayMouseMessage Message, QPoint ScreenPos);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnMouseDown;
  TNotifyEvent OnMouseMove;
  TNotifyEvent OnMouseUp;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  QIcon ShownIcon() const;
  QSystemTrayIcon& Tray();

  QWidget* owner_;
  QIcon icon_;
  QString tip_;
  QMenu* popupMenu_ = nullptr;
  int trayID_ = 0;
  std::unique_ptr<QSystemTrayIcon> tray_;
};

// Calls Handler each time Window becomes minimized (the platform's minimize notice).
class TMinimizeWatcher : public QObject {
  Q_OBJECT
 public:
  TMinimizeWatcher(QWidget* Window, std::function<void()> Handler);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  std::function<void()> handler_;
};
