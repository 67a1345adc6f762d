// One drag event on each picker page, through its whole chain: the picker maps the
// point, the page's handler writes the current color and the number fields, and the
// picker, fields, preview swatch and readouts repaint. Target: within 2 ms per event.
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

#include "app/HSLRingPage.h"
#include "app/HSVCirclePage.h"
#include "app/HexaPickerPage.h"
#include "app/MainForm.h"
#include "app/RGBBoxPage.h"
#include "app/SLHBoxPage.h"
#include "app/WebColorsPage.h"
#include "pickers/HSLRingPicker.h"
#include "pickers/HSVColorPicker.h"
#include "pickers/HexaColorPicker.h"
#include "pickers/RAxisColorPicker.h"
#include "pickers/SLColorPicker.h"
#include "pickers/SLHColorPicker.h"
#include "platform/PageControl.h"
#include "swatches/mbColorPalette.h"

namespace {

void Send(QWidget* target, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
  const QPointF local(p);
  QMouseEvent e(type, local, target->mapTo(target->window(), local), target->mapToGlobal(local), button, held,
                Qt::NoModifier);
  QApplication::sendEvent(target, &e);
}

// Everything the event queued (paints, and the change raised by a paint) runs now.
void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Drags with the left button between two points of the widget Target picks on the
// page at Index; one iteration is one move event and the repaints it causes.
void DragOnPage(benchmark::State& state, int Index, std::function<QWidget*(TfrmMain&)> Target, QPoint A,
                QPoint B) {
  QTemporaryDir dir;
  TfrmMain form(dir.path());
  form.show();
  form.PageControl->SetActivePageIndex(Index);
  Settle();
  QWidget* target = Target(form);
  Send(target, QEvent::MouseButtonPress, A, Qt::LeftButton, Qt::LeftButton);
  Settle();
  bool toB = true;
  for (auto _ : state) {
    Send(target, QEvent::MouseMove, toB ? B : A, Qt::NoButton, Qt::LeftButton);
    Settle();
    toB = !toB;
  }
  Send(target, QEvent::MouseButtonRelease, A, Qt::LeftButton, Qt::NoButton);
  Settle();
}

void BM_SLHBoxDrag(benchmark::State& state) {
  DragOnPage(state, 0, [](TfrmMain& f) -> QWidget* { return f.shSLHBox->SLHBox->SLPicker(); }, {40, 60}, {200, 180});
}
BENCHMARK(BM_SLHBoxDrag)->Unit(benchmark::kMicrosecond);

void BM_RGBBoxDrag(benchmark::State& state) {
  DragOnPage(state, 1, [](TfrmMain& f) -> QWidget* { return f.shRGBBox->RBox; }, {40, 60}, {200, 180});
}
BENCHMARK(BM_RGBBoxDrag)->Unit(benchmark::kMicrosecond);

void BM_HexaPickerDrag(benchmark::State& state) {
  DragOnPage(state, 2, [](TfrmMain& f) -> QWidget* { return f.shHexaPicker->HexaPicker; }, {120, 120},
             {150, 100});
}
BENCHMARK(BM_HexaPickerDrag)->Unit(benchmark::kMicrosecond);

void BM_HSLRingDrag(benchmark::State& state) {
  DragOnPage(state, 3, [](TfrmMain& f) -> QWidget* { return f.shHSLRing->HSLRing->SLPicker(); }, {20, 30},
             {100, 90});
}
BENCHMARK(BM_HSLRingDrag)->Unit(benchmark::kMicrosecond);

void BM_HSVCircleDrag(benchmark::State& state) {
  DragOnPage(state, 4, [](TfrmMain& f) -> QWidget* { return f.shHSVCircle->HSVCircle; }, {80, 90}, {170, 150});
}
BENCHMARK(BM_HSVCircleDrag)->Unit(benchmark::kMicrosecond);

void BM_WebColorsPress(benchmark::State& state) {
  QTemporaryDir dir;
  TfrmMain form(dir.path());
  form.show();
  form.PageControl->SetActivePageIndex(6);
  Settle();
  QWidget* target = form.shWebCols->WebCols;
  bool second = true;
  for (auto _ : state) {
    const QPoint p = second ? QPoint(100, 100) : QPoint(30, 30);
    Send(target, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    Send(target, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    Settle();
    second = !second;
  }
}
BENCHMARK(BM_WebColorsPress)->Unit(benchmark::kMicrosecond);

}  // namespace
