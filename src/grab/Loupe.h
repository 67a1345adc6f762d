#pragma once
// The magnifier that follows the eyedropper: the 15 x 15 screen pixels around the
// pointer's hot spot, each drawn as a square of Zoom x Zoom points with a grid between
// them, the centre pixel outlined in black or white (whichever stands out against it),
// and below the squares the centre pixel's hex text.
//
// It never takes input and sits beside the pointer, clear of the pixels it shows, so it
// is never read back as a screen pixel itself; near the edges of a screen it moves to
// the other side of the pointer.

#include <QWidget>
#include <vector>

#include "core/Color.h"
#include "core/LoupeLayout.h"

class TLoupe : public QWidget {
  Q_OBJECT
 public:
  // Screen pixels across (and down) the loupe; the centre one is under the hot spot.
  static constexpr int kSpan = kLoupeSpan;
  static constexpr int kDefaultZoom = kLoupeDefaultZoom;
  // Distance in points from the hot spot to the loupe's nearest edge.
  static constexpr int kOffset = kLoupeOffset;

  explicit TLoupe(QWidget* Parent = nullptr);

  int Zoom() const { return zoom_; }
  // One step up (down) the zoom steps; false when already at the last (first) step.
  bool ZoomIn() { return StepZoom(1); }
  bool ZoomOut() { return StepZoom(-1); }

  // The kSpan x kSpan colors around the hot spot, row by row (CLR_INVALID where the
  // screen has no pixel); repaints.
  void SetPixels(std::vector<TColor> Pixels);
  const std::vector<TColor>& Pixels() const { return pixels_; }
  // The color the text gives (clNone: the centre pixel's own) and lines below it
  // ('\n' between them: which display profile the color went through, whether it is
  // outside sRGB); set before SetPixels.
  void SetShown(TColor Shown, const QString& Note);
  QString Text() const;
  QString Note() const { return note_; }
  TColor CentreColor() const;

  // Moves beside the hot spot at Pointer (global logical coordinates).
  void FollowPointer(const QPoint& Pointer);
  // Where the loupe goes for the hot spot at Pointer on a screen covering Screen: below
  // and right of it, or mirrored over the pointer where that leaves the screen, kept
  // on the screen; never over the pixels it shows.
  QRect PlaceFor(const QPoint& Pointer, const QRect& Screen) const;
  // The size for the current zoom: the squares, a frame and the line of text.
  QSize SizeForZoom() const;

  // The grid's top-left inside the widget, and the place of pixel (Col, Row) in it.
  QRect CellRect(int Col, int Row) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int TextHeight() const;
  bool StepZoom(int Steps);

  int zoom_ = kDefaultZoom;
  std::vector<TColor> pixels_;
  TColor shown_ = clNone;
  QString note_;
  QPoint pointer_;
  bool placed_ = false;
};
