// The Contrast page's numbers for one change of the current color: ratio, Lc, the AA
// and AAA suggestions both ways and the simulated pair. A picker drag with the page
// in view asks for this on every step, so it must stay below 0.5 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/ContrastReport.h"

namespace {

// 1024 colors spread over the cube (a prime stride reaches every channel value).
const std::vector<TColor>& Batch() {
  static const std::vector<TColor> colors = [] {
    std::vector<TColor> v;
    for (std::uint32_t i = 0; i < 1024; ++i) v.push_back(static_cast<TColor>((i * 40961u + 12345u) & 0xFFFFFFu));
    return v;
  }();
  return colors;
}

// Arguments: background, vision.
void BM_ReportContrast(benchmark::State& state) {
  const TColor background = static_cast<TColor>(state.range(0));
  const auto vision = static_cast<TColorVision>(state.range(1));
  const std::vector<TColor>& colors = Batch();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReportContrast(colors[i], background, vision));
    i = (i + 1) % colors.size();
  }
}
BENCHMARK(BM_ReportContrast)
    ->Args({clWhite, cvNormal})
    ->Args({clBlack, cvDeuteranopia})
    ->Args({RGB(0x77, 0x77, 0x77), cvProtanopia})
    ->Args({RGB(250, 240, 220), cvAchromatopsia})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
