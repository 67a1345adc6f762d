/*
 * Pins down the byte order of TColor and of the pixel records built from it, then the case-blind
 * text replacement. TColor holds red in its lowest byte, while the quads and pixels hold blue
 * there, so a conversion between the two must swap red and blue. Bits above the three channels
 * take no part in the channel getters, and the replacement is checked on plain strings of its own.
 */
#include <gtest/gtest.h>

#include "core/Color.h"
#include "core/Scanlines.h"
#include "core/sStrUtils.h"

TEST(ColorValues, ChannelsTakeTheLowThreeBytes) {
  struct Case {
    const char* name;
    TColor color;
    int r, g, b;
  } cases[] = {
      {"plain", 0x00336699, 0x99, 0x66, 0x33},
      {"clNone", clNone, 255, 255, 255},
      {"clCustom", clCustom, 255, 255, 255},
      {"clTransparent", clTransparent, 255, 255, 255},
      {"system color", static_cast<TColor>(0x8000000F), 0x0F, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetRValue(c.color), c.r);
    EXPECT_EQ(GetGValue(c.color), c.g);
    EXPECT_EQ(GetBValue(c.color), c.b);
  }
  EXPECT_EQ(RGB(0x99, 0x66, 0x33), 0x00336699);
  // Each argument keeps only its low byte instead of clamping: 300 - 256 = 44, -1 becomes 255 and
  // 256 becomes 0.
  EXPECT_EQ(RGB(300, -1, 256), RGB(44, 255, 0));
}

TEST(ColorValues, PixelRecordsSwapRedAndBlue) {
  EXPECT_EQ(RGBToQuad(255, 0, 0).AsInteger(), 0x00FF0000u);
  EXPECT_EQ(ColorToQuad(0x000000FF).AsInteger(), 0x00FF0000u);
  EXPECT_EQ(ColorToQuad(0x00336699).AsInteger(), 0x00996633u);
  EXPECT_EQ(ColorToQuad(clNone).AsInteger(), 0x00FFFFFFu);
  EXPECT_EQ(ColorToQuad(static_cast<TColor>(0x8000000F)).AsInteger(), 0x000F0000u);
  EXPECT_EQ(RGBToQuad(1, 2, 3).rgbReserved, 0);

  const TRGBTriple t = RGBToTriple(300, 0x66, 0x33);
  EXPECT_EQ(t.rgbtRed, 44);
  EXPECT_EQ(TripleToColor(RGBToTriple(0x99, 0x66, 0x33)), 0x00336699);
  EXPECT_EQ(ColorToPixel(0x00336699), 0x00996633u);
  // The 0xFF in the top byte of the pixel must not reach the TColor.
  EXPECT_EQ(PixelToColor(0xFF996633u), 0x00336699);
}

TEST(ReplaceAllNoCase, Cases) {
  struct Case {
    const char* s;
    const char* from;
    const char* to;
    const char* expected;
  } cases[] = {
      {"%R and %r", "%r", "7", "7 and 7"},
      {"aaa", "a", "aa", "aaaaaa"},
      {"", "%r", "7", ""},
      {"no match", "%x", "7", "no match"},
      {"%hslH %HSLh", "%hslh", "359", "359 359"},
      {"abc", "", "x", "abc"},
      {"%r%r", "%r", "%r%r", "%r%r%r%r"},
  };
  // Inserted text is not scanned again, or "%r" replaced by "%r%r" would never end. An empty
  // search text leaves the string as it is.
  for (const Case& c : cases) EXPECT_EQ(ReplaceAllNoCase(c.s, c.from, c.to), c.expected) << c.s;
}
