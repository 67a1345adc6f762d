// Pictures at device pixels: the costs of the three biggest pictures at device pixel
// ratios 1, 1.5 and 2 (the argument is the ratio in percent). At 2 each may take at
// most twice its budget at 1: square hue change 2 ms, disc rebuild at 204 px 4 ms,
// honeycomb full paint 4 ms.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "pickers/HSVColorPicker.h"
#include "pickers/HexaColorPicker.h"
#include "pickers/SLColorPicker.h"

namespace {

double RatioOf(const benchmark::State& state) { return state.range(0) / 100.0; }

// A hue change rebuilds the picture; the paint at the ratio samples it.
void BM_SquareHueChangeAtRatio(benchmark::State& state) {
  TSLColorPicker sq;
  sq.HandleNeeded();
  int hue = 0;
  for (auto _ : state) {
    hue = (hue + 7) % 361;
    sq.SetHue(hue);
    benchmark::DoNotOptimize(sq.RenderAt(RatioOf(state)));
  }
}
BENCHMARK(BM_SquareHueChangeAtRatio)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

// A Value change rebuilds the disc at the ratio of the last paint, rim included.
void BM_DiscRebuildAtRatio(benchmark::State& state) {
  THSVColorPicker wheel;
  wheel.resize(204, 204);
  wheel.HandleNeeded();
  wheel.RenderAt(RatioOf(state));
  int value = 0;
  for (auto _ : state) {
    value = (value + 1) & 0xFF;
    wheel.SetValue(value);
  }
}
BENCHMARK(BM_DiscRebuildAtRatio)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

// The disc's paint after a rebuild: picture, overlays and the antialiased cut.
void BM_DiscPaintAtRatio(benchmark::State& state) {
  THSVColorPicker wheel;
  wheel.resize(204, 204);
  wheel.HandleNeeded();
  for (auto _ : state) benchmark::DoNotOptimize(wheel.RenderAt(RatioOf(state)));
}
BENCHMARK(BM_DiscPaintAtRatio)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

// Everything from scratch: layout, cells, the cell picture and the paint.
void BM_HexaFullPaintAtRatio(benchmark::State& state) {
  THexaColorPicker p;
  p.resize(300, 270);
  p.HandleNeeded();
  const int r = p.Layout().HoneyRadius();
  for (auto _ : state) {
    p.SetHoneyRadius(r);
    benchmark::DoNotOptimize(p.RenderAt(RatioOf(state)));
  }
}
BENCHMARK(BM_HexaFullPaintAtRatio)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
