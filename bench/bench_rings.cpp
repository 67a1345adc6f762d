// The HSV disc of the hue ring and the HSV wheel: rebuilding the picture for a new
// value (what a drag on the wheel's value slider costs per move), and the one-off
// precomputation per size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/DiscGeometry.h"

namespace {

void BM_DiscPictureForValue(benchmark::State& state) {
  const int D = static_cast<int>(state.range(0));
  const TDiscGeometry geometry(D);
  std::vector<std::uint32_t> pixels(std::size_t(D) * D);
  int value = 0;
  for (auto _ : state) {
    geometry.Paint(value, pixels.data(), D);
    value = (value + 1) & 0xFF;
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_DiscPictureForValue)->Arg(204)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DiscGeometryForSize(benchmark::State& state) {
  const int D = static_cast<int>(state.range(0));
  for (auto _ : state) {
    TDiscGeometry geometry(D);
    benchmark::DoNotOptimize(&geometry);
  }
}
BENCHMARK(BM_DiscGeometryForSize)->Arg(204)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
