/*
 * Keeps a hue, saturation and value, renders the disc for the current value into an offscreen
 * buffer, and composes that buffer with overlays on each paint. BeginDiscPaint lays down the
 * background, saves a copy of it and adds the picture; the overlays are drawn next, and
 * EndDiscPaint puts the saved background back wherever the clip area does not reach. The two must
 * therefore run as a pair, in that order. Mouse selection changes hue and saturation silently and
 * leaves a pending change for the paint to raise.
 */
#include "pickers/HSVDiscPicker.h"

#include <QPainter>
#include <cstring>

#include "core/HTMLColors.h"
#include "core/RGBHSVUtils.h"
#include "core/Scanlines.h"
#include "platform/PixelMix.h"

THSVDiscPicker::THSVDiscPicker(QWidget* Parent) : TmbColorPickerControl(Parent) { resize(204, 204); }

void THSVDiscPicker::SetHue(int Value) {
  AssignValue(hue_, Value, 0, 360, [this] { HueSaturationChanged(); });
}

void THSVDiscPicker::SetSaturation(int Value) {
  AssignValue(saturation_, Value, 0, 255, [this] { HueSaturationChanged(); });
}

void THSVDiscPicker::SetValue(int Value) {
  // The value is part of every disc pixel in the buffer, so a change has to redraw it, while hue
  // and saturation are not in the picture at all.
  AssignValue(value_, Value, 0, 255, [this] { RebuildBuffer(); });
}

TColor THSVDiscPicker::GetSelectedColor() const {
  // The stored selection only tells whether something is selected. The color itself is computed
  // from the three components, so it can differ by rounding from the one last written.
  if (selection_ == clNone) return clNone;
  const TColor c = HSVToColor(hue_, saturation_, value_);
  return WebSafe() ? SnapToWebSafe(c) : c;
}

void THSVDiscPicker::SetSelectedColor(TColor Value) {
  if (WebSafe()) Value = SnapToWebSafe(Value);
  const bool notify = ChangeNotify();
  // With notification off, the three setters below cannot each raise OnChange for a half-written
  // color.
  SetChangeNotify(false);
  SetValue(GetHSVVal(Value));
  SetHue(GetHSVHue(Value));
  SetSaturation(GetHSVSat(Value));
  selection_ = Value;
  SetChangeNotify(notify);
  if (notify) DoChange();
  SetChangeNotify(true);
}

TColor THSVDiscPicker::GetColorAtPoint(int X, int Y) const {
  if (!InsideDisc(TPoint{X, Y}, DiscSize())) return clNone;
  const int r = DiscRadius();
  const TColor c = HSVToColor(HueAtPoint(X, Y, r), SaturationAtPoint(X, Y, r), value_);
  return WebSafe() ? SnapToWebSafe(c) : c;
}

void THSVDiscPicker::CreateBuffer() {
  const int D = DiscSize();
  const double ratio = PaintRatio();
  // Angles and distances depend only on size and ratio, so a value change reuses them and skips
  // this costly step.
  if (geometry_.Size() != D || geometry_.Scale() != ratio) geometry_ = TDiscGeometry(D, ratio);
  const int P = geometry_.PixelSize();
  buffer_.SetSize(P, P, ratio);
  // A zero-sized control has no first scan line to hand to the painting below.
  if (buffer_.Empty()) return;
  // The background goes in first because the disc does not fill its square, and its edge may be
  // blended with what is already there.
  PaintParentBack(buffer_.Canvas());
  // bytesPerLine counts bytes and the geometry steps in 32-bit pixels, hence the division by 4.
  const std::ptrdiff_t stride = buffer_.Image().bytesPerLine() / 4;
  geometry_.Paint(value_, buffer_.ScanLine(0), stride);
  if (!WebSafe()) return;
  // Snapping the computed pixel is the same as snapping the computed color: both
  // hold the same three channels.
  for (int y = 0; y < P; ++y) {
    std::uint32_t* row = buffer_.ScanLine(y);
    // Only the columns of the disc are snapped; the background beside them keeps its own colors.
    for (int x = geometry_.RowStart(y); x < geometry_.RowEnd(y); ++x)
      row[x] = ColorToPixel(SnapToWebSafe(PixelToColor(row[x])));
  }
}

void THSVDiscPicker::SelectFromPoint(int X, int Y) {
  selection_ = clWhite;  // anything but clNone: a color is selected now
  const int r = DiscRadius();
  TSilentChange silent(*this);
  SetHue(HueAtPoint(X, Y, r));
  SetSaturation(SaturationAtPoint(X, Y, r));
}

void THSVDiscPicker::Resize() {
  TmbColorPickerControl::Resize();
  RebuildBuffer();
}

void THSVDiscPicker::MouseSelect(int X, int Y) {
  // Marks the change that PaintDisc raises after drawing, since the setters called next stay
  // silent.
  SetPendingChange();
  SelectFromPoint(X, Y);
}

void THSVDiscPicker::BeginDiscPaint() {
  TCanvas& canvas = Canvas();
  if (buffer_.Ratio() != PaintRatio() || geometry_.Size() != DiscSize()) CreateBuffer();
  PaintParentBack(canvas);
  QImage& target = *canvas.Target();
  // Must be taken after the background is painted and before the picture covers it, as this copy
  // is what the end of the paint restores from.
  beneath_ = target.copy();
  if (PaintRatio() != 1.0) {
    // The whole picture; EndScaledDiscPaint cuts it and the overlays to the clip shape.
    canvas.Draw(0, 0, buffer_.Image());
    return;
  }
  // The picture shows only inside the clip rows.
  const int rows = std::min(buffer_.Height(), target.height());
  for (int y = 0; y < rows; ++y) {
    const std::uint32_t* from = buffer_.ScanLine(y);
    auto* to = reinterpret_cast<std::uint32_t*>(target.scanLine(y));
    for (const TSpan& s : ClipRow(y).Spans) {
      // Spans are half-open and may reach past the buffer or the canvas, so they are cut to both
      // before the copy.
      const int left = std::max(s.Left, 0), right = std::min({s.Right, buffer_.Width(), target.width()});
      if (left < right) std::memcpy(to + left, from + left, std::size_t(right - left) * 4);
    }
  }
}

void THSVDiscPicker::EndDiscPaint() {
  if (PaintRatio() != 1.0) {
    EndScaledDiscPaint();
    return;
  }
  // Whatever the overlays drew outside the clip rows goes back to the background.
  QImage& target = *Canvas().Target();
  const int W = target.width();
  for (int y = 0; y < target.height(); ++y) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(beneath_.constScanLine(y));
    auto* to = reinterpret_cast<std::uint32_t*>(target.scanLine(y));
    // x is the first column not yet dealt with, so the spans have to come from left to right. With
    // W = 50 and spans 10..20 and 30..40, columns 0-9, 20-29 and 40-49 are restored.
    int x = 0;
    const TRingRow row = y < DiscSize() ? ClipRow(y) : TRingRow{};
    for (const TSpan& s : row.Spans) {
      if (s.Empty()) continue;
      const int left = std::clamp(s.Left, x, W);
      if (left > x) std::memcpy(to + x, from + x, std::size_t(left - x) * 4);
      x = std::max(x, std::min(s.Right, W));
    }
    if (W > x) std::memcpy(to + x, from + x, std::size_t(W - x) * 4);
  }
}

void THSVDiscPicker::EndScaledDiscPaint() {
  // Outside the clip shape the background comes back; on its edge the two are mixed by
  // how much of each device pixel the shape covers.
  QImage& target = *Canvas().Target();
  // The cover is kept while the shape, the size and the ratio stay.
  const QPainterPath shape = ClipShape();
  if (cover_.size() != target.size() || cover_.devicePixelRatio() != PaintRatio() || coverShape_ != shape) {
    cover_ = QImage(target.size(), QImage::Format_Alpha8);
    // A new QImage holds undefined bytes, and pixels the shape never touches must read as
    // uncovered.
    cover_.fill(0);
    QPainter p(&cover_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(PaintRatio(), PaintRatio());
    p.fillPath(shape, QColor(0, 0, 0, 255));
    p.end();
    // Set only after painting: a QPainter on an image with a ratio scales by it on its own, which
    // would add to the explicit scale above.
    cover_.setDevicePixelRatio(PaintRatio());
    coverShape_ = shape;
  }
  const QImage& cover = cover_;
  const int W = target.width(), H = target.height();
  for (int y = 0; y < H; ++y) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(beneath_.constScanLine(y));
    const uchar* a = cover.constScanLine(y);
    auto* to = reinterpret_cast<std::uint32_t*>(target.scanLine(y));
    for (int x = 0; x < W; ++x) {
      // Fully covered pixels already show the picture and overlays, so only the edge and the
      // outside are written.
      if (a[x] == 255) continue;
      to[x] = MixPixels(from[x], to[x], a[x]);
    }
  }
}
