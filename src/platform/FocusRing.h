#pragma once
// The mark of the keyboard focus around a custom-drawn control: a ring two pixels wide
// just outside the control, as the swatch has: its outer pixel in the palette's
// highlight color, its inner one black or white against the window. It
// lives in the first ancestor that is not itself custom-drawn (a composite's children
// get theirs around them on the page), above the control's neighbours, covers nothing
// but the ring and lets the mouse through. It follows the control's moves and resizes.

#include <QPointer>
#include <QWidget>

class TFocusRing : public QWidget {
  Q_OBJECT
 public:
  // Width of the ring in logical pixels.
  static constexpr int Thickness = 2;

  // Shows the ring around Control while Shown; made on the first call.
  static void Mark(QWidget* Control, bool Shown);
  // The ring of Control, or nullptr when it has none yet.
  static TFocusRing* Of(const QWidget* Control);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;

 private:
  TFocusRing(QWidget* Control, QWidget* Host);
  void Follow();

  QPointer<QWidget> control_;
};
