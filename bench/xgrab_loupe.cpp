// The X11 pick's loupe (the pick without Qt): a pointer move to the loupe repainted --
// its 15 x 15 screen pixels read in one request, drawn, written to its window, and the
// server done with it -- at 8x and 24x, without and with a display profile. Needs an X
// display (DISPLAY), as in Xvfb.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/DisplayProfile.h"
#include "support/DisplayProfileFixtures.h"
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

// The same move on a display with a profile: the centre's color through it (a new color
// at every move, so nothing is cached) and the loupe's text and profile line. Profile 1
// is Display P3 as a matrix profile (the pixel's own channels, then CSS's gamut
// mapping), 2 a LUT profile (through LittleCMS).
void BM_XPickMoveToLoupeThroughProfile(benchmark::State& state) {
  int screen = 0;
  xcb_connection_t* conn = xcb_connect(nullptr, &screen);
  TX11Root root;
  if (xcb_connection_has_error(conn) || !DescribeX11Root(conn, screen, root)) {
    state.SkipWithError("needs an X display");
    xcb_disconnect(conn);
    return;
  }
  const std::vector<std::uint8_t> bytes =
      state.range(1) == 1 ? fixtures::DisplayP3Profile() : fixtures::DisplayP3LutProfile();
  const auto profile = LookUpDisplayProfile(bytes).Profile;
  {
    TXLoupeWindow loupe(root);
    const TRect monitor = Bounds(0, 0, root.Width, root.Height);
    const int zoom = static_cast<int>(state.range(0));
    int i = 0;
    for (auto _ : state) {
      const TPoint p{(i * 37) % root.Width, (i * 11) % root.Height};
      ++i;
      const TColorValue value = profile->ValueOf(RGB((i * 7) & 255, (i * 13) & 255, (i * 29) & 255));
      loupe.Show(ReadX11Area(root, p.X - 7, p.Y - 7, 15, 15), zoom, 1, p, monitor, value.Color,
                 profile->Description() + (value.OutsideSrgb ? "\noutside sRGB" : ""));
      std::free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr));
    }
  }
  xcb_disconnect(conn);
}
BENCHMARK(BM_XPickMoveToLoupeThroughProfile)->Args({8, 1})->Args({8, 2})->Args({24, 2})->Unit(benchmark::kMillisecond);

// The conversion alone, per pixel.
void BM_DisplayProfilePixel(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes =
      state.range(0) == 1 ? fixtures::DisplayP3Profile() : fixtures::DisplayP3LutProfile();
  const auto profile = LookUpDisplayProfile(bytes).Profile;
  int i = 0;
  for (auto _ : state) {
    ++i;
    benchmark::DoNotOptimize(profile->ValueOf(RGB((i * 7) & 255, (i * 13) & 255, (i * 29) & 255)));
  }
}
BENCHMARK(BM_DisplayProfilePixel)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
