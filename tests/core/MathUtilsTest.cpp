/*
 * Fixes the rounding rules of two helpers that treat halves differently: Round goes to the even
 * neighbour, MulDiv away from zero. Mixing them up shifts results by one, as 2.5 gives 2 in the
 * first and 3 in the second.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/MathUtils.h"

TEST(Round, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double x;
    std::int64_t expected;
  } cases[] = {
      {0.5, 0},   {1.5, 2},     {2.5, 2},      {127.5, 128}, {-0.5, 0},       {-1.5, -2},
      {-2.5, -2}, {0.49999, 0}, {0.50001, 1},  {-2.6, -3},   {-2.4, -2},      {359.5, 360},
      {1e15 + 0.5, 1000000000000000}, {3.0, 3}, {-0.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(Round(c.x), c.expected);
  }
}

// Values outside the 64-bit range stop at its nearest limit, and NaN becomes 0.
TEST(Round, NonFiniteValuesDoNotOverflow) {
  EXPECT_EQ(Round(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(Round(std::numeric_limits<double>::infinity()), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Round(-1e300), std::numeric_limits<std::int64_t>::min());
}

TEST(MulDiv, RoundsHalvesAwayFromZero) {
  struct Case {
    int a, b, c, expected;
  } cases[] = {
      {60, -1, 255, 0},     // -0.235 rounds to 0
      {1, 1, 2, 1},         // 0.5 -> 1
      {-1, 1, 2, -1},       // -0.5 -> -1
      {1, -1, -2, 1},       // both signs negative
      {3, 1, 2, 2},         // 1.5 -> 2 (not to even)
      {5, 1, 2, 3},         // 2.5 -> 3
      {255, 255, 255, 255},
      {100, 255, 200, 128},  // 127.5 -> 128
      {2000000000, 2000000000, 2000000000, 2000000000},  // 64-bit intermediate
      {7, 3, 0, -1},        // zero divisor
      {2000000000, 4, 1, -1},  // quotient beyond int
  };
  // For 100, 255, 200 the product 25500 over 200 is 127.5, which gives 128. A zero divisor or a
  // quotient beyond int gives -1.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "*" << c.b << "/" << c.c);
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected);
  }
}
