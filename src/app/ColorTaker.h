#pragma once
// Decides when the current color counts as taken by the user, for the history: at
// once for a grab, a typed or pasted color and a kept color (Take); for everything
// that changes the color step by step (pickers dragged, keys held, cells and
// suggestions clicked), once the mouse button is released or the color has rested for
// a second (RestMs) with no button held. A color is taken once, however it settles.

#include <QObject>
#include <functional>

#include "core/Color.h"

class QTimer;

class TColorTaker : public QObject {
  Q_OBJECT
 public:
  // Current gives the current color. Watching starts with Start.
  explicit TColorTaker(std::function<TColor()> Current, QObject* Parent = nullptr);

  // From now on changes count; the color shown now is not taken.
  void Start();
  // The current color changed.
  void ColorChanged();
  // Color was taken now (also settles it).
  void Take(TColor Color);
  // Color becomes current without being taken (a color picked from the history).
  void Settle(TColor Color) { settled_ = Color; }
  // While Busy answers true (a grab runs), a resting color is not taken.
  std::function<bool()> Busy;
  std::function<void(TColor Color)> OnTaken;

  void SetRestMs(int Ms);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void Check();

  std::function<TColor()> current_;
  QTimer* rest_ = nullptr;
  TColor settled_ = clNone;
  bool started_ = false;
};
