/*
 * Draws shapes, lines, text and pictures into the target image. At ratio 1, rectangles, lines and
 * polygon fills end in FillSpan, which writes image rows directly and applies the pen mode and the
 * excluded rectangles; ellipses, text and unstretched pictures use a QPainter limited by
 * ClipPainter. At another ratio, lines, curves, polygons and pictures go to the base class, while
 * rectangles still pass through FillRectMode. FillSpan checks no bounds, so its callers clip
 * first. The pen position carries over from MoveTo to LineTo, and gathered_ diverts the pen's
 * pixels while a wide inverting outline is traced.
 */
#include "platform/Canvas.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/SysColors.h"

namespace {

// Or-ed into the result of each pen mode, because inverting or xoring a whole 32-bit pixel changes
// its top byte as well.
constexpr std::uint32_t kOpaque = 0xFF000000u;

std::uint32_t PixelOf(TColor c) { return kOpaque | (ColorToQRgb(c) & 0x00FFFFFFu); }

QPainter::CompositionMode CompositionFor(TPenMode mode) {
  switch (mode) {
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmCopy: break;
  }
  return QPainter::CompositionMode_Source;
}

}  // namespace

// Left, Right and Y are device pixels, Right exclusive, and must already lie inside the image;
// only the excluded rectangles are tested here. pmNot does not use Pixel: 0xFF102030 becomes
// 0xFFEFDFCF.
void TCanvas::FillSpan(int Left, int Right, int Y, std::uint32_t Pixel, TPenMode Mode) {
  auto* row = reinterpret_cast<std::uint32_t*>(target_->scanLine(Y));
  if (!excluded_.empty()) {
    // Rare (only markers exclude bands), so pixel by pixel is fine.
    for (int x = Left; x < Right; ++x) {
      if (Excluded(x, Y)) continue;
      switch (Mode) {
        case pmCopy: row[x] = Pixel; break;
        case pmNot: row[x] = kOpaque | ~row[x]; break;
        case pmXor: row[x] = kOpaque | (row[x] ^ Pixel); break;
      }
    }
    return;
  }
  switch (Mode) {
    case pmCopy: std::fill(row + Left, row + Right, Pixel); break;
    case pmNot:
      for (int x = Left; x < Right; ++x) row[x] = kOpaque | ~row[x];
      break;
    case pmXor:
      for (int x = Left; x < Right; ++x) row[x] = kOpaque | (row[x] ^ Pixel);
      break;
  }
}

// R is logical and is turned into device pixels before clipping. At ratio 1.5 the edges 1 and 3
// become 2 and 5, so columns 2 to 4 are filled.
void TCanvas::FillRectMode(const TRect& R, TColor Color, TPenMode Mode) {
  if (!target_ || target_->isNull()) return;
  const TRect r = ToDevice(R).Intersected(DeviceClip());
  if (r.IsEmpty()) return;
  const std::uint32_t pixel = PixelOf(Color);
  for (int y = r.Top; y < r.Bottom; ++y) FillSpan(r.Left, r.Right, y, pixel, Mode);
}

void TCanvas::FillRect(const TRect& R) {
  if (Brush.Style == bsClear) return;
  FillRectMode(R, Brush.Color, pmCopy);
}

// The sides start below the top band and stop above the bottom one. The height and width tests
// drop a second band that would fall on the first. Brush.Style is not looked at, so a clear brush
// still gives a frame.
void TCanvas::FrameRect(const TRect& R) {
  if (R.IsEmpty()) return;
  FillRectMode(TRect{R.Left, R.Top, R.Right, R.Top + 1}, Brush.Color, pmCopy);
  if (R.Height() > 1) FillRectMode(TRect{R.Left, R.Bottom - 1, R.Right, R.Bottom}, Brush.Color, pmCopy);
  FillRectMode(TRect{R.Left, R.Top + 1, R.Left + 1, R.Bottom - 1}, Brush.Color, pmCopy);
  if (R.Width() > 1) FillRectMode(TRect{R.Right - 1, R.Top + 1, R.Right, R.Bottom - 1}, Brush.Color, pmCopy);
}

void TCanvas::Rectangle(int Left, int Top, int Right, int Bottom) {
  const TRect r{Left, Top, Right, Bottom};
  if (r.IsEmpty()) return;
  const bool outline = Pen.Style != psClear;
  const int w = outline ? std::max(1, Pen.Width) : 0;
  // The fill stops at the outline's inner edge, so an inverting or xoring pen acts on what was in
  // the image before and not on the brush color.
  if (Brush.Style != bsClear) FillRectMode(r.Inset(w), Brush.Color, pmCopy);
  if (!outline) return;
  // Four bands that never overlap, so inverting and xor modes touch each pixel once.
  FillRectMode(TRect{r.Left, r.Top, r.Right, std::min(r.Bottom, r.Top + w)}, Pen.Color, Pen.Mode);
  // With height 3 and a pen of 2, the top band takes rows 0 and 1 and the bottom one starts at
  // max(2, 1) = 2, so no row is hit twice.
  if (r.Height() > w)
    FillRectMode(TRect{r.Left, std::max(r.Top + w, r.Bottom - w), r.Right, r.Bottom}, Pen.Color, Pen.Mode);
  const int innerTop = r.Top + w, innerBottom = r.Bottom - w;
  if (innerBottom > innerTop) {
    FillRectMode(TRect{r.Left, innerTop, std::min(r.Right, r.Left + w), innerBottom}, Pen.Color, Pen.Mode);
    if (r.Width() > w)
      FillRectMode(TRect{std::max(r.Left + w, r.Right - w), innerTop, r.Right, innerBottom}, Pen.Color, Pen.Mode);
  }
}

// Stamps a square of the pen's width. Half is rounded down, so width 3 covers X-1 to X+1 and width
// 4 covers X-1 to X+2. While gathering, the points are stored unclipped and PlotGathered clips
// them later.
void TCanvas::PlotPen(int X, int Y) {
  const int w = std::max(1, Pen.Width);
  const int half = (w - 1) / 2;
  if (gathered_) {
    for (int y = Y - half; y < Y - half + w; ++y)
      for (int x = X - half; x < X - half + w; ++x) gathered_->push_back(TPoint{x, y});
    return;
  }
  // LineTo and Polyline take another route when scaled, so X and Y are device pixels as well as
  // logical ones here, as FillSpan expects.
  if (w == 1) {
    if (!InClip(X, Y)) return;
    FillSpan(X, X + 1, Y, PixelOf(Pen.Color), Pen.Mode);
    return;
  }
  FillRectMode(TRect{X - half, Y - half, X - half + w, Y - half + w}, Pen.Color, Pen.Mode);
}

void TCanvas::LineTo(int X, int Y) {
  if (Scaled()) {
    const TPoint from = penPos_;
    penPos_ = TPoint{X, Y};
    DeviceLine(from, penPos_, Pen);
    return;
  }
  if (target_ && !target_->isNull() && Pen.Style != psClear) {
    // When Polygon is already gathering, the line adds to that list and leaves the plotting to it,
    // so overlaps between neighbouring edges are dropped too.
    const bool gather = Pen.Mode != pmCopy && Pen.Width > 1 && !gathered_;
    std::vector<TPoint> pixels;
    if (gather) gathered_ = &pixels;
    // Bresenham from the pen position; the end point itself is not drawn.
    int x = penPos_.X, y = penPos_.Y;
    const int dx = std::abs(X - x), sx = x < X ? 1 : -1;
    const int dy = -std::abs(Y - y), sy = y < Y ? 1 : -1;
    // dy is kept negative, so one error term serves both axes and a diagonal step takes both
    // branches. From (0,0) to (3,1) err starts at 2 and the pixels plotted are (0,0), (1,0) and
    // (2,1).
    int err = dx + dy;
    while (x != X || y != Y) {
      PlotPen(x, y);
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y += sy;
      }
    }
    if (gather) {
      gathered_ = nullptr;
      PlotGathered(pixels);
    }
  }
  // The pen moves even when nothing was drawn, for a clear pen or a missing target, so the next
  // LineTo starts from the right point.
  penPos_ = TPoint{X, Y};
}

void TCanvas::Polyline(const std::vector<TPoint>& Points) {
  if (Points.empty()) return;
  if (Scaled()) {
    // The whole line becomes one path, so an inverting pen acts once where segments meet. Adding
    // 0.5 puts each vertex at the centre of its logical pixel.
    QPainterPath path(QPointF(Points.front().X + 0.5, Points.front().Y + 0.5));
    for (std::size_t i = 1; i < Points.size(); ++i) path.lineTo(Points[i].X + 0.5, Points[i].Y + 0.5);
    PaintShape(QPainterPath(), path, false, Pen, Brush);
    penPos_ = Points.back();
    return;
  }
  MoveTo(Points.front().X, Points.front().Y);
  for (std::size_t i = 1; i < Points.size(); ++i) LineTo(Points[i].X, Points[i].Y);
  const TPoint last = Points.back();
  // Each LineTo left out its end point, which the next one drew as its start, so only the last
  // vertex is missing. A list of one point is drawn by this call alone.
  if (Pen.Style != psClear && target_ && !target_->isNull()) PlotPen(last.X, last.Y);
}

TColor TCanvas::Pixel(int X, int Y) const {
  if (target_ && Scaled()) {
    // The device pixel under the logical pixel's centre.
    const double r = Ratio();
    // At ratio 1.5 logical pixel 1 has its centre at 2.25, so device pixel 2 is read.
    X = int(std::floor((X + 0.5) * r));
    Y = int(std::floor((Y + 0.5) * r));
  }
  // Reading ignores the clip and the excluded rectangles; only the image's own bounds count.
  if (!target_ || X < 0 || Y < 0 || X >= target_->width() || Y >= target_->height()) return clNone;
  const auto* row = reinterpret_cast<const std::uint32_t*>(target_->constScanLine(Y));
  const std::uint32_t p = row[X];
  return RGB(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
}

void TCanvas::SetPixel(int X, int Y, TColor Color) {
  if (target_ && Scaled()) {
    // One logical pixel can cover several device pixels: at ratio 2, X = 3 fills columns 6 and 7.
    FillRectMode(TRect{X, Y, X + 1, Y + 1}, Color, pmCopy);
    return;
  }
  if (!target_ || !InClip(X, Y)) return;
  FillSpan(X, X + 1, Y, PixelOf(Color), pmCopy);
}

void TCanvas::Ellipse(int Left, int Top, int Right, int Bottom) {
  if (!target_ || target_->isNull() || Right - Left < 1 || Bottom - Top < 1) return;
  if (Scaled()) {
    // The pen's centre line runs through the centres of the outline pixels.
    const double w = Pen.Style == psClear ? 0 : std::max(1, Pen.Width);
    QPainterPath fill, outline;
    // Half the pen width is taken off each side, so the outer edge of the stroke touches the
    // rectangle: a pen of 3 moves the path in by 1.5. Without a pen the fill reaches the rectangle
    // itself.
    fill.addEllipse(QRectF(Left + w / 2, Top + w / 2, Right - Left - w, Bottom - Top - w));
    if (Pen.Style != psClear) outline = fill;
    PaintShape(fill, outline, true, Pen, Brush);
    return;
  }
  QPainter p(target_);
  ClipPainter(p);
  p.setRenderHint(QPainter::Antialiasing, false);
  // The outline of a 1-pixel pen lies on the inscribed ellipse of Left..Right-1.
  const QRect box(Left, Top, Right - Left - 1, Bottom - Top - 1);
  if (Brush.Style != bsClear) {
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(Brush.Color));
    p.drawEllipse(box);
  }
  if (Pen.Style != psClear) {
    p.setCompositionMode(CompositionFor(Pen.Mode));
    p.setBrush(Qt::NoBrush);
    // Width 0 is Qt's cosmetic pen, which draws one pixel wide.
    p.setPen(QPen(ToQColor(Pen.Color), std::max(1, Pen.Width) == 1 ? 0 : Pen.Width));
    p.drawEllipse(box);
  }
}

void TCanvas::Polygon(const std::vector<TPoint>& Points) {
  if (!target_ || target_->isNull() || Points.size() < 2) return;
  if (Scaled()) {
    QPolygonF poly;
    for (const TPoint& p : Points) poly << QPointF(p.X + 0.5, p.Y + 0.5);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    // The same even-odd rule as in FillPolygon, so a self-crossing shape keeps its holes at each
    // ratio.
    path.setFillRule(Qt::OddEvenFill);
    PaintShape(path, Pen.Style != psClear ? path : QPainterPath(), true, Pen, Brush);
    return;
  }
  if (Brush.Style != bsClear) FillPolygon(Points);
  if (Pen.Style != psClear) {
    // A wide inverting pen would hit the pixels where its squares overlap twice and
    // cancel itself; the outline is gathered first and each pixel touched once.
    const bool gather = Pen.Mode != pmCopy && Pen.Width > 1 && !gathered_;
    std::vector<TPoint> pixels;
    if (gather) gathered_ = &pixels;
    MoveTo(Points.front().X, Points.front().Y);
    for (std::size_t i = 1; i < Points.size(); ++i) LineTo(Points[i].X, Points[i].Y);
    // The closing edge draws the last vertex and stops before the first one, which the first edge
    // has already drawn.
    LineTo(Points.front().X, Points.front().Y);
    if (gather) {
      gathered_ = nullptr;
      PlotGathered(pixels);
    }
  }
}

void TCanvas::FillPolygon(const std::vector<TPoint>& Points) {
  // Even-odd scanline fill of the rows through the vertices' integer coordinates: a
  // pixel is filled when its own point lies inside, so the fill meets the outline
  // without gaps. Each edge counts for rows y0 <= y < y1, so a vertex is not counted twice.
  const TRect clip = ClipRect();
  int top = Points.front().Y, bottom = top;
  for (const TPoint& p : Points) {
    top = std::min(top, p.Y);
    bottom = std::max(bottom, p.Y);
  }
  top = std::max(top, clip.Top);
  // bottom is the last row to fill, while clip.Bottom is one past the end.
  bottom = std::min(bottom, clip.Bottom - 1);
  const std::uint32_t pixel = PixelOf(Brush.Color);
  std::vector<double> xs;
  for (int y = top; y <= bottom; ++y) {
    xs.clear();
    for (std::size_t i = 0; i < Points.size(); ++i) {
      const TPoint a = Points[i], b = Points[(i + 1) % Points.size()];
      if (a.Y == b.Y) continue;
      const TPoint lo = a.Y < b.Y ? a : b, hi = a.Y < b.Y ? b : a;
      if (y < lo.Y || y >= hi.Y) continue;
      // For the triangle (0,0), (4,0), (0,4), row 1 crosses the slanted edge at 4 - 1 = 3 and the
      // left edge at 0, so pixels 0 to 3 are filled. Row 4 meets no edge under the half-open rule
      // and gets no fill.
      xs.push_back(lo.X + double(y - lo.Y) * (hi.X - lo.X) / (hi.Y - lo.Y));
    }
    // In sorted order the crossings alternate between entering and leaving the shape, so each pair
    // encloses one run of inside pixels.
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      const int l = std::max(int(std::ceil(xs[i])), clip.Left);
      const int r = std::min(int(std::floor(xs[i + 1])) + 1, clip.Right);
      if (l < r) FillSpan(l, r, y, pixel, pmCopy);
    }
  }
}

// Sorting brings equal points together, which std::unique needs to find them. The caller's list is
// reordered and shortened in place.
void TCanvas::PlotGathered(std::vector<TPoint>& Pixels) {
  std::sort(Pixels.begin(), Pixels.end(),
            [](const TPoint& a, const TPoint& b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
  Pixels.erase(std::unique(Pixels.begin(), Pixels.end()), Pixels.end());
  const std::uint32_t pixel = PixelOf(Pen.Color);
  for (const TPoint& p : Pixels)
    if (InClip(p.X, p.Y)) FillSpan(p.X, p.X + 1, p.Y, pixel, Pen.Mode);
}

// There is no scaled branch: a QPainter on an image with a device pixel ratio takes logical
// coordinates itself.
void TCanvas::TextOut(int X, int Y, const QString& Text) {
  if (!target_ || target_->isNull()) return;
  QPainter p(target_);
  ClipPainter(p);
  p.setFont(Font);
  const QFontMetrics fm(Font);
  if (Brush.Style != bsClear)
    p.fillRect(QRect(X, Y, fm.horizontalAdvance(Text), fm.height()), ToQColor(Brush.Color));
  p.setPen(ToQColor(FontColor));
  // Y is the top of the text, but drawText wants the baseline, hence the ascent.
  p.drawText(X, Y + fm.ascent(), Text);
}

int TCanvas::TextWidth(const QString& Text) const { return QFontMetrics(Font).horizontalAdvance(Text); }

int TCanvas::TextHeight(const QString& Text) const {
  Q_UNUSED(Text);
  return QFontMetrics(Font).height();
}

void TCanvas::Draw(int X, int Y, const QImage& Image) {
  if (!target_ || target_->isNull() || Image.isNull()) return;
  if (Scaled()) {
    const QSizeF size = Image.deviceIndependentSize();
    // With picture and target both at ratio 2, 3 pixels measure 1.5 logical ones and round up to
    // 2, or 4 device pixels. DeviceStretch accepts that surplus of one and still copies pixel for
    // pixel.
    DeviceStretch(TRect{X, Y, X + int(std::ceil(size.width())), Y + int(std::ceil(size.height()))}, Image);
    return;
  }
  QPainter p(target_);
  ClipPainter(p);
  // Source mode replaces the pixels below instead of blending the picture with them.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(X, Y, Image);
}

void TCanvas::StretchDraw(const TRect& R, const QImage& Image) {
  if (!target_ || target_->isNull() || Image.isNull() || R.IsEmpty()) return;
  if (Scaled()) {
    DeviceStretch(R, Image);
    return;
  }
  if (R.Width() == Image.width() && R.Height() == Image.height()) {
    Draw(R.Left, R.Top, Image);
    return;
  }
  const TRect c = R.Intersected(ClipRect());
  if (c.IsEmpty()) return;
  // The rows are read below as 32-bit integers, so another format must be converted first.
  const QImage src = Image.format() == QImage::Format_RGB32 ? Image : Image.convertToFormat(QImage::Format_RGB32);
  // Nearest pixel: column x of R takes source column (x * srcW) / dstW.
  std::vector<int> cols(c.Width());
  // Positions count from R.Left and not from the clipped edge, so a partly hidden picture is
  // sampled the same way. Two source columns over five give 0, 0, 0, 1, 1.
  for (int x = c.Left; x < c.Right; ++x)
    cols[x - c.Left] = int((long long)(x - R.Left) * src.width() / R.Width());
  for (int y = c.Top; y < c.Bottom; ++y) {
    const int sy = int((long long)(y - R.Top) * src.height() / R.Height());
    const auto* in = reinterpret_cast<const std::uint32_t*>(src.constScanLine(sy));
    auto* out = reinterpret_cast<std::uint32_t*>(target_->scanLine(y));
    if (excluded_.empty()) {
      for (int x = c.Left; x < c.Right; ++x) out[x] = kOpaque | in[cols[x - c.Left]];
    } else {
      for (int x = c.Left; x < c.Right; ++x)
        if (!Excluded(x, y)) out[x] = kOpaque | in[cols[x - c.Left]];
    }
  }
}
