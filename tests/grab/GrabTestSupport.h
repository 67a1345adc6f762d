#pragma once
// A fake screen and fake dialogs for the eyedropper tests, and a way to drive one grab.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <vector>

#include "grab/mbDeskPickerButton.h"
#include "platform/Dialogs.h"
#include "platform/ScreenPixels.h"

namespace grabtest {

// Every desktop point has its own color: red = x, green = y, blue = 7 (mod 256).
inline TColor ColorAt(int X, int Y) { return RGB(X, Y, 7); }

struct TFakeScreen : TScreenPixels {
  bool Readable = true;
  TPickOutcome Outcome = TPickOutcome::poPicked;
  TColor Picked = clNone;
  std::vector<TPoint>* Reads = nullptr;
  std::vector<TRect>* AreaReads = nullptr;  // one entry per block request
  std::vector<TPoint>* PointerMoves = nullptr;
  QRect Bounds;  // when set, points outside it have no pixel

  bool CanRead(QString& Reason) const override {
    if (!Readable) Reason = QStringLiteral("No reading here.");
    return Readable;
  }
  TColor Pixel(int X, int Y) override {
    if (Reads) Reads->push_back(TPoint{X, Y});
    return At(X, Y);
  }
  std::vector<TColor> Area(int X, int Y, int W, int H) override {
    if (AreaReads) AreaReads->push_back(TRect{X, Y, X + W, Y + H});
    std::vector<TColor> out;
    for (int y = Y; y < Y + H; ++y)
      for (int x = X; x < X + W; ++x) out.push_back(At(x, y));
    return out;
  }
  void MovePointer(int X, int Y) override {
    if (PointerMoves) PointerMoves->push_back(TPoint{X, Y});
  }
  TColor At(int X, int Y) const {
    return Bounds.isEmpty() || Bounds.contains(X, Y) ? ColorAt(X, Y) : CLR_INVALID;
  }
  TPickOutcome PickColor(TColor& Color, QString& Error) override {
    if (Outcome == TPickOutcome::poPicked) Color = Picked;
    if (Outcome == TPickOutcome::poUnavailable) Error = QStringLiteral("No picker either.");
    return Outcome;
  }
};

struct TFakeDialogs : TDialogs {
  QStringList* Messages = nullptr;
  void ShowMessage(QWidget*, const QString& Text) override { Messages->append(Text); }
  void ShowError(QWidget*, const QString& Text) override { Messages->append(Text); }
};

// Mouse and key input as the platform delivers it to the overlay (desktop positions).
inline void MoveTo(QWidget& W, QPoint Desktop, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
  QMouseEvent e(QEvent::MouseMove, W.mapFromGlobal(QPointF(Desktop)), QPointF(Desktop), Qt::NoButton,
                Qt::NoButton, Mods);
  QApplication::sendEvent(&W, &e);
}
inline void Release(QWidget& W, QPoint Desktop, Qt::MouseButton Button) {
  QMouseEvent press(QEvent::MouseButtonPress, W.mapFromGlobal(QPointF(Desktop)), QPointF(Desktop), Button,
                    Button, Qt::NoModifier);
  QApplication::sendEvent(&W, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, W.mapFromGlobal(QPointF(Desktop)), QPointF(Desktop), Button,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&W, &release);
}
inline void PressKey(QWidget& W, int Key, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, Key, Mods);
  QApplication::sendEvent(&W, &e);
}
inline void Wheel(QWidget& W, QPoint Desktop, int Delta) {
  QWheelEvent e(W.mapFromGlobal(QPointF(Desktop)), QPointF(Desktop), QPoint(), QPoint(0, Delta), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&W, &e);
}

// Presses the button (or runs Start, which should press it) and, once the overlay is
// up, runs Script on it. A grab that the
// script leaves running is cancelled afterwards so a failing test cannot hang; the
// result says whether the grab was still running when the script returned.
inline bool RunGrab(TmbDeskPickerButton& Button, const std::function<void(TScreenForm&)>& Script,
                    const std::function<void()>& Start = nullptr) {
  bool stillRunning = false;
  QTimer start;  // dies with this call, so it never fires into a later test
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, [&] {
    TScreenForm* form = Button.ScreenForm();
    if (!form) return;
    Script(*form);
    if (Button.ScreenForm() && Button.ScreenForm()->Grabbing()) {
      stillRunning = true;
      Button.ScreenForm()->EndSelection(0, 0, false);
    }
  });
  start.start(0);
  if (Start)
    Start();
  else
    Button.Click();
  return stillRunning;
}

}  // namespace grabtest
