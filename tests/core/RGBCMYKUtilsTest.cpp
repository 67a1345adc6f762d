/*
 * Checks the split of a color into cyan, magenta, yellow and black, 0 to 255 each, and the way
 * back. The split is compared with the single-channel getters, and the way back is also tried with
 * sums outside a byte.
 */
#include <gtest/gtest.h>

#include "core/RGBCMYKUtils.h"

// Muted blue has the complements 204, 153 and 51. The smallest, 51, becomes black and is taken off
// the others, which leaves 153, 102 and 0.
TEST(ColorToCMYK, FullUndercolorRemoval) {
  struct Case {
    const char* name;
    TColor color;
    int c, m, y, k;
  } cases[] = {
      {"white", RGB(255, 255, 255), 0, 0, 0, 0},
      {"black", RGB(0, 0, 0), 0, 0, 0, 255},
      {"red", RGB(255, 0, 0), 0, 255, 255, 0},
      {"muted blue", RGB(51, 102, 204), 153, 102, 0, 51},
      {"clNone reads as white", clNone, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int C = -1, M = -1, Y = -1, K = -1;
    ColorToCMYK(c.color, C, M, Y, K);
    EXPECT_EQ(C, c.c);
    EXPECT_EQ(M, c.m);
    EXPECT_EQ(Y, c.y);
    EXPECT_EQ(K, c.k);
    EXPECT_EQ(GetCMYKCyan(c.color), c.c);
    EXPECT_EQ(GetCMYKMagenta(c.color), c.m);
    EXPECT_EQ(GetCMYKYellow(c.color), c.y);
    EXPECT_EQ(GetCMYKBlack(c.color), c.k);
  }
}

TEST(CMYKToColor, ComplementsAndWrapsWithoutClamping) {
  EXPECT_EQ(CMYKToColor(153, 102, 0, 51), RGB(51, 102, 204));
  EXPECT_EQ(CMYKToColor(200, 0, 0, 100), RGB(211, 155, 155));  // 255 - 300 wraps to 211
  EXPECT_EQ(CMYKToColor(-1, 0, 0, 0), RGB(0, 255, 255));       // 256 wraps to 0
  EXPECT_EQ(CMYKToColor(0, 0, 0, 255), RGB(0, 0, 0));
}
