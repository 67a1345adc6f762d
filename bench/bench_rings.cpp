// The HSV disc of the hue ring and the HSV wheel: rebuilding the picture for a new
// value (what a drag on the wheel's value slider costs per move), the one-off
// precomputation per size, and one drag step on the controls with the paint it asks for.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/DiscGeometry.h"
#include "pickers/HRingPicker.h"
#include "pickers/HSLRingPicker.h"
#include "pickers/HSVColorPicker.h"
#include "pickers/SLHColorPicker.h"

namespace {

void BM_DiscPictureForValue(benchmark::State& state) {
  const int D = static_cast<int>(state.range(0));
  const TDiscGeometry geometry(D);
  std::vector<std::uint32_t> pixels(std::size_t(D) * D);
  int value = 0;
  for (auto _ : state) {
    geometry.Paint(value, pixels.data(), D);
    value = (value + 1) & 0xFF;
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_DiscPictureForValue)->Arg(204)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DiscGeometryForSize(benchmark::State& state) {
  const int D = static_cast<int>(state.range(0));
  for (auto _ : state) {
    TDiscGeometry geometry(D);
    benchmark::DoNotOptimize(&geometry);
  }
}
BENCHMARK(BM_DiscGeometryForSize)->Arg(204)->Arg(1000)->Unit(benchmark::kMillisecond);

// The whole control rebuild for a Value change, background included.
void BM_WheelValueChange(benchmark::State& state) {
  const int D = static_cast<int>(state.range(0));
  THSVColorPicker wheel;
  wheel.resize(D, D);
  wheel.HandleNeeded();
  int value = 0;
  for (auto _ : state) {
    wheel.SetValue(value);
    value = (value + 1) & 0xFF;
  }
}
BENCHMARK(BM_WheelValueChange)->Arg(204)->Arg(1000)->Unit(benchmark::kMillisecond);

void SendDrag(QWidget& w, int x, int y) {
  QMouseEvent e(QEvent::MouseMove, QPointF(x, y), QPointF(w.mapToGlobal(QPoint(x, y))), Qt::NoButton, Qt::LeftButton,
                Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

// One drag event with the left button held, then the paint it asks for.
template <class Control>
void BM_DragWithPaint(benchmark::State& state, Control& control, QWidget& target, int x0, int y0, int x1, int y1) {
  control.show();
  control.HandleNeeded();
  QImage image(control.size(), QImage::Format_RGB32);
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    SendDrag(target, flip ? x0 : x1, flip ? y0 : y1);
    control.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_RingDrag(benchmark::State& state) {
  THRingPicker ring;
  BM_DragWithPaint(state, ring, ring, 190, 60, 20, 140);
}
BENCHMARK(BM_RingDrag)->Unit(benchmark::kMicrosecond);

void BM_WheelDrag(benchmark::State& state) {
  THSVColorPicker wheel;
  BM_DragWithPaint(state, wheel, wheel, 150, 60, 40, 130);
}
BENCHMARK(BM_WheelDrag)->Unit(benchmark::kMicrosecond);

void BM_HSLRingDragOnRing(benchmark::State& state) {
  THSLRingPicker composite;
  BM_DragWithPaint(state, composite, *composite.RingPicker(), 230, 60, 15, 140);
}
BENCHMARK(BM_HSLRingDragOnRing)->Unit(benchmark::kMicrosecond);

void BM_SLHDragOnSquare(benchmark::State& state) {
  TSLHColorPicker composite;
  BM_DragWithPaint(state, composite, *composite.SLPicker(), 40, 60, 200, 180);
}
BENCHMARK(BM_SLHDragOnSquare)->Unit(benchmark::kMicrosecond);

}  // namespace
