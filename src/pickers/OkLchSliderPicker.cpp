/*
 * Keeps three color values, one of them set by the slider's position, and paints a strip of the
 * colors that position can give. Pixels and values convert both ways through XOfValue and
 * ValueAtPoint, on which the indicator, mouse, keys and hint all rely. Mouse and arrow input both
 * pass through MouseSelect and SetValue. The strip is cached in buffer_, and Paint lays the
 * indicator over it, so moving the indicator needs no new strip.
 */
#include "pickers/OkLchSliderPicker.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/OkLchRaster.h"
#include "core/OkLchText.h"
#include "pickers/OkLchPaint.h"
#include "pickers/OkLchPlanePicker.h"

namespace {

constexpr char kSliderHint[] = "oklch(%okL %okC %okH)\n\rHex #%hex";

// Indexed by TOkLchChannel, so the order must match the enum.
const char* const kNames[] = {"OKLCH lightness", "OKLCH chroma", "OKLCH hue"};

}  // namespace

TOkLchSliderPicker::TOkLchSliderPicker(TOkLchChannel Channel, QWidget* Parent)
    : TmbColorPickerControl(Parent), channel_(Channel) {
  resize(256, 16);
  SetHintFormat(QString::fromLatin1(kSliderHint));
  setAccessibleName(QString::fromLatin1(kNames[Channel]));
  SetTabStop(true);
}

double TOkLchSliderPicker::MaxValue() const {
  return channel_ == okLightness ? 1.0 : channel_ == okChroma ? TOkLchPlanePicker::MaxChroma : 360.0;
}

double& TOkLchSliderPicker::Own() { return channel_ == okLightness ? lch_.L : channel_ == okChroma ? lch_.C : lch_.H; }

// Own hands out a writable reference and so is not const; the cast is harmless because the value
// is only read here.
double TOkLchSliderPicker::Value() const { return const_cast<TOkLchSliderPicker*>(this)->Own(); }

double TOkLchSliderPicker::Clamped(double Value) const {
  // std::clamp would let NaN through, and NaN never equals the stored value, so SetValue would
  // report a change each time.
  if (std::isnan(Value)) return 0;
  if (channel_ == okHue) {
    // 360 is the strip's right end, the same hue as 0.
    return std::clamp(Value, 0.0, 360.0);
  }
  return std::clamp(Value, 0.0, MaxValue());
}

void TOkLchSliderPicker::SetValue(double Value) {
  const double v = Clamped(Value);
  // Compared after clamping: lightness 1.5 on a slider already at 1 changes nothing and reports
  // nothing.
  if (v == Own()) return;
  Own() = v;
  Changed();
}

void TOkLchSliderPicker::SetLch(const TOkLch& Lch) {
  TOkLch next{std::clamp(Lch.L, 0.0, 1.0), std::clamp(Lch.C, 0.0, TOkLchPlanePicker::MaxChroma),
              std::clamp(Lch.H, 0.0, 360.0)};
  // Must be worked out before lch_ is overwritten, since it compares the old values of the other
  // two channels with the new ones.
  const bool rebuild = (channel_ != okLightness && next.L != lch_.L) || (channel_ != okChroma && next.C != lch_.C) ||
                       (channel_ != okHue && next.H != lch_.H);
  if (next.L == lch_.L && next.C == lch_.C && next.H == lch_.H) return;
  lch_ = next;
  if (rebuild) RebuildBuffer();
  Invalidate();
}

double TOkLchSliderPicker::XOfValue(double Value) const { return Value / MaxValue() * std::max(1, Width() - 1); }

double TOkLchSliderPicker::ValueAtPoint(int X) const {
  const int w = std::max(1, Width() - 1);
  // At width 256 a hue slider gives column 128 the value 128 / 255 * 360, about 180.7. Columns
  // outside the strip, as in a drag past its end, give the end values.
  return double(std::clamp(X, 0, w)) / w * MaxValue();
}

TOkLch TOkLchSliderPicker::LchAtPoint(int X) const {
  TOkLch p = lch_;
  (channel_ == okLightness ? p.L : channel_ == okChroma ? p.C : p.H) = ValueAtPoint(X);
  // Only the returned copy is folded to 0; the stored hue may stay 360, which keeps the indicator
  // at the right end.
  if (p.H >= 360) p.H = 0;
  return p;
}

TColor TOkLchSliderPicker::GetColorAtPoint(int X, int Y) const {
  Q_UNUSED(Y);
  return GamutMapToColor(LchAtPoint(X));
}

QString TOkLchSliderPicker::AccessibleValue() const {
  switch (channel_) {
    case okLightness: return QStringLiteral("%1 %").arg(lch_.L * 100, 0, 'f', 2);
    case okChroma: return QString::number(lch_.C, 'f', 3);
    case okHue: break;
  }
  return QStringLiteral("%1 degrees").arg(lch_.H, 0, 'f', 1);
}

bool TOkLchSliderPicker::AccessibleRange(int& Value, int& Min, int& Max) const {
  // In the units of the page's fields: percent, thousandths, degrees.
  const double scale = channel_ == okLightness ? 100 : channel_ == okChroma ? 1000 : 1;
  Value = int(std::lround(this->Value() * scale));
  Min = 0;
  Max = int(std::lround(MaxValue() * scale));
  return true;
}

void TOkLchSliderPicker::CreateBuffer() {
  const double ratio = PaintRatio();
  const int w = int(std::lround(Width() * ratio)), h = int(std::lround(Height() * ratio));
  buffer_.SetSize(w, h, ratio);
  if (buffer_.Empty()) return;
  // Device column d shows the logical point (d + 0.5) / ratio - 0.5.
  const double per = MaxValue() / std::max(1, Width() - 1);
  // At ratio 2 the columns lie at -0.25, 0.25, 0.75 and so on in logical pixels, so the first
  // falls just below the range and the clamp in the loop pulls it back.
  const double first = (0.5 / ratio - 0.5) * per, step = per / ratio;
  std::vector<std::uint32_t> line(w);
  std::vector<std::uint8_t> gamuts(w);
  for (int x = 0; x < w; ++x) {
    // The ends are the ends of the range, not beyond them.
    TOkLch p = lch_;
    double& own = channel_ == okLightness ? p.L : channel_ == okChroma ? p.C : p.H;
    own = std::clamp(first + x * step, 0.0, MaxValue());
    TOkGamut g;
    line[x] = GamutMapToPixel(p, &g);
    gamuts[x] = g;
  }
  // Colors depend on the column alone and are computed once; the hatching also depends on y, so it
  // is applied to each row's fresh copy.
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = buffer_.ScanLine(y);
    std::copy(line.begin(), line.end(), row);
    HatchOkLchRow(row, gamuts.data(), w, y, ratio, 0, false);
  }
}

void TOkLchSliderPicker::Resize() {
  TmbColorPickerControl::Resize();
  RebuildBuffer();
}

void TOkLchSliderPicker::Paint() {
  // Catches a changed device pixel ratio, which can come without a resize. The background needs no
  // check, as the strip never shows it.
  if (buffer_.Ratio() != PaintRatio() ||
      buffer_.Image().size() != QSize(int(std::lround(Width() * PaintRatio())), int(std::lround(Height() * PaintRatio()))))
    CreateBuffer();
  Canvas().Draw(0, 0, buffer_.Image());
  // A black bar between two white ones, framed in black: seen on every color.
  QPainter p(Canvas().Target());
  const int x = int(std::lround(XOfValue(Value())));
  const int h = Height();
  // Each narrower bar covers the middle of the wider one, so the order matters. At either end of
  // the strip two of the five columns fall outside the widget.
  p.fillRect(QRect(x - 2, 0, 5, h), Qt::black);
  p.fillRect(QRect(x - 1, 0, 3, h), Qt::white);
  p.fillRect(QRect(x, 0, 1, h), Qt::black);
}

void TOkLchSliderPicker::MouseSelect(int X, int Y) {
  Q_UNUSED(Y);
  {
    // The inner scope ends the silence before DoChange, so a selection is reported once, even when
    // the value stays the same.
    TSilentChange silent(*this);
    SetValue(ValueAtPoint(X));
  }
  DoChange();
}

bool TOkLchSliderPicker::HandleArrowKey(int Key, int Step) {
  // Steps count in pixels from the rounded indicator position, so a value between two columns
  // snaps to a column. At width 256 one hue step is about 1.4 degrees.
  int x = int(std::lround(XOfValue(Value())));
  switch (Key) {
    case VK_LEFT:
    case VK_DOWN: x -= Step; break;
    case VK_RIGHT:
    case VK_UP: x += Step; break;
    default: return false;
  }
  MouseSelect(std::clamp(x, 0, Width() - 1), 0);
  return true;
}

bool TOkLchSliderPicker::CMHintShow(THintInfo& HintInfo) {
  if (!ShowHint()) return false;
  const TOkLch p = LchAtPoint(MouseX());
  SetFollowingHint(HintInfo,
                   QString::fromStdString(FormatOkLchHint(HintFormat().toStdString(), p, GamutMapToColor(p))));
  return true;
}
