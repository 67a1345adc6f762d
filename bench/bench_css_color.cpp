// Reading CSS Color 4 texts (pasted into the hex field, one at a time) and mapping a
// color outside sRGB into it: each should take well under 5 and 20 microseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "core/ColorText.h"
#include "core/CssColorFormats.h"
#include "core/OkLab.h"

namespace {

// The slowest kinds: far outside sRGB (the chroma search), wide-gamut spaces, Lab's
// D50 route, and a refusal.
const char* const kTexts[] = {
    "oklch(0.623 0.214 259.815)",
    "oklch(0.5 0.4 270 / 50%)",
    "lab(30 80 -120)",
    "lch(80 130 200)",
    "color(display-p3 1 0 0)",
    "color(rec2020 0.3 0.6 0.2)",
    "color(prophoto-rgb 0.4 0.5 0.6)",
    "hwb(120 30% 50%)",
    "rgb(255 128 0 / 0.5)",
    "color(srgb 1 1 1 / 0.5 0.5)",
};

void BM_ParseCssColor4(benchmark::State& state) {
  const std::string text = kTexts[state.range(0)];
  state.SetLabel(text);
  for (auto _ : state) benchmark::DoNotOptimize(ParseColorText(text));
}
BENCHMARK(BM_ParseCssColor4)->DenseRange(0, sizeof kTexts / sizeof *kTexts - 1);

// Colors at the far ends of what a text can ask for: high chroma at every hue.
void BM_GamutMapToSrgb(benchmark::State& state) {
  const double chroma = state.range(0) / 100.0;
  double hue = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GamutMapToSrgb({0.7, chroma, hue}));
    hue = hue >= 355 ? 0 : hue + 5;
  }
}
BENCHMARK(BM_GamutMapToSrgb)->Arg(30)->Arg(40)->Arg(100);

void BM_CssNotations(benchmark::State& state) {
  TColor c = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CssLab(c));
    benchmark::DoNotOptimize(CssLch(c));
    benchmark::DoNotOptimize(CssOklab(c));
    benchmark::DoNotOptimize(CssHwb(c));
    benchmark::DoNotOptimize(CssDisplayP3(c));
    c = (c + 0x010307) & 0xFFFFFF;
  }
  state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_CssNotations);

}  // namespace
