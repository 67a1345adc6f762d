/*
 * Pins the six-digit hex text of a colour and the rounding of its channels to the web-safe steps
 * of 51.
 */
#include <gtest/gtest.h>

#include "core/HTMLColors.h"

TEST(ColorToHex, RedFirstUpperCasePadded) {
  // Red sits in the low byte of a TColor, so 0x00336699 reads 99, 66, 33.
  EXPECT_EQ(ColorToHex(0x00336699), "996633");
  EXPECT_EQ(ColorToHex(0x000A0B0C), "0C0B0A");
  EXPECT_EQ(ColorToHex(0), "000000");
  EXPECT_EQ(ColorToHex(clNone), "FFFFFF");
  EXPECT_EQ(ColorToHex(static_cast<TColor>(0x8000000F)), "0F0000");  // system color: low bytes as they stand
}

TEST(SnapToWebSafe, NearestMultipleOf51) {
  struct Case {
    TColor color, expected;
  } cases[] = {
      {RGB(25, 26, 255), RGB(0, 51, 255)},
      {RGB(128, 127, 229), RGB(153, 102, 204)},
      {RGB(230, 77, 76), RGB(255, 102, 51)},
      {clNone, 0x00FFFFFF},
  };
  for (const Case& c : cases) EXPECT_EQ(SnapToWebSafe(c.color), c.expected) << ColorToHex(c.color);
  EXPECT_EQ(WebSafeSnapTable[0], 0);
  // 178 / 51 = 3.49 goes down to 3 * 51, and 179 / 51 = 3.51 goes up to 4 * 51.
  EXPECT_EQ(WebSafeSnapTable[178], 153);
  EXPECT_EQ(WebSafeSnapTable[179], 204);
  EXPECT_EQ(WebSafeSnapTable[255], 255);
}
