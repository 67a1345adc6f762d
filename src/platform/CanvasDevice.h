#pragma once
// What a canvas draws on: the target image, the clip rectangle less its exclusions,
// and the device-pixel path used when the target has a device pixel ratio other
// than 1 (see Canvas.h for the pixel rules). It knows nothing of the canvas's drawing
// operations, which are written on top of it.

#include <QImage>
#include <QPainterPath>
#include <optional>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"

class QPainter;

enum TPenMode { pmCopy, pmNot, pmXor };
enum TPenStyle { psSolid, psClear };
enum TBrushStyle { bsSolid, bsClear };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenMode Mode = pmCopy;
  TPenStyle Style = psSolid;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

class TCanvasSurface {
 public:
  void SetTarget(QImage* Target) { target_ = Target; }
  QImage* Target() const { return target_; }
  // Device pixels per logical pixel of the target (1 without a target).
  double Ratio() const { return target_ ? target_->devicePixelRatio() : 1.0; }
  // The device pixels a logical rectangle covers (the rectangle itself at ratio 1).
  TRect ToDevice(const TRect& R) const;

  // Clipping: every drawing operation stays inside ClipRect (and the image) and out of
  // every excluded rectangle. ResetClip drops the rectangle and the exclusions; a new
  // paint starts reset.
  void SetClipRect(const TRect& R) { clip_ = R; }
  void ResetClip() {
    clip_.reset();
    excluded_.clear();
  }
  TRect ClipRect() const;
  void ExcludeClipRect(const TRect& R);
  bool HasExclusions() const { return !excluded_.empty(); }

 protected:
  TCanvasSurface() = default;
  explicit TCanvasSurface(QImage* Target) : target_(Target) {}

  // Whether device pixel X, Y (a logical one at ratio 1) lies in an excluded rectangle.
  bool Excluded(int X, int Y) const;
  // Whether pixel X, Y is inside the clip rectangle and not excluded (ratio 1).
  bool InClip(int X, int Y) const;
  // Limits a painter to the clip rectangle less the exclusions.
  void ClipPainter(QPainter& P) const;

  // The device-pixel path.
  bool Scaled() const { return target_ && target_->devicePixelRatio() != 1.0; }
  int Snap(int V) const;
  // The clip rectangle in device pixels.
  TRect DeviceClip() const;
  // Covers the area of Path (logical coordinates) antialiased with Color in Mode.
  void PaintArea(const QPainterPath& Path, TColor Color, TPenMode Mode);
  // Fills Fill with Brush and strokes Outline with Pen, as the canvas's rules say.
  void PaintShape(const QPainterPath& Fill, const QPainterPath& Outline, bool Closed, const TPen& Pen,
                  const TBrush& Brush);
  // A line from From up to, not including, To.
  void DeviceLine(TPoint From, TPoint To, const TPen& Pen);
  void DeviceStretch(const TRect& R, const QImage& Image);

  QImage* target_ = nullptr;
  std::optional<TRect> clip_;
  std::vector<TRect> excluded_;
};
