#pragma once
// Ending the program from outside as closing its window does: the desktop session or
// a service manager asking it to stop (SIGTERM), the terminal it runs in going away
// (SIGHUP), Ctrl+C there (SIGINT). The signal only wakes the event loop; OnEnd runs
// there, where the window may save its settings. One watch at a time; while it lives
// it owns these three signals, and it gives them back to their defaults when it goes.

#include <QObject>

#include "platform/CustomControl.h"

class QSocketNotifier;

class TSessionEndWatch : public QObject {
  Q_OBJECT
 public:
  explicit TSessionEndWatch(QObject* Parent = nullptr);
  ~TSessionEndWatch() override;
  TSessionEndWatch(const TSessionEndWatch&) = delete;
  TSessionEndWatch& operator=(const TSessionEndWatch&) = delete;

  // Raised in the event loop after one or more of the signals arrived.
  TNotifyEvent OnEnd;

 private:
  void Drain();

  QSocketNotifier* notifier_ = nullptr;
};
