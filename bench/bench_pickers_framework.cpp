// The saturation/luminance square and the channel sliders: building their pictures,
// one paint at the default size and at three times it (high-density screens), and the
// whole cost of one drag step (mouse-move event through the finished paint).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <functional>
#include <memory>

#include "pickers/HColorPicker.h"
#include "pickers/RColorPicker.h"
#include "pickers/SLColorPicker.h"
#include "pickers/VColorPicker.h"

namespace {

// A control shown and painted once, so repaint() paints synchronously.
template <class W>
std::unique_ptr<W> Shown(int Scale) {
  auto w = std::make_unique<W>();
  w->resize(w->width() * Scale, w->height() * Scale);
  w->show();
  QApplication::processEvents();
  w->repaint();
  return w;
}

void SendDrag(QWidget& w, int x, int y) {
  QMouseEvent e(QEvent::MouseMove, QPointF(x, y), QPointF(w.mapToGlobal(QPoint(x, y))), Qt::NoButton,
                Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

void SendPress(QWidget& w, int x, int y) {
  QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, y), QPointF(w.mapToGlobal(QPoint(x, y))), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

// ---- square ----

void BM_SquarePictureForHue(benchmark::State& state) {
  TSLColorPicker sq;
  sq.HandleNeeded();
  int hue = 0;
  for (auto _ : state) {
    hue = (hue + 7) % 361;
    sq.SetHue(hue);  // a hue change rebuilds the 256 x 256 picture
  }
}
BENCHMARK(BM_SquarePictureForHue)->Unit(benchmark::kMicrosecond);

void BM_SquarePictureWebSafe(benchmark::State& state) {
  TSLColorPicker sq;
  sq.SetWebSafe(true);
  sq.HandleNeeded();
  for (auto _ : state) sq.CreateBuffer();
}
BENCHMARK(BM_SquarePictureWebSafe)->Unit(benchmark::kMicrosecond);

void BM_SquarePaint(benchmark::State& state) {
  auto sq = Shown<TSLColorPicker>(int(state.range(0)));
  for (auto _ : state) sq->repaint();
}
BENCHMARK(BM_SquarePaint)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_SquareDragStep(benchmark::State& state) {
  auto sq = Shown<TSLColorPicker>(int(state.range(0)));
  const int w = sq->width();
  SendPress(*sq, 1, 1);
  int i = 0;
  for (auto _ : state) {
    i = (i + 13) % (w - 2);
    SendDrag(*sq, i + 1, w - 2 - i);
    sq->repaint();
  }
}
BENCHMARK(BM_SquareDragStep)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// ---- sliders: the hue slider (longest picture) and the vertical value slider ----

template <class S>
void BM_SliderPicture(benchmark::State& state) {
  S s;
  for (auto _ : state) s.BuildGradient();
}
BENCHMARK_TEMPLATE(BM_SliderPicture, THColorPicker)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SliderPicture, TVColorPicker)->Unit(benchmark::kMicrosecond);

template <class S>
void BM_SliderPaint(benchmark::State& state) {
  auto s = Shown<S>(int(state.range(0)));
  for (auto _ : state) s->repaint();
}
BENCHMARK_TEMPLATE(BM_SliderPaint, THColorPicker)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SliderPaint, TRColorPicker)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

template <class S>
void BM_SliderDragStep(benchmark::State& state) {
  auto s = Shown<S>(int(state.range(0)));
  int changes = 0;
  s->OnChange = [&](QObject*) { ++changes; };
  const bool horizontal = s->Layout() == lyHorizontal;
  const int length = horizontal ? s->width() : s->height();
  SendPress(*s, 10, 10);
  int i = 0;
  for (auto _ : state) {
    i = (i + 13) % length;
    SendDrag(*s, horizontal ? i : 5, horizontal ? 5 : i);
    s->repaint();  // raises the OnChange of the step
  }
  benchmark::DoNotOptimize(changes);
}
BENCHMARK_TEMPLATE(BM_SliderDragStep, THColorPicker)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SliderDragStep, TRColorPicker)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
