/*
 * Keeps the clip state, converts logical to device coordinates and paints shapes and pictures on
 * scaled targets. Clip and excluded rectangles stay logical and are converted when used.
 * PaintShape lets QPainter blend a plain copy with nothing excluded; otherwise it goes through
 * PaintArea, as DeviceLine does, which renders a coverage mask and then mixes pixel by pixel.
 * DeviceStretch picks one source pixel for each device pixel.
 */
#include "platform/CanvasDevice.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

#include "platform/PixelMix.h"
#include "platform/SysColors.h"

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

}  // namespace

TRect TCanvasSurface::ClipRect() const {
  if (!target_) return TRect{};
  const QSizeF logical = target_->deviceIndependentSize();
  // Rounded up so that a partly covered last logical pixel still counts: 5 device pixels at ratio
  // 2 are 2.5 logical ones and give 3.
  const TRect all{0, 0, int(std::ceil(logical.width())), int(std::ceil(logical.height()))};
  return clip_ ? all.Intersected(*clip_) : all;
}

void TCanvasSurface::ExcludeClipRect(const TRect& R) {
  if (!R.IsEmpty()) excluded_.push_back(R);
}

bool TCanvasSurface::Excluded(int X, int Y) const {
  // X and Y are device pixels (the same as logical ones at ratio 1).
  for (const TRect& r : excluded_)
    if (ToDevice(r).Contains(X, Y)) return true;
  return false;
}

// ClipRect is logical while Excluded takes device pixels, so callers must be at ratio 1, where the
// two are the same.
bool TCanvasSurface::InClip(int X, int Y) const { return ClipRect().Contains(X, Y) && !Excluded(X, Y); }

void TCanvasSurface::ClipPainter(QPainter& P) const {
  const TRect c = ClipRect();
  if (excluded_.empty()) {
    P.setClipRect(c.Left, c.Top, c.Width(), c.Height());
    return;
  }
  // Built from logical rectangles, since the painter applies the image's ratio itself.
  QRegion region(c.Left, c.Top, c.Width(), c.Height());
  for (const TRect& r : excluded_) region -= QRegion(r.Left, r.Top, r.Width(), r.Height());
  P.setClipRegion(region);
}

// Edges are rounded, not widths, so rectangles that share an edge still share it: at ratio 1.5,
// 0..1 becomes 0..2 and 1..2 becomes 2..3. Halves go up on both sides of zero, so -1.5 gives -1.
int TCanvasSurface::Snap(int V) const {
  const double r = Ratio();
  return r == 1.0 ? V : int(std::floor(V * r + 0.5));
}

TRect TCanvasSurface::ToDevice(const TRect& R) const {
  if (!Scaled()) return R;
  return TRect{Snap(R.Left), Snap(R.Top), Snap(R.Right), Snap(R.Bottom)};
}

TRect TCanvasSurface::DeviceClip() const {
  if (!target_) return TRect{};
  // Taken from the image's real size, so anything cut to this rectangle can be written to the rows
  // without further bounds checks.
  const TRect all{0, 0, target_->width(), target_->height()};
  return clip_ ? all.Intersected(ToDevice(*clip_)) : all;
}

// Path is logical. The mask is complete before the mode is applied, so each pixel changes at most
// once and an inverting stroke cannot cancel itself where it overlaps.
void TCanvasSurface::PaintArea(const QPainterPath& Path, TColor Color, TPenMode Mode) {
  if (Path.isEmpty()) return;
  const double r = Ratio();
  const QRectF b = Path.boundingRect();
  // One extra device pixel on each side leaves room for antialiased edges.
  const TRect box = TRect{int(std::floor(b.left() * r)) - 1, int(std::floor(b.top() * r)) - 1,
                          int(std::ceil(b.right() * r)) + 1, int(std::ceil(b.bottom() * r)) + 1}
                        .Intersected(DeviceClip());
  if (box.IsEmpty()) return;
  // How much of each device pixel the shape covers, 0..255.
  QImage mask(box.Width(), box.Height(), QImage::Format_Alpha8);
  mask.fill(0);
  {
    // The enclosing block ends the painter before the mask's rows are read.
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Set before the scale, so the shift counts in device pixels: at ratio 2 with box.Left 19, a
    // path point at 10 lands at 20 - 19 = 1 in the mask.
    p.translate(-box.Left, -box.Top);
    p.scale(r, r);
    p.fillPath(Path, QColor(0, 0, 0, 255));
  }
  const std::uint32_t pen = ColorToQRgb(Color) & 0x00FFFFFFu;
  for (int y = box.Top; y < box.Bottom; ++y) {
    const uchar* cover = mask.constScanLine(y - box.Top);
    auto* row = reinterpret_cast<std::uint32_t*>(target_->scanLine(y));
    for (int x = box.Left; x < box.Right; ++x) {
      const unsigned a = cover[x - box.Left];
      if (a == 0 || (!excluded_.empty() && Excluded(x, y))) continue;
      const std::uint32_t under = row[x] & 0x00FFFFFFu;
      // full is the pixel as it would be under complete coverage; the mask value then decides how
      // far the old pixel moves towards it.
      std::uint32_t full = pen;
      if (Mode == pmNot) full = ~under & 0x00FFFFFFu;
      if (Mode == pmXor) full = under ^ pen;
      row[x] = MixPixels(under, full, a);
    }
  }
}

void TCanvasSurface::PaintShape(const QPainterPath& Fill, const QPainterPath& Outline, bool Closed, const TPen& Pen,
                                const TBrush& Brush) {
  const bool fill = Brush.Style != bsClear && !Fill.isEmpty();
  const bool outline = Pen.Style != psClear && !Outline.isEmpty();
  // An open line begins and ends at pixel centres. The square cap adds half a pen width there, so
  // a horizontal one-pixel line covers its end pixels whole. A closed shape has no ends to extend.
  const QPen pen(QBrush(ToQColor(Pen.Color)), std::max(1, Pen.Width), Qt::SolidLine,
                 Closed ? Qt::FlatCap : Qt::SquareCap, Qt::MiterJoin);
  // The pen mode matters only if there is an outline, because the fill is a plain copy on both
  // routes.
  if ((!outline || Pen.Mode == pmCopy) && excluded_.empty()) {
    // Plain painting: Qt's antialiasing blends by coverage as PaintArea would.
    QPainter p(target_);
    ClipPainter(p);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(outline ? pen : QPen(Qt::NoPen));
    p.setBrush(fill ? QBrush(ToQColor(Brush.Color)) : QBrush(Qt::NoBrush));
    if (fill && outline && Fill == Outline) {
      p.drawPath(Fill);  // one pass for a shape filled and outlined alike
      return;
    }
    if (fill) p.fillPath(Fill, ToQColor(Brush.Color));
    if (outline) p.strokePath(Outline, pen);
    return;
  }
  if (fill) PaintArea(Fill, Brush.Color, pmCopy);
  if (!outline) return;
  QPainterPathStroker stroker(pen);
  QPainterPath area = stroker.createStroke(Outline);
  // The stroke's area can overlap itself, and the even-odd rule would leave holes there.
  area.setFillRule(Qt::WindingFill);
  PaintArea(area, Pen.Color, Pen.Mode);
}

// At a device pixel ratio other than 1: logical coordinates, device pixels.
void TCanvasSurface::DeviceLine(TPoint From, TPoint To, const TPen& Pen) {
  if (!target_ || target_->isNull() || Pen.Style == psClear || From == To) return;
  // From the start pixel's near edge up to the end pixel's near edge: the end point is
  // left out as at ratio 1.
  const double dx = To.X - From.X, dy = To.Y - From.Y;
  const double len = std::hypot(dx, dy);
  // From (2,0) to (5,0) the line runs from x = 2 to x = 5 and covers pixels 2, 3 and 4. Equal
  // points have returned above, so len is not zero.
  const double ux = dx / len * 0.5, uy = dy / len * 0.5;
  QPainterPath line(QPointF(From.X + 0.5 - ux, From.Y + 0.5 - uy));
  line.lineTo(To.X + 0.5 - ux, To.Y + 0.5 - uy);
  QPainterPathStroker stroker;
  stroker.setWidth(std::max(1, Pen.Width));
  stroker.setCapStyle(Qt::FlatCap);
  PaintArea(stroker.createStroke(line), Pen.Color, Pen.Mode);
}

void TCanvasSurface::DeviceStretch(const TRect& R, const QImage& Image) {
  const double r = Ratio();
  const TRect d = ToDevice(R);
  const TRect c = d.Intersected(DeviceClip());
  if (c.IsEmpty() || d.IsEmpty()) return;
  const QImage src = Image.format() == QImage::Format_RGB32 ? Image : Image.convertToFormat(QImage::Format_RGB32);
  const int sw = src.width(), sh = src.height();
  // A picture built at this ratio holds device pixels already.
  const bool devicePicture = std::abs(Image.devicePixelRatio() - r) < 1e-9;
  // Serves both axes: D is the device column or row, and the sizes and near edges are those of the
  // whole rectangle, not of its clipped part.
  auto sourceIndex = [&](int D, int Near, int DeviceSize, int LogicalNear, int LogicalSize, int SourceSize) {
    long long s = 0;
    // Rounding the edges can make the place one pixel larger or smaller than the picture;
    // stretching for that would double or drop a line inside it.
    if (devicePicture && std::abs(SourceSize - DeviceSize) <= 1) {
      s = D - Near;  // made for this place: copied pixel for pixel
    } else if (devicePicture) {
      s = (long long)(D - Near) * SourceSize / DeviceSize;
    } else {
      // The device pixel's centre in logical pixels, taken through the rule of ratio 1.
      const double x = (D + 0.5) / r - 0.5 - LogicalNear;
      // With 4 source pixels on 4 logical ones at ratio 2, device pixel 3 gives x = 1.25 and
      // source 1. Device pixel 0 gives -0.25, which floors to -1 and is clamped to 0.
      s = (long long)std::floor(x * SourceSize / LogicalSize);
    }
    return int(std::clamp<long long>(s, 0, SourceSize - 1));
  };
  // The column choice is the same for each row, so it is worked out once.
  std::vector<int> cols(c.Width());
  for (int x = c.Left; x < c.Right; ++x)
    cols[x - c.Left] = sourceIndex(x, d.Left, d.Width(), R.Left, R.Width(), sw);
  for (int y = c.Top; y < c.Bottom; ++y) {
    const int sy = sourceIndex(y, d.Top, d.Height(), R.Top, R.Height(), sh);
    const auto* in = reinterpret_cast<const std::uint32_t*>(src.constScanLine(sy));
    auto* out = reinterpret_cast<std::uint32_t*>(target_->scanLine(y));
    for (int x = c.Left; x < c.Right; ++x)
      if (excluded_.empty() || !Excluded(x, y)) out[x] = kOpaque | in[cols[x - c.Left]];
  }
}
