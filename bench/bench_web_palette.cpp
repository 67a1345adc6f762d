// A very long palette on the Web Colors page: opening it (read, grid filled, first
// paint) and the peak memory of the process, for 100,000, 1,000,000 and 3,000,000
// colors. Peak memory only grows over a process's life, so the sizes run smallest
// first and each reports the peak reached by then (the largest so far dominates);
// run one size alone (--benchmark_filter=.../1000000) for its own figure.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <string>

#include "app/WebColorsPage.h"
#include "swatches/mbColorPalette.h"
#include "swatches/mbColorPreview.h"

namespace {

double PeakMB() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// A GIMP palette of Count colors, every tenth with a name.
QString WritePalette(const QTemporaryDir& Dir, int Count) {
  const QString path = Dir.filePath(QStringLiteral("big.gpl"));
  std::string text = "GIMP Palette\nName: big\n";
  text.reserve(static_cast<std::size_t>(Count) * 20);
  for (int i = 0; i < Count; ++i) {
    const unsigned c = static_cast<unsigned>(i) * 2654435761u;
    text += std::to_string(c & 255) + ' ' + std::to_string((c >> 8) & 255) + ' ' + std::to_string((c >> 16) & 255);
    if (i % 10 == 0) text += "\tColor " + std::to_string(i);
    text += '\n';
  }
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(text.data(), static_cast<qint64>(text.size()));
  return path;
}

void BM_OpenLongPalette(benchmark::State& State) {
  const int count = static_cast<int>(State.range(0));
  QTemporaryDir dir;
  const QString file = WritePalette(dir, count);
  const double before = PeakMB();
  double openMs = 0;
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
    // Scrolled to the end and drawn there.
    page.scrWebCols->verticalScrollBar()->setValue(page.scrWebCols->verticalScrollBar()->maximum());
    QApplication::processEvents();
    openMs = t.nsecsElapsed() / 1e6;
    benchmark::DoNotOptimize(page.WebCols->ColorCount());
  }
  State.counters["open_ms"] = openMs;
  State.counters["peak_MB"] = PeakMB();
  State.counters["peak_before_MB"] = before;
}

}  // namespace

BENCHMARK(BM_OpenLongPalette)->Arg(100000)->Arg(1000000)->Arg(3000000)->Iterations(1)->Unit(benchmark::kMillisecond);
