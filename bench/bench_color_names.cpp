// Nearest color name among the ~32,000 names, and a save and loads of a history.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <QTemporaryDir>

#include "core/ColorHistory.h"
#include "core/HistoryFile.h"
#include "core/NearestColorName.h"
#include "platform/AtomicFile.h"

namespace {

// Colors spread over the cube, so every search starts in another cell.
TColor Probe(std::uint32_t i) {
  i = i * 2654435761u;
  return static_cast<TColor>(i & 0xFFFFFF);
}

void BM_NearestColorName(benchmark::State& State) {
  // The index is built on the first call: its cost is reported once.
  static const double firstCallMs = [] {
    const auto start = std::chrono::steady_clock::now();
    NearestNamedColor(0);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }();
  std::uint32_t i = 0;
  for (auto _ : State) benchmark::DoNotOptimize(NearestNamedColor(Probe(++i)));
  State.counters["names"] = ColorNameCount();
  State.counters["first_call_ms"] = firstCallMs;
}
BENCHMARK(BM_NearestColorName)->Unit(benchmark::kMicrosecond);

// The same answer by reading every name, for comparison.
void BM_NearestColorNameScan(benchmark::State& State) {
  std::uint32_t i = 0;
  for (auto _ : State) benchmark::DoNotOptimize(NearestNamedColorByScan(Probe(++i)));
}
BENCHMARK(BM_NearestColorNameScan)->Unit(benchmark::kMicrosecond);

// A save of a full history as the window writes it: the text, then the atomic write
// (temporary file, flush to disk, rename).
void BM_HistorySave100(benchmark::State& State) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("history"));
  TColorHistory history;
  for (std::uint32_t i = 0; i < 100; ++i) history.Add(Probe(i), HistoryNowMs());
  for (auto _ : State) {
    const QString error = TryWriteFileAtomically(path, HistoryFileText(history.Entries()));
    if (!error.isEmpty()) State.SkipWithError(error.toStdString().c_str());
  }
}
BENCHMARK(BM_HistorySave100)->Unit(benchmark::kMicrosecond);

// The window's load of a history file of a million distinct colors (8 MB), as the
// window and a pick read it: the file up to the capacity, then the entries in order.
void BM_HistoryLoadMillionLines(benchmark::State& State) {
  QTemporaryDir dir;
  const std::string path = QFile::encodeName(dir.filePath(QStringLiteral("history"))).toStdString();
  {
    std::string text = "Tintora color history 1\n";
    char line[16];
    for (int i = 0; i < 1000000; ++i) {
      std::snprintf(line, sizeof line, "#%06x\n", i);
      text += line;
    }
    WriteFileAtomicallyPosix(path, text);
  }
  const int capacity = static_cast<int>(State.range(0));
  for (auto _ : State) {
    TColorHistory history(capacity);
    const THistoryRead read = ReadHistoryFile(path, capacity);
    history.Assign(read.Parse.Entries);
    benchmark::DoNotOptimize(history.Count());
  }
}
BENCHMARK(BM_HistoryLoadMillionLines)->Arg(kDefaultHistorySize)->Arg(kMaxHistorySize)->Unit(benchmark::kMicrosecond);

// A merge of two full histories that share half their colors, as a write after a pick.
void BM_HistoryMerge1000(benchmark::State& State) {
  THistoryEntries ours, disk;
  for (int i = 0; i < kMaxHistorySize; ++i) {
    ours.push_back({Probe(static_cast<std::uint32_t>(i)), 2000000 - i});
    disk.push_back({Probe(static_cast<std::uint32_t>(i + kMaxHistorySize / 2)), 2000000 - i - 1});
  }
  for (auto _ : State) benchmark::DoNotOptimize(MergeHistory(ours, ours, disk, kMaxHistorySize));
}
BENCHMARK(BM_HistoryMerge1000)->Unit(benchmark::kMicrosecond);

}  // namespace
