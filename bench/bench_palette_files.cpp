// Palette files at 10,000 colors: reading a GIMP palette and a swatch exchange file,
// and writing every writable format. Target: each within 20 ms. Listing the palette
// folders is measured too, though the program does it only when the Web Colors
// page's drop-down is first opened.
#include <benchmark/benchmark.h>

#include <string>

#include "app/PaletteFolders.h"
#include "core/PaletteFormats.h"

namespace {

constexpr int kColors = 10000;

TPalette BigPalette() {
  TPalette p;
  p.Title = "Benchmark";
  p.Colors.reserve(kColors);
  for (int i = 0; i < kColors; ++i)
    p.Colors.push_back({"Farbe Gr\xC3\xBCn " + std::to_string(i), static_cast<TColor>((i * 2654435761u) & 0xFFFFFF)});
  return p;
}

void Read(benchmark::State& state, TPaletteFormat Format) {
  const std::string bytes = WritePalette(Format, BigPalette());
  for (auto _ : state) benchmark::DoNotOptimize(ReadPalette(Format, bytes.data(), bytes.size()));
  state.SetLabel(std::to_string(bytes.size()) + " bytes");
}

void Write(benchmark::State& state, TPaletteFormat Format) {
  const TPalette p = BigPalette();
  for (auto _ : state) benchmark::DoNotOptimize(WritePalette(Format, p));
}

void BM_ListPaletteFolders(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FindPaletteFiles());
}

}  // namespace

BENCHMARK_CAPTURE(Read, gpl_10000, TPaletteFormat::Gpl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, ase_10000, TPaletteFormat::Ase)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, aco_10000, TPaletteFormat::Aco)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Write, cls_10000, TPaletteFormat::Cls)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Write, gpl_10000, TPaletteFormat::Gpl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Write, ase_10000, TPaletteFormat::Ase)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Write, aco_10000, TPaletteFormat::Aco)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Write, css_10000, TPaletteFormat::Css)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListPaletteFolders)->Unit(benchmark::kMillisecond);
