// The eyedropper's latency: from a pointer move reaching the grab window to the main
// window holding the color under it (pixel read, reports, preview and readouts), and a
// single screen pixel read, and a pointer move to the loupe repainted at 8x and 24x
// (its 15 x 15 pixels read in one request, then drawn). Run with QT_QPA_PLATFORM=xcb on an X display for the X11
// figures; on the offscreen platform the read goes through Qt's screen grab instead.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "app/MainForm.h"
#include "grab/Loupe.h"
#include "grab/mbDeskPickerButton.h"
#include "platform/ScreenPixels.h"
#include "swatches/mbColorPreview.h"

namespace {

// A 256 x 256 window at the top-left of the desktop whose every pixel differs, so each
// move reports a new color.
class TGradient : public QWidget {
 public:
  TGradient() {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    setGeometry(0, 0, 256, 256);
  }
  void paintEvent(QPaintEvent*) override {
    QImage img(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) img.setPixel(x, y, qRgb(x, y, (x + y) & 255));
    QPainter(this).drawImage(0, 0, img);
  }
};

void ShowGradient(TGradient& g) {
  g.show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

QPoint Point(int i) { return QPoint(i & 255, (i * 7) & 255); }

void BM_ScreenPixelRead(benchmark::State& state) {
  TGradient g;
  ShowGradient(g);
  int i = 0;
  for (auto _ : state) {
    const QPoint p = Point(i++);
    benchmark::DoNotOptimize(ScreenPixels().Pixel(p.x(), p.y()));
  }
}
BENCHMARK(BM_ScreenPixelRead)->Unit(benchmark::kMicrosecond);

void BM_PointerMoveToReportedColor(benchmark::State& state) {
  TGradient g;
  ShowGradient(g);
  QTemporaryDir dir;
  TfrmMain form(dir.path());
  int reports = 0;
  form.btnGrab->OnSelColorChange = [&](QObject* s) {
    form.btnGrabSelColorChange(s);
    ++reports;
  };
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, [&] {
    TScreenForm* f = form.btnGrab->ScreenForm();
    int i = 0;
    for (auto _ : state) {
      const QPointF p(Point(i++));
      QMouseEvent e(QEvent::MouseMove, f->mapFromGlobal(p), p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(f, &e);
    }
    state.counters["reports"] = reports;
    state.counters["last"] = form.ColorPreview->Color();
    f->EndSelection(0, 0, false);
  });
  start.start(0);
  form.btnGrab->Click();
}
BENCHMARK(BM_PointerMoveToReportedColor)->Unit(benchmark::kMicrosecond);

// Arg: the zoom. Each move reads the square around the pointer and repaints the loupe
// at once (repaint, not a queued update), so the time is move to loupe on the screen.
void BM_PointerMoveToRepaintedLoupe(benchmark::State& state) {
  TGradient g;
  ShowGradient(g);
  TmbDeskPickerButton button;
  button.SetShowLoupe(true);
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, [&] {
    TScreenForm* f = button.ScreenForm();
    while (f->Loupe()->Zoom() < state.range(0) && f->Loupe()->ZoomIn()) {
    }
    int i = 0;
    for (auto _ : state) {
      const QPointF p(Point(i++));
      QMouseEvent e(QEvent::MouseMove, f->mapFromGlobal(p), p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(f, &e);
      f->Loupe()->repaint();
    }
    state.counters["zoom"] = f->Loupe()->Zoom();
    f->EndSelection(0, 0, false);
  });
  start.start(0);
  button.Click();
}
BENCHMARK(BM_PointerMoveToRepaintedLoupe)->Arg(8)->Arg(24)->Unit(benchmark::kMicrosecond);

}  // namespace
