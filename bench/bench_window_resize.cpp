// One step of the user dragging the frame of a resizable window, with the page of a
// large picture shown: the window grows or shrinks by a few pixels, the page places
// its controls anew, the picture is rebuilt for its new size and the window repaints.
// Pictures of about 1000 pixels (the HSV wheel, the honeycomb). Target: within 16 ms
// per step at scale 1. The OKLCH plane, the page with the most picture pixels and the
// dearest pixel (a gamut search each), is measured beside them. The image picker's page, with no picture loaded, gives what
// the window's own placing and repainting cost at that size. QT_SCALE_FACTOR=2 in the
// environment measures the same on a scaled screen (four times the device pixels).
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

#include "app/HSVCirclePage.h"
#include "app/HexaPickerPage.h"
#include "app/ImagePickerPage.h"
#include "app/MainForm.h"
#include "app/OkLchPage.h"
#include "pickers/HSVColorPicker.h"
#include "pickers/HexaColorPicker.h"
#include "pickers/OkLchPlanePicker.h"
#include "platform/PageControl.h"

namespace {

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void ResizeStep(benchmark::State& state, std::function<QWidget*(TfrmMain&)> Page,
                std::function<QWidget*(TfrmMain&)> Picture) {
  QTemporaryDir dir;
  TfrmMain form(dir.path());
  form.SetResizable(true);
  // The window's size for a picture 1000 pixels high.
  const QSize base(1500, 1136);
  form.resize(base);
  form.show();
  form.PageControl->SetActivePage(Page(form));
  Settle();
  const QSize start = Picture(form)->size();
  bool grow = true;
  for (auto _ : state) {
    form.resize(grow ? base + QSize(3, 4) : base);
    Settle();
    grow = !grow;
  }
  state.counters["picture_w"] = start.width();  // at the start, before the first step
  state.counters["picture_h"] = start.height();
  form.resize(base + QSize(3, 4));
  Settle();
  if (Picture(form)->size() == start) state.SkipWithError("the picture did not follow the window");
}

void BM_ResizeHSVWheel(benchmark::State& state) {
  ResizeStep(state, [](TfrmMain& f) { return f.shHSVCircle; }, [](TfrmMain& f) { return f.shHSVCircle->HSVCircle; });
}
BENCHMARK(BM_ResizeHSVWheel)->Unit(benchmark::kMillisecond);

void BM_ResizeHoneycomb(benchmark::State& state) {
  ResizeStep(state, [](TfrmMain& f) { return f.shHexaPicker; },
             [](TfrmMain& f) { return f.shHexaPicker->HexaPicker; });
}
BENCHMARK(BM_ResizeHoneycomb)->Unit(benchmark::kMillisecond);

void BM_ResizeOkLchPlane(benchmark::State& state) {
  ResizeStep(state, [](TfrmMain& f) { return f.shOKLCH; }, [](TfrmMain& f) { return f.shOKLCH->Plane; });
}
BENCHMARK(BM_ResizeOkLchPlane)->Unit(benchmark::kMillisecond);

void BM_ResizeEmptyImagePage(benchmark::State& state) {
  ResizeStep(state, [](TfrmMain& f) { return f.shImagePicker; }, [](TfrmMain& f) { return f.shImagePicker->ScrollBox; });
}
BENCHMARK(BM_ResizeEmptyImagePage)->Unit(benchmark::kMillisecond);

}  // namespace
