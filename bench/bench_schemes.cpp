// The Schemes page: everything a new current color asks for (harmonies, the ramp, the
// mix and the swatches showing them), and the core's three schemes alone.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "app/SchemesPage.h"
#include "core/ColorSchemes.h"
#include "swatches/mbColorPreview.h"

namespace {

const TColor kColors[] = {0x996633, 0x00CCFF, 0x3D1F7A, 0x808080, 0x00FF00, 0x4639E6};

void BM_SchemesPageForColor(benchmark::State& state) {
  TmbColorPreview preview;
  TSchemesPage page(preview);
  page.resize(412, 300);
  page.show();
  QApplication::processEvents();
  int i = 0;
  for (auto _ : state) {
    // A new color every time: the page recomputes only for a color it does not show.
    page.FollowColor(kColors[i % 6] ^ TColor(i % 7));
    ++i;
  }
}
BENCHMARK(BM_SchemesPageForColor)->Unit(benchmark::kMicrosecond);

void BM_SchemesMath(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    const TColor c = kColors[i++ % 6];
    benchmark::DoNotOptimize(Harmony(c, hmSquare));
    benchmark::DoNotOptimize(Ramp(c, {10}));
    benchmark::DoNotOptimize(Mix(c, clWhite, 16, msOkLch));
  }
}
BENCHMARK(BM_SchemesMath)->Unit(benchmark::kMicrosecond);

}  // namespace
