// Benchmark entry: a QApplication on the offscreen platform so widget benchmarks
// can build and paint controls without a display.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "platform/PictureHeap.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  KeepPicturesInHeap();  // as the program does
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
