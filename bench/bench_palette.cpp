// Palette files and sorting at the size of a large swatch collection: reading a
// 10,000-color swatch file, and sorting its colors by every key.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ColorNames.h"
#include "core/PalUtils.h"
#include "core/RGBHSLUtils.h"
#include "swatches/mbColorPalette.h"

namespace {

constexpr int kColors = 10000;

// A version 2 swatch file of kColors RGB swatches with short names; colors spread
// over the cube by a fixed scramble, with repeats, so every key sees ties.
const std::vector<std::uint8_t>& AcoBytes() {
  static const std::vector<std::uint8_t> bytes = [] {
    std::vector<std::uint8_t> b;
    auto u16 = [&](unsigned v) {
      b.push_back(std::uint8_t(v >> 8));
      b.push_back(std::uint8_t(v));
    };
    u16(2);
    u16(kColors);
    for (unsigned i = 0; i < kColors; ++i) {
      const unsigned c = (i * 2654435761u >> 8) % 4096 * 4099u;  // about 4096 distinct colors
      u16(0);
      u16((c & 0xFF) * 257);
      u16(((c >> 8) & 0xFF) * 257);
      u16(((c >> 16) & 0xFF) * 257);
      u16(0);
      const std::string name = "Swatch " + std::to_string(i);
      u16(0);
      u16(unsigned(name.size()) + 1);
      for (char ch : name) u16(static_cast<unsigned char>(ch));
      u16(0);
    }
    return b;
  }();
  return bytes;
}

const std::string& AcoFile() {
  static const std::string path = [] {
    const std::string p = QDir::temp().filePath("tintora_bench_10000.aco").toStdString();
    QFile f(QString::fromStdString(p));
    f.open(QIODevice::WriteOnly);
    f.write(reinterpret_cast<const char*>(AcoBytes().data()), qint64(AcoBytes().size()));
    return p;
  }();
  return path;
}

std::vector<std::string> AcoTexts() {
  AcoColors aco;
  ReadAcoData(AcoBytes().data(), AcoBytes().size(), aco);
  std::vector<std::string> texts;
  texts.reserve(aco.Colors.size());
  for (TColor c : aco.Colors) texts.push_back(ColorToString(c));
  return texts;
}

void BM_ReadAcoFile(benchmark::State& state) {
  const std::string& path = AcoFile();
  for (auto _ : state) {
    AcoColors aco;
    ReadAcoFile(path, aco);
    benchmark::DoNotOptimize(aco.Colors.data());
  }
  state.SetItemsProcessed(state.iterations() * kColors);
}
BENCHMARK(BM_ReadAcoFile)->Unit(benchmark::kMillisecond);

void BM_SortPalColors(benchmark::State& state) {
  const THSLScaleGuard scales(360, 255, 255);
  const TSortMode mode = static_cast<TSortMode>(state.range(0));
  const TSortOrder order = static_cast<TSortOrder>(state.range(1));
  const std::vector<std::string> texts = AcoTexts();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::string> list = texts;
    state.ResumeTiming();
    SortPalColors(list, mode, order);
    benchmark::DoNotOptimize(list.data());
  }
  state.SetLabel(std::to_string(kColors) + " colors");
}
BENCHMARK(BM_SortPalColors)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 17, 1), {soAscending, soDescending}})
    ->ArgNames({"mode", "order"})
    ->Unit(benchmark::kMillisecond);

// What a user waits for: the grid loads the file and sorts it by a CIE key.
void BM_GridLoadAndSort(benchmark::State& state) {
  const std::string& path = AcoFile();
  const TSortMode mode = static_cast<TSortMode>(state.range(0));
  TmbColorPalette grid;
  grid.SetSortMode(mode);
  for (auto _ : state) {
    grid.SetPalette(QString::fromStdString(path));
    benchmark::DoNotOptimize(grid.Colors().size());
  }
}
BENCHMARK(BM_GridLoadAndSort)->Arg(smRed)->Arg(smHue)->Arg(smCIEl)->Arg(smCIEb)->Unit(benchmark::kMillisecond);

}  // namespace
