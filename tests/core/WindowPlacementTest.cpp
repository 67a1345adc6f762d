/*
 * Checks which top-left corner PlaceOnScreen returns for a window of fixed size, given a wanted
 * corner and a list of screens. Each table row is independent, and one loop runs them all.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/WindowPlacement.h"

namespace {

constexpr int W = 579, H = 406;  // the main window

TEST(PlaceOnScreen, BringsTheWholeWindowOntoTheScreenItOpensOn) {
  const TRect one = Rect(0, 0, 1280, 1024);
  const TRect panel = Rect(0, 32, 1280, 1024);         // a top panel takes 32 px
  const TRect halfScale = Rect(0, 0, 640, 512);         // 1280 x 1024 at scale 2
  const TRect oneAndHalf = Rect(0, 0, 1280, 720);       // 1920 x 1080 at scale 1.5
  // Rect takes edges, not sizes, so this screen is 640 x 480. A window at (1100, 100) covers 399 x
  // 380 px here against 180 x 406 on the first, so it moves here, with y = 480 - 406 = 74.
  const TRect right = Rect(1280, 0, 1920, 480);         // a smaller second screen
  // Smaller than the window both ways: aligning right edges would give x = 400 - 579 = -179, so
  // the top-left corner has to win.
  const TRect tiny = Rect(0, 0, 400, 300);
  struct Case {
    const char* name;
    TPoint wanted;
    // When empty, the wanted corner comes back unchanged, even if negative.
    std::vector<TRect> screens;
    TPoint placed;
  } cases[] = {
      {"fits: kept", {40, 50}, {one}, {40, 50}},
      {"exactly at the far corner", {1280 - W, 1024 - H}, {one}, {1280 - W, 1024 - H}},
      {"one pixel past the right edge", {1280 - W + 1, 10}, {one}, {1280 - W, 10}},
      {"saved at scale 1, opened at scale 2", {600, 500}, {halfScale}, {640 - W, 512 - H}},
      {"saved at scale 1, opened at scale 1.5", {1000, 600}, {oneAndHalf}, {1280 - W, 720 - H}},
      {"under the top panel", {10, 0}, {panel}, {10, 32}},
      {"screen smaller than the window: top-left corner on it", {50, 50}, {tiny}, {0, 0}},
      {"far off every screen", {-99999, 99999999}, {one}, {0, 1024 - H}},
      {"extreme numbers", {INT_MIN, INT_MAX}, {one}, {0, 1024 - H}},
      {"mostly on the second screen goes there", {1100, 100}, {one, right}, {1280, 74}},
      {"mostly on the first screen stays there", {900, 100}, {one, right}, {1280 - W, 100}},
      {"off both: the nearest screen", {3000, 100}, {one, right}, {1920 - W, 480 - H}},
      {"below the smaller screen: the one that holds it", {1300, 700}, {one, right}, {1280 - W, 700 - 82}},
      {"no screens: kept", {-5, -6}, {}, {-5, -6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TPoint p = PlaceOnScreen(c.wanted, W, H, c.screens);
    // EXPECT rather than ASSERT, so a wrong X still lets Y and the later rows be checked.
    EXPECT_EQ(p.X, c.placed.X);
    EXPECT_EQ(p.Y, c.placed.Y);
  }
}

}  // namespace
