// Inks for markers, rings and theme colors: black or white by the WCAG ratio, and a
// theme color moved just far enough to be read.
#include <gtest/gtest.h>

#include "core/Contrast.h"
#include "platform/ContrastInk.h"
#include "platform/SysColors.h"

namespace {

double Ratio(const QColor& A, const QColor& B) { return ContrastRatio(FromQColor(A), FromQColor(B)); }

}  // namespace

TEST(ContrastInk, BlackOrWhiteByTheHigherRatio) {
  struct Case {
    const char* name;
    QColor back, ink;
  } cases[] = {
      {"white", Qt::white, Qt::black},
      {"black", Qt::black, Qt::white},
      // Luminance 0.18: both ratios near 4.6; black wins by a little.
      {"middle gray #777", QColor(0x77, 0x77, 0x77), Qt::black},
      {"#757575 is darker: white wins", QColor(0x75, 0x75, 0x75), Qt::white},
      {"dodger blue", QColor(0x1e, 0x90, 0xff), Qt::black},
      {"navy", QColor(0, 0, 0x80), Qt::white},
      {"pure red", QColor(0xff, 0, 0), Qt::black},
      {"a dark theme's window", QColor(0x35, 0x35, 0x35), Qt::white},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ContrastingInk(c.back), c.ink);
    EXPECT_GE(Ratio(ContrastingInk(c.back), c.back), 4.58);
  }
}

TEST(ContrastInk, ReadableInkMovesATooFaintColorOnlyAsFarAsNeeded) {
  struct Case {
    const char* name;
    QColor ink, back;
    double min;
    bool kept;
  } cases[] = {
      {"navy link on a light window is kept", QColor(0, 0, 0x80), QColor(0xef, 0xef, 0xef), 4.5, true},
      {"navy link on a dark window: 1.25:1", QColor(0, 0, 0x80), QColor(0x32, 0x32, 0x32), 4.5, false},
      {"a theme's blue link on a dark window", QColor(0x1b, 0x6a, 0xcb), QColor(0x35, 0x35, 0x35), 4.5, false},
      {"a scroll thumb a shade from its groove", QColor(0x3e, 0x3e, 0x3e), QColor(0x39, 0x39, 0x39), 3.0, false},
      {"a light thumb on a light window", QColor(0xef, 0xef, 0xef), QColor(0xef, 0xef, 0xef), 3.0, false},
      {"white on black is kept", Qt::white, Qt::black, 21, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QColor got = ReadableInk(c.ink, c.back, c.min);
    EXPECT_GE(Ratio(got, c.back), c.min);
    if (c.kept) {
      EXPECT_EQ(got, c.ink);
      continue;
    }
    // Moved toward black or white, but not all the way when a part of the way does.
    EXPECT_NE(got, c.ink);
    if (c.min < 21) {
      EXPECT_LT(Ratio(got, c.back), c.min + 2.5) << got.name().toStdString();
    }
  }
}
