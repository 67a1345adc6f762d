// Start-up cost: building the main window up to its first completed paint, and one
// paint of the preview swatch at 90 x 90 in each of its painting cases.
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/MainForm.h"
#include "swatches/mbColorPreview.h"

namespace {

// All pages made at once (as the tests make them), or each when first shown (as the
// program does).
void BM_MainWindowToFirstPaint(benchmark::State& state, TfrmMain::TPageMaking making) {
  QTemporaryDir dir;
  for (auto _ : state) {
    TfrmMain form(dir.path(), nullptr, making);
    QImage shot = form.grab().toImage();
    benchmark::DoNotOptimize(shot.constBits());
  }
}
BENCHMARK_CAPTURE(BM_MainWindowToFirstPaint, all_pages, TfrmMain::pmAll)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MainWindowToFirstPaint, pages_when_shown, TfrmMain::pmWhenShown)->Unit(benchmark::kMillisecond);

void BM_PreviewPaint(benchmark::State& state, TColor color, int opacity, bool swatchStyle) {
  TmbColorPreview preview;
  preview.resize(90, 90);
  preview.SetColor(color);
  preview.SetOpacity(opacity);
  preview.SetSwatchStyle(swatchStyle);
  QImage target(90, 90, QImage::Format_RGB32);
  for (auto _ : state) {
    preview.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK_CAPTURE(BM_PreviewPaint, opaque_plain, TColor(0x0080FF), 100, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PreviewPaint, opaque_swatch, TColor(0x0080FF), 100, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PreviewPaint, translucent_plain, TColor(0xFF0000), 50, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PreviewPaint, translucent_swatch, TColor(0xFF0000), 50, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PreviewPaint, no_color, clNone, 100, true)->Unit(benchmark::kMicrosecond);

}  // namespace
