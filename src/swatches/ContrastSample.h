#pragma once
// A sample of text and interface parts drawn in one color on another: a line of
// normal text (16 px regular), two of large text (24 px regular, 18.66 px bold), a
// 3 px line and a small icon-like ring with a check mark. Sizes are CSS pixels, so
// they match what a web page or a desktop at 96 dpi shows.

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

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  TColor text_ = clBlack;
  TColor background_ = clWhite;
};
