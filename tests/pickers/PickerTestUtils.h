/*
 * Builds mouse events in a widget's own coordinates and delivers them synchronously, so a test can
 * check the result on its next line. Press, Drag, Hover and Release go through Send and differ in
 * the button that causes the event and the buttons still held.
 */
#pragma once
// Mouse events sent straight to a control, with the buttons held that a drag needs.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace pickertest {

inline void Send(QWidget& w, QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held,
                 Qt::KeyboardModifiers mods = Qt::NoModifier) {
  const QPointF local(x, y);
  QMouseEvent e(type, local, QPointF(w.mapToGlobal(QPoint(x, y))), button, held, mods);
  QApplication::sendEvent(&w, &e);
}
inline void Press(QWidget& w, int x, int y, Qt::MouseButton b = Qt::LeftButton) {
  Send(w, QEvent::MouseButtonPress, x, y, b, b);
}
inline void Drag(QWidget& w, int x, int y) { Send(w, QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton); }
inline void Hover(QWidget& w, int x, int y) { Send(w, QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton); }
// Qt reports the held buttons without the one just released, hence none here.
inline void Release(QWidget& w, int x, int y, Qt::MouseButton b = Qt::LeftButton) {
  Send(w, QEvent::MouseButtonRelease, x, y, b, Qt::NoButton);
}

}  // namespace pickertest
