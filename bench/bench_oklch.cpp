// The OKLCH page: rebuilding the plane for a new hue (what a drag on the hue strip
// costs per move) at the page's default size, and one drag step on the plane with
// everything it asks for: the three sliders' strips, the fields, the texts, the
// current color and the paints of the plane and the sliders. Argument: the device
// pixel ratio.
#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include "app/OkLchPage.h"
#include "core/OkLchRaster.h"
#include "pickers/OkLchPlanePicker.h"
#include "pickers/OkLchSliderPicker.h"
#include "swatches/mbColorPreview.h"

namespace {

void SendMouse(QWidget& w, QEvent::Type type, int x, int y, Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(x, y), QPointF(w.mapToGlobal(QPoint(x, y))),
                type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

struct TPage {
  TmbColorPreview preview;
  TOkLchPage page{preview};
  explicit TPage(double Ratio) {
    page.resize(412, 300);
    page.show();
    page.Plane->RenderAt(Ratio);
    for (TOkLchSliderPicker* s : {page.LSlider, page.CSlider, page.HSlider}) s->RenderAt(Ratio);
  }
};

void BM_OkLchPlaneForHue(benchmark::State& state) {
  const double ratio = double(state.range(0));
  TPage p(ratio);
  double hue = 0;
  for (auto _ : state) {
    hue = hue >= 359 ? 0 : hue + 7.3;
    p.page.Plane->SetHue(hue);
  }
  state.counters["px"] = p.page.Plane->Buffer().Width() * p.page.Plane->Buffer().Height();
}
BENCHMARK(BM_OkLchPlaneForHue)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_OkLchPlaneDragStep(benchmark::State& state) {
  const double ratio = double(state.range(0));
  TPage p(ratio);
  TOkLchPlanePicker& plane = *p.page.Plane;
  SendMouse(plane, QEvent::MouseButtonPress, 60, 60, Qt::LeftButton);
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % 100;
    // Across the sRGB edge and back, where the strips have the most to map.
    SendMouse(plane, QEvent::MouseMove, 60 + step, 40 + step, Qt::LeftButton);
    benchmark::DoNotOptimize(plane.RenderAt(ratio).constBits());
    for (TOkLchSliderPicker* s : {p.page.LSlider, p.page.CSlider, p.page.HSlider})
      benchmark::DoNotOptimize(s->RenderAt(ratio).constBits());
  }
  SendMouse(plane, QEvent::MouseButtonRelease, 60, 60, Qt::NoButton);
}
BENCHMARK(BM_OkLchPlaneDragStep)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_OkLchGamutBoundary(benchmark::State& state) {
  double l = 0.01;
  for (auto _ : state) {
    l = l > 0.98 ? 0.01 : l + 0.0137;
    benchmark::DoNotOptimize(SrgbChromaLimit(l, 145));
  }
}
BENCHMARK(BM_OkLchGamutBoundary);

void BM_OkLchGamutBoundaryBisection(benchmark::State& state) {
  double l = 0.01;
  for (auto _ : state) {
    l = l > 0.98 ? 0.01 : l + 0.0137;
    benchmark::DoNotOptimize(MaxSrgbChroma(l, 145));
  }
}
BENCHMARK(BM_OkLchGamutBoundaryBisection);

}  // namespace
