#include "core/PaletteExtract.h"

#include <algorithm>
#include <cmath>

#include "core/OkLab.h"

namespace {

// Bits kept of each channel for the histogram: 6 keeps colors apart that differ by
// four steps of a channel, and a photo fills a few ten thousand of its bins.
constexpr int kBinBits = 6;
constexpr int kBinShift = 8 - kBinBits;
constexpr int kBinCount = 1 << (3 * kBinBits);

// OKLab coordinates as integers for the clustering: 1/16384 is far below any
// difference the eye sees, and every squared distance of sRGB colors fits 32 bits
// (L spans 16384 steps, a and b under 9000).
constexpr double kLabScale = 16384.0;

// Pictures up to this many pixels count every pixel; larger ones a grid of every
// n-th pixel of every n-th row with the smallest n that keeps within it (n = 2 for
// 12 megapixels). Also what keeps the bins' 32-bit sums from overflowing.
constexpr long long kMaxSamples = 1 << 22;

constexpr int kMaxIterations = 64;
constexpr std::uint64_t kSeed = 0x7A1E5C0FFEE0D17Dull;

struct TBin {
  std::uint32_t Count = 0, R = 0, G = 0, B = 0;
};

struct TPoint {
  std::int32_t L = 0, A = 0, B = 0;
  std::uint64_t Weight = 0;
  TOkLab Lab;  // at full precision, for the colors reported
};

// splitmix64: small, and the same sequence everywhere (std:: distributions are not).
class TRandom {
 public:
  explicit TRandom(std::uint64_t Seed) : FState(Seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Below Bound (> 0); the modulo's bias is far below anything a palette shows.
  std::uint64_t Below(std::uint64_t Bound) { return Next() % Bound; }

 private:
  std::uint64_t FState;
};

std::uint32_t Distance2(const TPoint& P, const TPoint& C) {
  const std::int32_t dl = P.L - C.L, da = P.A - C.A, db = P.B - C.B;
  return static_cast<std::uint32_t>(dl * dl) + static_cast<std::uint32_t>(da * da) +
         static_cast<std::uint32_t>(db * db);
}

int GridStep(const TPixelRect& R) {
  int n = 1;
  while (static_cast<long long>((R.Width + n - 1) / n) * ((R.Height + n - 1) / n) > kMaxSamples) ++n;
  return n;
}

std::vector<TBin> Histogram(const TPixelBuffer& Pixels, const TPixelRect& R) {
  std::vector<TBin> bins(kBinCount);
  const int n = GridStep(R);
  const int step = Pixels.BytesPerPixel * n;
  const bool alpha = Pixels.BytesPerPixel == 4;
  for (int y = R.Y; y < R.Y + R.Height; y += n) {
    const std::uint8_t* p = Pixels.Bits + y * Pixels.Stride + static_cast<std::ptrdiff_t>(R.X) * Pixels.BytesPerPixel;
    for (int x = 0; x < R.Width; x += n, p += step) {
      if (alpha && p[3] == 0) continue;
      const unsigned r = p[0], g = p[1], b = p[2];
      TBin& bin = bins[((r >> kBinShift) << (2 * kBinBits)) | ((g >> kBinShift) << kBinBits) | (b >> kBinShift)];
      ++bin.Count;
      bin.R += r;
      bin.G += g;
      bin.B += b;
    }
  }
  return bins;
}

std::vector<TPoint> PointsOf(const std::vector<TBin>& Bins) {
  std::vector<TPoint> points;
  for (const TBin& bin : Bins) {
    if (bin.Count == 0) continue;
    const double n = static_cast<double>(bin.Count) * 255.0;
    TPoint p;
    p.Weight = bin.Count;
    p.Lab = SrgbToOkLab({static_cast<double>(bin.R) / n, static_cast<double>(bin.G) / n,
                         static_cast<double>(bin.B) / n});
    p.L = static_cast<std::int32_t>(std::lround(p.Lab.L * kLabScale));
    p.A = static_cast<std::int32_t>(std::lround(p.Lab.A * kLabScale));
    p.B = static_cast<std::int32_t>(std::lround(p.Lab.B * kLabScale));
    points.push_back(p);
  }
  return points;
}

// The first index whose running sum of Weight(i) passes Target.
template <typename TWeight>
std::size_t Pick(std::size_t Count, std::uint64_t Target, TWeight Weight) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < Count; ++i) {
    sum += Weight(i);
    if (sum > Target) return i;
  }
  return Count - 1;
}

// k-means++ seeding: each next centre drawn with a chance growing with the squared
// distance to the nearest centre so far. Stops early when every point sits on a
// centre (fewer distinct colors than asked for).
std::vector<TPoint> Seeds(const std::vector<TPoint>& Points, int Count, std::uint64_t Total) {
  TRandom random(kSeed);
  std::vector<TPoint> centres;
  centres.push_back(Points[Pick(Points.size(), random.Below(Total), [&](std::size_t i) { return Points[i].Weight; })]);
  std::vector<std::uint32_t> nearest(Points.size());
  for (std::size_t i = 0; i < Points.size(); ++i) nearest[i] = Distance2(Points[i], centres[0]);
  while (static_cast<int>(centres.size()) < Count) {
    // At most 2^29 per distance times the pixel count: fits 64 bits for any picture
    // under 3e10 pixels.
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < Points.size(); ++i) sum += Points[i].Weight * nearest[i];
    if (sum == 0) break;
    const TPoint& next = Points[Pick(Points.size(), random.Below(sum),
                                     [&](std::size_t i) { return Points[i].Weight * nearest[i]; })];
    centres.push_back(next);
    for (std::size_t i = 0; i < Points.size(); ++i) nearest[i] = std::min(nearest[i], Distance2(Points[i], next));
  }
  return centres;
}

std::int32_t RoundedQuotient(std::int64_t Sum, std::int64_t Weight) {
  const std::int64_t half = Weight / 2;
  return static_cast<std::int32_t>(Sum >= 0 ? (Sum + half) / Weight : -((-Sum + half) / Weight));
}

// Lloyd's iterations; ties go to the lower centre. Gives each point's cluster.
std::vector<int> Cluster(const std::vector<TPoint>& Points, std::vector<TPoint> Centres) {
  const std::size_t k = Centres.size();
  std::vector<int> owner(Points.size(), -1);
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    bool changed = false;
    for (std::size_t i = 0; i < Points.size(); ++i) {
      int best = 0;
      std::uint32_t bestDistance = Distance2(Points[i], Centres[0]);
      for (std::size_t c = 1; c < k; ++c) {
        const std::uint32_t d = Distance2(Points[i], Centres[c]);
        if (d < bestDistance) bestDistance = d, best = static_cast<int>(c);
      }
      if (owner[i] != best) owner[i] = best, changed = true;
    }
    if (!changed) break;
    std::vector<std::int64_t> l(k), a(k), b(k), w(k);
    for (std::size_t i = 0; i < Points.size(); ++i) {
      const auto c = static_cast<std::size_t>(owner[i]);
      const auto weight = static_cast<std::int64_t>(Points[i].Weight);
      l[c] += weight * Points[i].L;
      a[c] += weight * Points[i].A;
      b[c] += weight * Points[i].B;
      w[c] += weight;
    }
    for (std::size_t c = 0; c < k; ++c)
      if (w[c] > 0)  // an emptied centre stays where it was
        Centres[c] = {RoundedQuotient(l[c], w[c]), RoundedQuotient(a[c], w[c]), RoundedQuotient(b[c], w[c]), 0, {}};
  }
  return owner;
}

}  // namespace

std::vector<TExtractedColor> ExtractPalette(const TPixelBuffer& Pixels, int Count, const std::optional<TPixelRect>& Rect) {
  if (!Pixels.Bits || Pixels.Width <= 0 || Pixels.Height <= 0 || (Pixels.BytesPerPixel != 3 && Pixels.BytesPerPixel != 4))
    return {};
  Count = std::clamp(Count, kMinExtractColors, kMaxExtractColors);
  TPixelRect area{0, 0, Pixels.Width, Pixels.Height};
  if (Rect) {
    const long long left = std::max<long long>(Rect->X, 0), top = std::max<long long>(Rect->Y, 0);
    const long long right = std::min<long long>(static_cast<long long>(Rect->X) + Rect->Width, Pixels.Width);
    const long long bottom = std::min<long long>(static_cast<long long>(Rect->Y) + Rect->Height, Pixels.Height);
    if (right <= left || bottom <= top) return {};
    area = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left), static_cast<int>(bottom - top)};
  }

  const std::vector<TPoint> points = PointsOf(Histogram(Pixels, area));
  std::uint64_t total = 0;
  for (const TPoint& p : points) total += p.Weight;
  if (total == 0) return {};

  const std::vector<int> owner = Cluster(points, Seeds(points, Count, total));

  // Each cluster's centre at full precision, then merged where two come out as the
  // same 8-bit color.
  struct TSum { double L = 0, A = 0, B = 0; std::uint64_t Weight = 0; };
  std::vector<TSum> sums(static_cast<std::size_t>(Count));
  for (std::size_t i = 0; i < points.size(); ++i) {
    TSum& s = sums[static_cast<std::size_t>(owner[i])];
    const double w = static_cast<double>(points[i].Weight);
    s.L += w * points[i].Lab.L;
    s.A += w * points[i].Lab.A;
    s.B += w * points[i].Lab.B;
    s.Weight += points[i].Weight;
  }
  struct TResult { TColor Color; std::uint64_t Weight; };
  std::vector<TResult> results;
  for (const TSum& s : sums) {
    if (s.Weight == 0) continue;
    const double w = static_cast<double>(s.Weight);
    const TColor color = SrgbToColor(OkLabToSrgb({s.L / w, s.A / w, s.B / w}));
    const auto same = std::find_if(results.begin(), results.end(), [&](const TResult& r) { return r.Color == color; });
    if (same != results.end()) same->Weight += s.Weight;
    else results.push_back({color, s.Weight});
  }
  std::sort(results.begin(), results.end(), [](const TResult& x, const TResult& y) {
    return x.Weight != y.Weight ? x.Weight > y.Weight : x.Color < y.Color;
  });

  std::vector<TExtractedColor> palette;
  for (const TResult& r : results)
    palette.push_back({r.Color, static_cast<double>(r.Weight) / static_cast<double>(total)});
  return palette;
}
