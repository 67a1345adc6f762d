// The repository at 100,000 entries: reading and writing the file, "Keep Color"
// (append, rebuild the items, atomic save) and drawing the visible rows while
// scrolling. Targets: load and Keep Color each within 100 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/RepositoryPage.h"
#include "core/ColorListFile.h"
#include "platform/Dialogs.h"
#include "swatches/mbColorList.h"
#include "swatches/mbColorPreview.h"

namespace {

constexpr int kEntries = 100000;

// Says nothing: the benchmark measures the work, not a message box.
struct QuietDialogs : TDialogs {
  void ShowMessage(QWidget*, const QString&) override {}
  void ShowError(QWidget*, const QString&) override {}
};

std::string BigList() {
  std::vector<TColorListEntry> entries;
  entries.reserve(kEntries);
  for (int i = 0; i < kEntries; ++i)
    entries.push_back(TColorListEntry{"Color number " + std::to_string(i), static_cast<TColor>((i * 2654435761u) & 0xFFFFFF)});
  return FormatColorList(entries);
}

struct Repository {
  QTemporaryDir dir;
  QString file = dir.filePath("default.cls");
  TmbColorPreview preview;
  std::unique_ptr<TRepositoryPage> page;
  std::unique_ptr<TDialogs> previous = SetDialogs(std::make_unique<QuietDialogs>());

  Repository() {
    const std::string text = BigList();
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(text.data(), static_cast<qint64>(text.size()));
    f.close();
    page = std::make_unique<TRepositoryPage>(preview, file, dir.path());
    page->LoadColorList(file);
  }
  ~Repository() { SetDialogs(std::move(previous)); }
};

void BM_ParseColorList(benchmark::State& state) {
  const std::string text = BigList();
  for (auto _ : state) benchmark::DoNotOptimize(ParseColorList(text));
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ParseColorList)->Unit(benchmark::kMillisecond);

void BM_LoadColorList(benchmark::State& state) {
  Repository r;
  for (auto _ : state) r.page->LoadColorList(r.file);
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_LoadColorList)->Unit(benchmark::kMillisecond);

void BM_SaveColorList(benchmark::State& state) {
  Repository r;
  for (auto _ : state) r.page->SaveColorList(r.file);
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_SaveColorList)->Unit(benchmark::kMillisecond);

void BM_KeepColor(benchmark::State& state) {
  Repository r;
  r.preview.SetColor(RGB(255, 128, 0));
  for (auto _ : state) r.page->Button1Click(nullptr);
}
BENCHMARK(BM_KeepColor)->Unit(benchmark::kMillisecond);

// One repaint of the list's client area at a new scroll position: only the five
// visible rows are drawn, whatever the length of the list.
void BM_ScrollAndDrawVisibleRows(benchmark::State& state) {
  Repository r;
  TmbColorList& list = *r.page->ColorTree;
  list.resize(241, 244);
  int top = 0;
  for (auto _ : state) {
    top = (top + 7919) % kEntries;
    list.SetTopIndex(top);
    benchmark::DoNotOptimize(list.viewport()->grab());
  }
}
BENCHMARK(BM_ScrollAndDrawVisibleRows)->Unit(benchmark::kMicrosecond);

}  // namespace
