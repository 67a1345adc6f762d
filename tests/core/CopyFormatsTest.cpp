// The built-in copy forms' table: texts for edge values.
#include <gtest/gtest.h>

#include "core/CopyFormats.h"

namespace {

TEST(ColorCopyText, EdgeValues) {
  EXPECT_EQ(ColorCopyText(cfHexLower, clBlack, 100), "#000000");
  EXPECT_EQ(ColorCopyText(cfRGBAList, RGB(1, 2, 3), 100), "1, 2, 3, 100");
  // Bytes as stored: the marker for "no color" reads as white, a system color by its low bytes.
  EXPECT_EQ(ColorCopyText(cfHexUpper, clNone, 0), "#FFFFFF");
  EXPECT_EQ(ColorCopyText(cfRGBList, clBtnFace, 0), "15, 0, 0");
}

}  // namespace
