// Taking a palette from a 12-megapixel photo: the histogram of every pixel, the
// k-means++ clustering of its bins, and the whole extraction. Target: within 300 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/PaletteExtract.h"

namespace {

constexpr int kWidth = 4000, kHeight = 3000;

// Something like a landscape photo: a sky gradient, a hill of greens, a few round
// objects in saturated colors, and sensor noise everywhere, so tens of thousands of
// histogram bins fill as a real photo's do.
const std::vector<std::uint8_t>& Photo() {
  static const std::vector<std::uint8_t> pixels = [] {
    std::vector<std::uint8_t> p(static_cast<std::size_t>(kWidth) * kHeight * 4);
    std::uint32_t noise = 12345;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const double u = double(x) / kWidth, v = double(y) / kHeight;
        double r, g, b;
        const double hill = 0.55 + 0.1 * std::sin(u * 9.0) + 0.05 * std::sin(u * 31.0);
        if (v < hill) r = 90 + 80 * v, g = 140 + 70 * v, b = 230 - 20 * v;          // sky
        else r = 40 + 60 * u, g = 110 + 50 * std::sin(u * 20 + v * 7), b = 40 + 30 * v;  // grass
        const double dx = u - 0.3, dy = v - 0.7, dx2 = u - 0.75, dy2 = v - 0.6;
        if (dx * dx + dy * dy < 0.01) r = 220 - 100 * v, g = 40, b = 50;               // red ball
        if (dx2 * dx2 + dy2 * dy2 < 0.006) r = 240, g = 200 - 60 * u, b = 30;          // yellow flower
        noise = noise * 1664525u + 1013904223u;
        const int n = static_cast<int>(noise >> 27) - 16;  // -16..15
        const auto clamp = [](double c) { return static_cast<std::uint8_t>(c < 0 ? 0 : c > 255 ? 255 : c); };
        std::uint8_t* q = &p[(static_cast<std::size_t>(y) * kWidth + x) * 4];
        q[0] = clamp(r + n), q[1] = clamp(g + n * 0.8), q[2] = clamp(b + n * 1.2), q[3] = 255;
      }
    return p;
  }();
  return pixels;
}

void BM_ExtractPhoto(benchmark::State& state) {
  const TPixelBuffer buffer{Photo().data(), kWidth, kHeight, kWidth * 4, 4};
  for (auto _ : state) benchmark::DoNotOptimize(ExtractPalette(buffer, static_cast<int>(state.range(0))));
}

}  // namespace

BENCHMARK(BM_ExtractPhoto)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
