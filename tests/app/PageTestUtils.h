#pragma once
// Helpers for the picker page tests: counting how often an event's handler runs,
// and dragging with the left button as the user does.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "platform/CustomControl.h"

namespace pagetest {

// Wraps the handler assigned to Event so that every call also counts in Calls.
inline void CountCalls(TNotifyEvent& Event, int& Calls) {
  TNotifyEvent handler = Event;
  Event = [handler, &Calls](QObject* Sender) {
    ++Calls;
    if (handler) handler(Sender);
  };
}

// Paints what is pending (some pickers report a mouse selection from their next paint).
inline void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

inline void SendMouse(QWidget* W, QEvent::Type Type, QPoint P, Qt::MouseButton Button, Qt::MouseButtons Held) {
  const QPointF local(P);
  QMouseEvent e(Type, local, W->mapTo(W->window(), local), W->mapToGlobal(local), Button, Held, Qt::NoModifier);
  QApplication::sendEvent(W, &e);
}

// Press at From, move in Steps to To with the left button held, release there; the
// widget repaints after every event.
inline void Drag(QWidget* W, QPoint From, QPoint To, int Steps = 4) {
  SendMouse(W, QEvent::MouseButtonPress, From, Qt::LeftButton, Qt::LeftButton);
  Settle();
  for (int i = 1; i <= Steps; ++i) {
    SendMouse(W, QEvent::MouseMove, From + (To - From) * i / Steps, Qt::NoButton, Qt::LeftButton);
    Settle();
  }
  SendMouse(W, QEvent::MouseButtonRelease, To, Qt::LeftButton, Qt::NoButton);
  Settle();
}

// Replaces the text of a number field by typing Text, one key at a time.
inline void TypeInto(QWidget* Edit, const char* Text) {
  Edit->setFocus();
  QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Edit, Qt::Key_Delete);
  QTest::keyClicks(Edit, Text);
  Settle();
}

}  // namespace pagetest
