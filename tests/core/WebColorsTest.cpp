// Order of the web-safe colors: green outermost, then red, blue innermost.
#include <gtest/gtest.h>

#include <set>

#include "core/WebColors.h"

TEST(WebColors, OrderAndContents) {
  const auto c = WebColors();
  EXPECT_EQ(c[0], 16777215);  // white
  EXPECT_EQ(c[1], 13434879);  // red 255, green 255, blue 204
  EXPECT_EQ(c[6], RGB(204, 255, 255));
  EXPECT_EQ(c[36], RGB(255, 204, 255));
  EXPECT_EQ(c[215], 0);
  constexpr int L[6] = {255, 204, 153, 102, 51, 0};
  for (int k = 0; k < WebColorCount; ++k)
    ASSERT_EQ(c[k], RGB(L[(k / 6) % 6], L[k / 36], L[k % 6])) << k;
  EXPECT_EQ(std::set<TColor>(c.begin(), c.end()).size(), 216u);
}
