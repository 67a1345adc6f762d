// The X11 pick's loupe (the pick without Qt): a pointer move to the loupe repainted --
// its 15 x 15 screen pixels read in one request, drawn, written to its window, and the
// server done with it -- at 8x and 24x. Needs an X display (DISPLAY), as in Xvfb.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "xgrab/XLoupeWindow.h"
#include "xgrab/XRoot.h"

namespace {

void BM_XPickMoveToLoupe(benchmark::State& state) {
  int screen = 0;
  xcb_connection_t* conn = xcb_connect(nullptr, &screen);
  TX11Root root;
  if (xcb_connection_has_error(conn) || !DescribeX11Root(conn, screen, root)) {
    state.SkipWithError("needs an X display");
    xcb_disconnect(conn);
    return;
  }
  {
    TXLoupeWindow loupe(root);
    const TRect monitor = Bounds(0, 0, root.Width, root.Height);
    const int zoom = static_cast<int>(state.range(0));
    int i = 0;
    for (auto _ : state) {
      const TPoint p{(i * 37) % root.Width, (i * 11) % root.Height};
      ++i;
      loupe.Show(ReadX11Area(root, p.X - 7, p.Y - 7, 15, 15), zoom, 1, p, monitor);
      // A round trip: the server has drawn everything sent before it.
      std::free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr));
    }
  }
  xcb_disconnect(conn);
}
BENCHMARK(BM_XPickMoveToLoupe)->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
