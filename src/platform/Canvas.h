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
#include "platform/CanvasDevice.h"

class QPainter;

class TCanvas : public TCanvasSurface {
 public:
  TCanvas() = default;
  explicit TCanvas(QImage* Target) : TCanvasSurface(Target) {}

  TPen Pen;
  TBrush Brush;
  QFont Font;
  TColor FontColor = clWindowText;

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
  // Nearest-pixel stretch of the whole image onto R: rows and columns are dropped or
  // repeated, neighbouring pixels are never blended.
  void StretchDraw(const TRect& R, const QImage& Image);

 private:
  // Applies the pen mode to one pixel (already clipped).
  void PlotPen(int X, int Y);
  void FillSpan(int Left, int Right, int Y, std::uint32_t Pixel, TPenMode Mode);
  void FillRectMode(const TRect& R, TColor Color, TPenMode Mode);
  void FillPolygon(const std::vector<TPoint>& Points);
  // Applies the pen once to each gathered pixel (duplicates dropped).
  void PlotGathered(std::vector<TPoint>& Pixels);

  TPoint penPos_;
  // While set, the pen's pixels are collected here instead of drawn.
  std::vector<TPoint>* gathered_ = nullptr;
};
