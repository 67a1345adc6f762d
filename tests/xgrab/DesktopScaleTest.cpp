/*
 * Checks that the desktop scale is the factor times Xft.dpi / 96, where a missing, unreadable or
 * negative part counts as 1.
 */
#include "xgrab/DesktopScale.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopScaleTest, XftDpiTimesTheScaleFactor) {
  struct TCase {
    const char* Factor;
    const char* HighDpi;
    const char* Resources;
    double Scale;
  };
  // Factor 2 and 144 dpi give 2 * 144 / 96 = 3. The key must match whole: Xft.dpix is another
  // resource.
  const TCase cases[] = {
      {nullptr, nullptr, "", 1},
      {"2", nullptr, "", 2},
      {"1.5", nullptr, "Xcursor.size:\t24\nXft.dpi:\t96\n", 1.5},
      {nullptr, nullptr, "Xft.antialias:\t1\nXft.dpi:\t192\n", 2},
      {"2", nullptr, "Xft.dpi:\t144", 3},
      {"2", "0", "Xft.dpi:\t144", 2},  // per-screen scaling off: only the factor
      {"0", nullptr, "Xft.dpi: 120", 1.25},
      {"two", nullptr, "Xft.dpi:\tlots", 1},
      {"-1", nullptr, "Xft.dpi:\t-96", 1},
      {nullptr, nullptr, "Xft.dpix:\t192", 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Factor ? c.Factor : "-") + " | " + c.Resources);
    EXPECT_DOUBLE_EQ(DesktopScale(c.Factor, c.HighDpi, c.Resources), c.Scale);
  }
}

}  // namespace
