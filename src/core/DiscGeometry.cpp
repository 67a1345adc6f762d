#include "core/DiscGeometry.h"

#include <algorithm>
#include <cmath>

#include "core/MathUtils.h"
#include "core/RGBHSVUtils.h"

namespace {

// The disc has always been computed in extended precision; keeping it makes every
// rounding of a pixel or a click land where it always did.
using Real = long double;
const Real Pi = 3.141592653589793238462643383279502884L;

int RoundReal(Real x) { return static_cast<int>(RoundExt(x)); }

// floor(sqrt(n)) for n >= 0, exact for the 64-bit range used here.
std::int64_t ISqrt(std::int64_t n) {
  if (n <= 0) return 0;
  auto s = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
  while (s * s > n) --s;
  while ((s + 1) * (s + 1) <= n) ++s;
  return s;
}

// floor(a / 2) and ceil(a / 2) for negative a too.
std::int64_t FloorHalf(std::int64_t a) { return a >= 0 ? a / 2 : -((-a + 1) / 2); }
std::int64_t CeilHalf(std::int64_t a) { return -FloorHalf(-a); }

// Every (hue, saturation) pair of one value: large pictures look their pixels up
// here instead of running the sector formula once per pixel.
constexpr int HueKeys = 512;  // hue in the low 9 bits of a key

// The hue of a picture pixel depends on its offset from the centre alone, so a disc
// of another size (a window being resized) finds most of its hues computed already.
// Filled as pixels ask (0: not computed yet, a hue is 1..360), for offsets up to the
// largest radius asked so far; larger discs compute theirs as they go.
class THueTable {
 public:
  int Hue(int dx, int dy) {
    std::uint16_t& h = table_[std::size_t(dy + reach_) * side_ + std::size_t(dx + reach_)];
    if (h == 0) h = static_cast<std::uint16_t>(DiscPixelHue(dx, dy));
    return h;
  }
  // Makes room for offsets up to R each way; false when R is past the table's limit.
  bool Reserve(int R) {
    if (R <= reach_) return true;
    if (R > kMaxReach) return false;
    const int side = 2 * R + 1;
    std::vector<std::uint16_t> grown(std::size_t(side) * side, 0);
    for (int y = 0; y < side_; ++y)
      std::copy_n(table_.begin() + std::ptrdiff_t(y) * side_, side_,
                  grown.begin() + std::ptrdiff_t(y + R - reach_) * side + (R - reach_));
    table_.swap(grown);
    reach_ = R;
    side_ = side;
    return true;
  }

 private:
  static constexpr int kMaxReach = 1200;  // a 2401-pixel disc: 11 MB of hues
  int reach_ = -1;
  int side_ = 0;
  std::vector<std::uint16_t> table_;
};

// The picture's saturation by the squared distance n = dx^2 + dy^2 (0..r^2) of a pixel
// from the centre of a disc of radius r. The formula only grows with n, so each of
// its at most 256 steps is found by a search and the table filled between them: a
// few thousand square roots instead of one per pixel.
std::vector<std::uint8_t> SaturationsBySquare(int r) {
  const std::int64_t last = std::int64_t(r) * r;
  std::vector<std::uint8_t> out(std::size_t(last) + 1, 0);
  if (r == 0) return out;
  const auto saturation = [r](std::int64_t n) { return RoundReal(std::sqrt(static_cast<Real>(n)) * 255 / r); };
  std::int64_t from = 0;
  while (from <= last) {
    const int s = saturation(from);
    std::int64_t lo = from, hi = last;  // the last n of this step
    while (lo < hi) {
      const std::int64_t mid = lo + (hi - lo + 1) / 2;
      if (saturation(mid) <= s)
        lo = mid;
      else
        hi = mid - 1;
    }
    std::fill(out.begin() + from, out.begin() + lo + 1, static_cast<std::uint8_t>(s));
    from = lo + 1;
  }
  return out;
}

// The hue and saturation formulas at a point between logical pixels, worked in double
// precision: several times faster than in extended precision, and the same whole number
// unless the value lies next to a rounding boundary, where the extended formula decides.
// A device pixel picture of a large disc (a window on a scaled screen being resized)
// has millions of such points.
constexpr double kNearTie = 1e-6;  // far above double's error on these values
constexpr double kPi = 3.141592653589793;

// The picture's hue of a pixel from A = round((atan2(dx, dy) / pi + 1) * 180), the
// sector formula's angle in whole degrees (0..360): east comes out 360, north 90.
int HueOfAngle(int A) {
  const int H = A + 90;
  return H > 360 ? A - 270 : H;
}

// For v >= 0, as both values are.
bool NearTie(double v) { return std::abs(v - static_cast<double>(static_cast<std::int64_t>(v)) - 0.5) < kNearTie; }

// ExactDx gives the offset in extended precision, asked for only next to a boundary.
template <class ExactDx>
int FastPixelHue(double dx, double dy, const ExactDx& exactDx, Real exactDy) {
  const double v = (std::atan2(dx, dy) / kPi + 1) * 180;
  if (NearTie(v)) return DiscPixelHue(exactDx(), exactDy);
  return HueOfAngle(static_cast<int>(v + 0.5));
}

template <class ExactDx>
int FastPixelSaturation(double dx, double dy, int r, const ExactDx& exactDx, Real exactDy) {
  if (r == 0) return 0;
  const double v = std::sqrt(dx * dx + dy * dy) * 255 / r;
  if (NearTie(v)) return DiscPixelSaturation(exactDx(), exactDy, r);
  return static_cast<int>(v + 0.5);
}

THueTable& Hues() {
  static THueTable table;
  return table;
}

}  // namespace

bool InsideDisc(TPoint P, int D) {
  const std::int64_t r = D / 2;
  const std::int64_t dx = P.X - r, dy = P.Y - r;
  return r * r >= dx * dx + dy * dy;
}

int DiscPixelHue(long double dx, long double dy) {
  return HueOfAngle(RoundReal((std::atan2(static_cast<Real>(dx), static_cast<Real>(dy)) / Pi + 1) * 180));
}

int DiscPixelSaturation(long double dx, long double dy, int r) {
  if (r == 0) return 0;
  const Real d = std::sqrt(dx * dx + dy * dy);
  return RoundReal(d * 255 / r);
}

int DiscPixelHue(int dx, int dy) { return DiscPixelHue(static_cast<Real>(dx), static_cast<Real>(dy)); }

int DiscPixelSaturation(int dx, int dy, int r) {
  if (r == 0) return 0;
  // Exact integer sum of squares, as the picture has always been computed.
  const Real d = std::sqrt(static_cast<Real>(std::int64_t(dx) * dx + std::int64_t(dy) * dy));
  return RoundReal(d * 255 / r);
}

int HueAtPoint(int X, int Y, int r) {
  int H = RoundReal(std::atan2(static_cast<Real>(r - Y), static_cast<Real>(X - r)) * 180 / Pi + 360);
  if (H > 360) H = H - 360;
  return H;
}

int SaturationAtPoint(int X, int Y, int r) {
  const std::int64_t dx = X - r, dy = Y - r;
  const int d = RoundReal(std::sqrt(static_cast<Real>(dx * dx + dy * dy)));
  return d < r ? MulDiv(d, 255, r) : 255;
}

int WrapHue(int H) {
  if (H < 0) H = H + 360;
  if (H > 360) H = H - 360;
  return H;
}

TPoint HueLineEnd(int Hue, int r) {
  const Real t = -Hue * Pi / 180;
  return TPoint{r + RoundReal(r * std::cos(t)), r + RoundReal(std::sin(t) * r)};
}

TPoint HueSaturationPoint(int Hue, int Saturation, int r) {
  const int a = MulDiv(r, Saturation, 255);
  const Real t = -Hue * Pi / 180 - Pi;
  return TPoint{r + RoundReal(-a * std::cos(t)), r + RoundReal(-a * std::sin(t))};
}

TSpan EllipseRowSpan(int Left, int Top, int Right, int Bottom, int Y) {
  if (Left > Right) std::swap(Left, Right);
  if (Top > Bottom) std::swap(Top, Bottom);
  const std::int64_t W = Right - Left, H = Bottom - Top;
  if (W == 0 || H == 0 || Y < Top || Y >= Bottom) return TSpan{0, -1};
  // Doubled coordinates relative to the centre keep the pixel-centre test in
  // integers: (2x + 1 - (L + R))^2 H^2 + (2y + 1 - (T + B))^2 W^2 <= W^2 H^2.
  const std::int64_t y2 = 2 * std::int64_t(Y) + 1 - (std::int64_t(Top) + Bottom);
  const std::int64_t room = W * W * (H * H - y2 * y2);
  if (room < 0) return TSpan{0, -1};
  const std::int64_t a = ISqrt(room / (H * H));  // largest |x2| allowed
  const std::int64_t sum = std::int64_t(Left) + Right - 1;
  const auto first = static_cast<int>(CeilHalf(sum - a));
  const auto last = static_cast<int>(FloorHalf(sum + a));
  return TSpan{first, last + 1};
}

TRingRow RingRowSpans(int D, int Band, int Y) {
  TRingRow row;
  const TSpan outer = EllipseRowSpan(0, 0, D, D, Y);
  if (outer.Empty()) return row;
  const TSpan hole = EllipseRowSpan(Band, Band, D - Band, D - Band, Y);
  if (hole.Empty() || hole.Right <= outer.Left || hole.Left >= outer.Right) {
    row.Spans[0] = outer;
    return row;
  }
  row.Spans[0] = TSpan{outer.Left, std::max(outer.Left, hole.Left)};
  row.Spans[1] = TSpan{std::min(outer.Right, hole.Right), outer.Right};
  return row;
}

TDiscGeometry::TDiscGeometry(int D, double Scale) : size_(std::max(D, 0)), scale_(Scale) {
  const int r = size_ / 2;
  if (Scale != 1.0) {
    BuildScaled(r);
    return;
  }
  pixelSize_ = size_;
  rows_.resize(size_);
  offsets_.resize(size_);
  std::size_t count = 0;
  for (int y = 0; y < size_; ++y) {
    // Columns with dx^2 + dy^2 <= r^2, cut to the square.
    const std::int64_t dy = y - r;
    const std::int64_t room = std::int64_t(r) * r - dy * dy;
    TSpan span{0, 0};
    if (room >= 0) {
      const auto a = static_cast<int>(ISqrt(room));
      span = TSpan{std::max(r - a, 0), std::min(r + a + 1, size_)};
    }
    rows_[y] = span;
    offsets_[y] = count;
    count += std::size_t(std::max(span.Right - span.Left, 0));
  }
  keys_.resize(count);
  THueTable* hues = Hues().Reserve(r) ? &Hues() : nullptr;
  const std::vector<std::uint8_t> saturations = SaturationsBySquare(r);
  for (int y = 0; y < size_; ++y) {
    const int dy = y - r;
    std::uint32_t* key = keys_.data() + offsets_[y];
    for (int x = rows_[y].Left; x < rows_[y].Right; ++x) {
      const int dx = x - r;
      const int hue = hues ? hues->Hue(dx, dy) : DiscPixelHue(dx, dy);
      const std::int64_t n = std::int64_t(dx) * dx + std::int64_t(dy) * dy;
      *key++ = std::uint32_t(saturations[std::size_t(n)]) << 9 | std::uint32_t(hue);
    }
  }
}

void TDiscGeometry::BuildScaled(int r) {
  pixelSize_ = static_cast<int>(std::ceil(size_ * scale_));
  rows_.resize(pixelSize_);
  offsets_.resize(pixelSize_);
  const Real reach = r + Real(1);
  const Real s = scale_;
  const auto offset = [&](int i) { return (i + Real(0.5)) / s - Real(0.5) - r; };
  std::size_t count = 0;
  for (int y = 0; y < pixelSize_; ++y) {
    const Real dy = offset(y);
    const Real room = reach * reach - dy * dy;
    TSpan span{0, 0};
    if (room >= 0) {
      // Device columns whose centre lies within reach of the centre.
      const Real a = std::sqrt(room);
      const int first = static_cast<int>(std::ceil((r - a + Real(0.5)) * s - Real(0.5)));
      const int last = static_cast<int>(std::floor((r + a + Real(0.5)) * s - Real(0.5)));
      span = TSpan{std::max(first, 0), std::min(last + 1, pixelSize_)};
      if (span.Right < span.Left) span.Right = span.Left;
    }
    rows_[y] = span;
    offsets_[y] = count;
    count += std::size_t(span.Right - span.Left);
  }
  keys_.resize(count);
  const double perPixel = 1.0 / scale_;
  for (int y = 0; y < pixelSize_; ++y) {
    const Real dy = offset(y);
    const double fastDy = static_cast<double>(dy);
    std::uint32_t* key = keys_.data() + offsets_[y];
    for (int x = rows_[y].Left; x < rows_[y].Right; ++x) {
      const auto dx = [&] { return offset(x); };
      const double fastDx = (x + 0.5) * perPixel - 0.5 - r;
      const int sat = std::min(FastPixelSaturation(fastDx, fastDy, r, dx, dy), 255);
      const int hue = FastPixelHue(fastDx, fastDy, dx, dy);
      *key++ = static_cast<std::uint32_t>(sat) << 9 | static_cast<std::uint32_t>(hue);
    }
  }
}

void TDiscGeometry::Paint(int Value, std::uint32_t* Pixels, std::ptrdiff_t Stride) const {
  // A look-up table of every pair pays off once the disc has more pixels than it.
  std::vector<std::uint32_t> table;
  const bool useTable = keys_.size() > std::size_t(256) * 361;
  if (useTable) {
    table.assign(std::size_t(256) * HueKeys, 0);
    for (int s = 0; s <= 255; ++s)
      for (int h = 1; h <= 360; ++h) table[std::size_t(s) * HueKeys + h] = HSVToQuad(h, s, Value).AsInteger();
  }
  for (int y = 0; y < pixelSize_; ++y) {
    const TSpan span = rows_[y];
    std::uint32_t* row = Pixels + y * Stride;
    const std::uint32_t* key = keys_.data() + offsets_[y];
    for (int x = span.Left; x < span.Right; ++x, ++key) {
      row[x] = useTable ? table[*key] : HSVToQuad(int(*key & 0x1FF), int(*key >> 9), Value).AsInteger();
    }
  }
}
