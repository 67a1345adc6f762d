// A GIMP palette just under the 64 MiB the program reads (about 2.9 million lines
// "r g b name"): shown on the Web Colors page, imported into the repository, and read
// by the core alone (the packed read every caller uses). Run one benchmark per process under /usr/bin/time -v, as the
// peak memory only grows over a process's life:
//   /usr/bin/time -v bench_big_palette --benchmark_filter=BM_WebColors
// The palette is written once to $TMPDIR (or /tmp) and reused by later runs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <string>

#include "app/RepositoryPage.h"
#include "app/WebColorsPage.h"
#include "core/PaletteFormats.h"
#include "swatches/mbColorList.h"
#include "swatches/mbColorPalette.h"
#include "swatches/mbColorPreview.h"

namespace {

double PeakMB() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// Lines of every length a real palette has, each named, until the file is 64 MiB
// less a line's room.
QString BigPalette() {
  const QString path = QDir::temp().filePath(QStringLiteral("tintora-bench-64mib.gpl"));
  constexpr std::size_t kSize = (std::size_t(64) << 20) - 64;
  if (QFileInfo(path).size() > std::int64_t(kSize) - 64) return path;
  std::string text = "GIMP Palette\nName: big\nColumns: 16\n#\n";
  text.reserve(kSize);
  for (unsigned i = 0;; ++i) {
    const unsigned c = i * 2654435761u;
    std::string line = std::to_string(c & 255) + ' ' + std::to_string((c >> 8) & 255) + ' ' +
                       std::to_string((c >> 16) & 255) + "\tColor " + std::to_string(i) + '\n';
    if (text.size() + line.size() > kSize) break;
    text += line;
  }
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) std::abort();
  f.write(text.data(), static_cast<qint64>(text.size()));
  return path;
}

void Report(benchmark::State& State, double Ms, double Before) {
  State.counters["ms"] = Ms;
  State.counters["peak_MB"] = PeakMB();
  State.counters["peak_before_MB"] = Before;
}

void BM_WebColors(benchmark::State& State) {
  const QString file = BigPalette();
  const double before = PeakMB();
  double ms = 0;
  for (auto _ : State) {
    TmbColorPreview preview;
    TWebColorsPage page(preview);
    page.resize(400, 320);
    page.show();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    page.LoadPalette(file);
    page.repaint();
    QApplication::processEvents();
    page.scrWebCols->verticalScrollBar()->setValue(page.scrWebCols->verticalScrollBar()->maximum());
    QApplication::processEvents();
    ms = t.nsecsElapsed() / 1e6;
  }
  Report(State, ms, before);
}

void BM_Import(benchmark::State& State) {
  const QString file = BigPalette();
  const double before = PeakMB();
  double ms = 0;
  for (auto _ : State) {
    QTemporaryDir dir;
    const QString repo = dir.filePath(QStringLiteral("default.cls"));  // the page keeps a reference
    TmbColorPreview preview;
    TRepositoryPage page(preview, repo, dir.path());
    page.resize(400, 320);
    page.show();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    page.ImportColorList(file);
    page.repaint();
    QApplication::processEvents();
    ms = t.nsecsElapsed() / 1e6;
    if (page.ColorTree->ColorCount() < 1000000) State.SkipWithError("the palette was not imported");
  }
  Report(State, ms, before);
}

void BM_ReadCore(benchmark::State& State) {
  const QString file = BigPalette();
  const double before = PeakMB();
  double ms = 0;
  for (auto _ : State) {
    QElapsedTimer t;
    t.start();
    benchmark::DoNotOptimize(ReadPackedPaletteFile(QFile::encodeName(file).toStdString()));
    ms = t.nsecsElapsed() / 1e6;
  }
  Report(State, ms, before);
}

}  // namespace

BENCHMARK(BM_WebColors)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCore)->Iterations(1)->Unit(benchmark::kMillisecond);
