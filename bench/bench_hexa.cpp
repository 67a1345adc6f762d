// The honeycomb picker and the RGB boxes: building the cells, painting, and a drag
// event with the paint it causes, at the main window's size and at three times it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "core/HexaLayout.h"
#include "pickers/HexaColorPicker.h"
#include "pickers/RAxisColorPicker.h"

namespace {

void Send(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(at), QPointF(w.mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}
void Press(QWidget& w, QPoint at) { Send(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
void Drag(QWidget& w, QPoint at) { Send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
void Release(QWidget& w, QPoint at) { Send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }

QPoint CellPoint(const THexaColorPicker& p, int i) {
  const TPoint o = p.Layout().HoneyOrigin();
  const CombCell& c = p.Layout().HoneyCells()[i];
  return QPoint(o.X + c.X, o.Y + c.Y);
}

void ShowAt(QWidget& w, int scale, int W, int H) {
  w.resize(W * scale, H * scale);
  w.show();
  QApplication::processEvents();
}

void BM_HexaBuildCells(benchmark::State& state) {
  THexaLayout l;
  l.SetHoneyRadius(120);
  l.CalcLayout(true, 12);
  for (auto _ : state) {
    l.BuildCells();
    benchmark::DoNotOptimize(l.HoneyCells().data());
  }
}
BENCHMARK(BM_HexaBuildCells);

// Everything from scratch: layout, cells, the cell picture and the paint.
void BM_HexaFullPaint(benchmark::State& state) {
  THexaColorPicker p;
  ShowAt(p, int(state.range(0)), 300, 270);
  const int r = p.Layout().HoneyRadius();
  for (auto _ : state) {
    p.SetHoneyRadius(r);
    p.repaint();
  }
}
BENCHMARK(BM_HexaFullPaint)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// A drag from one honeycomb cell to the next, with the paint that follows.
void BM_HexaDragCell(benchmark::State& state) {
  THexaColorPicker p;
  ShowAt(p, int(state.range(0)), 300, 270);
  const QPoint a = CellPoint(p, 1), b = CellPoint(p, 2);
  Press(p, a);
  bool flip = false;
  for (auto _ : state) {
    Drag(p, flip ? a : b);
    flip = !flip;
    p.repaint();
  }
  Release(p, a);
}
BENCHMARK(BM_HexaDragCell)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// A drag on the intensity slider rebuilds every cell and the cell picture.
void BM_HexaDragSlider(benchmark::State& state) {
  THexaColorPicker p;
  ShowAt(p, int(state.range(0)), 300, 270);
  const TRect s = p.Layout().SliderRect();
  const int x = s.Left + 2;
  Press(p, QPoint(x, s.Top + 10));
  int y = s.Top;
  for (auto _ : state) {
    y = y + 7 > s.Bottom ? s.Top : y + 7;
    Drag(p, QPoint(x, y));
    p.repaint();
  }
  Release(p, QPoint(x, y));
}
BENCHMARK(BM_HexaDragSlider)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_RAxisBoxPaint(benchmark::State& state) {
  TRAxisColorPicker p;
  ShowAt(p, int(state.range(0)), 256, 256);
  for (auto _ : state) p.repaint();
}
BENCHMARK(BM_RAxisBoxPaint)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// A drag in the box: the color is read from the shown pixel, then the paint.
void BM_RAxisBoxDrag(benchmark::State& state) {
  TRAxisColorPicker p;
  ShowAt(p, int(state.range(0)), 256, 256);
  Press(p, QPoint(10, 10));
  int x = 10;
  for (auto _ : state) {
    x = x >= p.width() - 10 ? 10 : x + 3;
    Drag(p, QPoint(x, x));
    p.repaint();
  }
  Release(p, QPoint(x, x));
}
BENCHMARK(BM_RAxisBoxDrag)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
