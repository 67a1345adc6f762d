// Color conversions and hint expansion. FormatHint runs on every mouse move over a
// picker, so the full default template should stay well below 5 microseconds.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ColorText.h"
#include "core/CssColorFormats.h"
#include "core/HTMLColors.h"
#include "core/HintFormat.h"
#include "core/RGBCIEUtils.h"
#include "core/RGBCMYKUtils.h"
#include "core/RGBHSLUtils.h"
#include "core/RGBHSVUtils.h"

namespace {

// 4096 colors spread over the cube (a prime stride reaches every channel value).
const std::vector<TColor>& Batch() {
  // Filled on the first call and kept for the whole process. Callers take the reference before
  // their timed loop, so the filling never counts as conversion time.
  static const std::vector<TColor> colors = [] {
    std::vector<TColor> v;
    // The products wrap as unsigned, which leaves the low 24 bits right. For i = 1 the sum is 4093
    // + 97 * 65536 = 0x610FFD.
    for (std::uint32_t i = 0; i < 4096; ++i) v.push_back(static_cast<TColor>((i * 4093u + i * 97u * 65536u) & 0xFFFFFFu));
    return v;
  }();
  return colors;
}

void BM_FormatHintDefault(benchmark::State& state) {
  THSLScaleGuard guard(360, 255, 255);
  // Made once out here so that building the string is not timed with the expansion.
  const std::string format = DefaultHintFormat;
  const std::vector<TColor>& colors = Batch();
  std::size_t i = 0;
  for (auto _ : state) {
    // The mask stands in for a modulo and holds only while the batch has exactly 4096 colors:
    // index 4096 wraps to 0. A smaller batch would be read past its end.
    benchmark::DoNotOptimize(FormatHint(format, colors[i++ & 4095]));
  }
}
BENCHMARK(BM_FormatHintDefault);

void BM_FormatHintSquare(benchmark::State& state) {
  THSLScaleGuard guard(360, 255, 255);
  const std::string format = "S: %s L: %l\rHex: %hex";
  const std::vector<TColor>& colors = Batch();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatHint(format, colors[i++ & 4095]));
  }
}
BENCHMARK(BM_FormatHintSquare);

// The wheel's hint as the tooltip shows it: expanded, then cut into its lines.
void BM_HintLinesDefault(benchmark::State& state) {
  THSLScaleGuard guard(360, 255, 255);
  const std::string format = DefaultHintFormat;
  const std::vector<TColor>& colors = Batch();
  std::size_t i = 0;
  for (auto _ : state) {
    // Same template and colors as BM_FormatHintDefault, so the difference between the two times is
    // the cost of HintLines.
    benchmark::DoNotOptimize(HintLines(FormatHint(format, colors[i++ & 4095])));
  }
}
BENCHMARK(BM_HintLinesDefault);

// One conversion over the whole batch per iteration; items/s is conversions per second.
template <typename F>
void RunBatch(benchmark::State& state, F convert) {
  // The result of convert is dropped here, so each callable must hand its own to DoNotOptimize, or
  // the compiler may remove the work being timed.
  const std::vector<TColor>& colors = Batch();
  for (auto _ : state)
    for (TColor c : colors) convert(c);
  // The time per iteration covers 4096 conversions; 1000 iterations count as 4,096,000 items.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(colors.size()));
}

void BM_ColorToHSL(benchmark::State& state) {
  THSLScaleGuard guard(360, 255, 255);
  RunBatch(state, [](TColor c) {
    int h, s, l;
    ColorToHSL(c, h, s, l);
    // The sum makes all three outputs needed through a single sink.
    benchmark::DoNotOptimize(h + s + l);
  });
}
BENCHMARK(BM_ColorToHSL);

void BM_HSLToQuad(benchmark::State& state) {
  THSLScaleGuard guard(360, 255, 255);
  // The arguments stay within the guard's scales: 0x610FFD gives hue 6361085 % 361 = 265, then 15
  // and 97.
  RunBatch(state, [](TColor c) { benchmark::DoNotOptimize(HSLToQuad(c % 361, (c >> 8) & 255, c >> 16)); });
}
BENCHMARK(BM_HSLToQuad);

void BM_TripleToHSV(benchmark::State& state) {
  // Packing the channels into a triple is part of the time here, while BM_RGBToHSV passes them
  // directly.
  RunBatch(state, [](TColor c) {
    int h, s, v;
    TripleToHSV(RGBToTriple(GetRValue(c), GetGValue(c), GetBValue(c)), h, s, v);
    benchmark::DoNotOptimize(h + s + v);
  });
}
BENCHMARK(BM_TripleToHSV);

void BM_RGBToHSV(benchmark::State& state) {
  RunBatch(state, [](TColor c) {
    int h, s, v;
    RGBToHSV(GetRValue(c), GetGValue(c), GetBValue(c), h, s, v);
    benchmark::DoNotOptimize(h + s + v);
  });
}
BENCHMARK(BM_RGBToHSV);

void BM_HSVToQuad(benchmark::State& state) {
  RunBatch(state, [](TColor c) { benchmark::DoNotOptimize(HSVToQuad(c % 361, (c >> 8) & 255, c >> 16)); });
}
BENCHMARK(BM_HSVToQuad);

void BM_ColorToCMYK(benchmark::State& state) {
  RunBatch(state, [](TColor c) {
    int C, M, Y, K;
    ColorToCMYK(c, C, M, Y, K);
    benchmark::DoNotOptimize(C + M + Y + K);
  });
}
BENCHMARK(BM_ColorToCMYK);

void BM_ColorToLab(benchmark::State& state) {
  RunBatch(state, [](TColor c) {
    double L, a, b;
    ColorToLab(c, L, a, b);
    benchmark::DoNotOptimize(L + a + b);
  });
}
BENCHMARK(BM_ColorToLab);

void BM_LabToColor(benchmark::State& state) {
  RunBatch(state, [](TColor c) {
    // Channels are stretched to L 0..100 and a, b -128..127. 0x610FFD becomes about L 99.2, a
    // -113, b -31, which no sRGB color has, so out-of-gamut input is timed too.
    benchmark::DoNotOptimize(LabToColor(GetRValue(c) * 100.0 / 255, GetGValue(c) - 128.0, GetBValue(c) - 128.0));
  });
}
BENCHMARK(BM_LabToColor);

void BM_SnapToWebSafe(benchmark::State& state) {
  RunBatch(state, [](TColor c) { benchmark::DoNotOptimize(SnapToWebSafe(c)); });
}
BENCHMARK(BM_SnapToWebSafe);

void BM_ColorToHex(benchmark::State& state) {
  RunBatch(state, [](TColor c) { benchmark::DoNotOptimize(ColorToHex(c)); });
}
BENCHMARK(BM_ColorToHex);

// Color texts read from the hex field and the clipboard: one notation of each kind.
void BM_ParseColorText(benchmark::State& state) {
  const std::string texts[] = {"#ff8000", "rgba(255, 128, 0, 0.45)", "hsl(220 60% 50% / 50%)", "rebeccapurple",
                               "clMoneyGreen", "not a color"};
  for (auto _ : state)
    for (const std::string& t : texts) benchmark::DoNotOptimize(ParseColorText(t));
  // The 6 is the number of entries in texts and must change with it, or items/s will be wrong.
  state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_ParseColorText);

void BM_CssOKLCH(benchmark::State& state) {
  RunBatch(state, [](TColor c) { benchmark::DoNotOptimize(CssOKLCH(c)); });
}
BENCHMARK(BM_CssOKLCH);

}  // namespace
