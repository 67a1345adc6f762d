#pragma once
// A sample of text and interface parts drawn in one color on another: a line of
// normal text (16 px regular), two of large text (24 px regular, 18.66 px bold), a
// 3 px line and a small icon-like ring with a check mark. Sizes are CSS pixels, so
// they match what a web page or a desktop at 96 dpi shows. A box well above its design
// size (398 x 84) shows the sample magnified up to 4 times, centred, with a note.

#include <QWidget>

#include "core/Color.h"

class TContrastSample : public QWidget {
  Q_OBJECT
 public:
  explicit TContrastSample(QWidget* Parent = nullptr);

  TColor TextColor() const { return text_; }
  TColor BackgroundColor() const { return background_; }
  // Both colors at once; repaints only when one changes.
  void SetColors(TColor Text, TColor Background);

  // Where the parts are drawn, for tests that read the pixels.
  static QRect LineRect();  // the 3 px line
  static QPoint IconCenter();
  // The size the sample is laid out for, and how far a box of Size magnifies it (1:
  // not at all; below 1.25 times the design size it is not worth a note).
  static const QSize kDesign;
  static double Zoom(QSize Size);

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  TColor text_ = clBlack;
  TColor background_ = clWhite;
};
