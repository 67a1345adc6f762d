#pragma once
// A drawing surface over a 32-bit image (QImage::Format_RGB32), with the pixel rules
// the controls are written for:
//  - antialiasing is off; rectangles cover Left..Right-1 x Top..Bottom-1 and their
//    outline lies inside them;
//  - LineTo draws from the pen position up to, but not including, the end point;
//  - the pen mode pmNot inverts what lies under the pen, pmXor xors the pen color in;
//  - a clip rectangle limits every operation, less any rectangles excluded from it.
// Rectangles, frames, lines and pixels are drawn pixel by pixel, so they are exact in
// every pen mode; ellipses, polygons and text go through QPainter with the matching
// raster operation.
//
// Device pixels: when the target image carries a device pixel ratio other than 1, every
// coordinate stays logical and the canvas draws at the image's resolution instead:
//  - rectangles, frames and pixels cover the device pixels from round(edge * ratio), so
//    neighbouring rectangles still meet without gap or overlap;
//  - ellipses, polygons and lines are antialiased shapes through the same pixel centres
//    the rules above use (a one-pixel pen is one logical pixel wide), and the pen mode is
//    applied in proportion to how much of a device pixel the shape covers;
//  - a picture of ratio 1 is sampled at device pixel centres with the nearest-pixel rule
//    of StretchDraw: device pixel d shows what logical pixel x = (d + 0.5) / ratio - 0.5
//    shows at ratio 1 (the same pixel at ratio 1), and a picture built at the target's
//    ratio is copied pixel for pixel.
// At ratio 1 nothing of this applies.

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"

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

class TBitmap32;
class QPainter;

class TCanvas {
 public:
  TCanvas() = default;
  explicit TCanvas(QImage* Target) : target_(Target) {}
  void SetTarget(QImage* Target) { target_ = Target; }
  QImage* Target() const { return target_; }
  // Device pixels per logical pixel of the target (1 without a target).
  double Ratio() const { return target_ ? target_->devicePixelRatio() : 1.0; }
  // The device pixels a logical rectangle covers (the rectangle itself at ratio 1).
  TRect ToDevice(const TRect& R) const;

  TPen Pen;
  TBrush Brush;
  QFont Font;
  TColor FontColor = clWindowText;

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

  // Fills R with the brush (no outline).
  void FillRect(const TRect& R);
  // One-pixel frame on R's border in the brush color.
  void FrameRect(const TRect& R);
  // Outline with the pen, inside filled with the brush.
  void Rectangle(int Left, int Top, int Right, int Bottom);
  void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
  // Ellipse inscribed in the rectangle: outline with the pen, inside with the brush.
  void Ellipse(int Left, int Top, int Right, int Bottom);
  void Ellipse(const TRect& R) { Ellipse(R.Left, R.Top, R.Right, R.Bottom); }
  // Closed polygon: inside with the brush, outline with the pen.
  void Polygon(const std::vector<TPoint>& Points);
  // Open line through the points, each segment without its end point, the last end point included.
  void Polyline(const std::vector<TPoint>& Points);

  void MoveTo(int X, int Y) { penPos_ = TPoint{X, Y}; }
  void LineTo(int X, int Y);
  TPoint PenPos() const { return penPos_; }

  // Pixels as TColor; reading outside the image gives clNone.
  TColor Pixel(int X, int Y) const;
  void SetPixel(int X, int Y, TColor Color);

  void TextOut(int X, int Y, const QString& Text);
  int TextWidth(const QString& Text) const;
  int TextHeight(const QString& Text) const;

  // Copies an image with its top-left corner at (X, Y).
  void Draw(int X, int Y, const QImage& Image);
  void Draw(int X, int Y, const TBitmap32& Bitmap);
  // Nearest-pixel stretch of the whole image onto R: rows and columns are dropped or
  // repeated, neighbouring pixels are never blended.
  void StretchDraw(const TRect& R, const QImage& Image);
  void StretchDraw(const TRect& R, const TBitmap32& Bitmap);

 private:
  // Applies the pen mode to one pixel (already clipped).
  void PlotPen(int X, int Y);
  void FillSpan(int Left, int Right, int Y, std::uint32_t Pixel, TPenMode Mode);
  void FillRectMode(const TRect& R, TColor Color, TPenMode Mode);
  bool InClip(int X, int Y) const;
  void FillPolygon(const std::vector<TPoint>& Points);
  // Applies the pen once to each gathered pixel (duplicates dropped).
  void PlotGathered(std::vector<TPoint>& Pixels);
  bool Excluded(int X, int Y) const;
  // Limits a painter to the clip rectangle less the exclusions.
  void ClipPainter(QPainter& P) const;

  // The device-pixel path (CanvasDevice.cpp).
  bool Scaled() const { return target_ && target_->devicePixelRatio() != 1.0; }
  int Snap(int V) const;
  // The clip rectangle in device pixels.
  TRect DeviceClip() const;
  // Covers the area of Path (logical coordinates) antialiased with Color in Mode.
  void PaintArea(const QPainterPath& Path, TColor Color, TPenMode Mode);
  // Fills Path with the brush and strokes Outline with the pen, as the rules above say.
  void PaintShape(const QPainterPath& Fill, const QPainterPath& Outline, bool Closed);
  void DeviceLineTo(int X, int Y);
  void DeviceStretch(const TRect& R, const QImage& Image);

  QImage* target_ = nullptr;
  std::optional<TRect> clip_;
  std::vector<TRect> excluded_;
  TPoint penPos_;
  // While set, the pen's pixels are collected here instead of drawn.
  std::vector<TPoint>* gathered_ = nullptr;
};
