/*
 * Tests the lookup from a color to the closest entry of the name table. Colors from the table must
 * return their own name at distance zero, others are held against reference names, and the grid
 * search is compared with a full scan. The last test follows the name into hint and pick
 * templates.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/ColorNameTable.h"
#include "core/HintFormat.h"
#include "core/NearestColorName.h"
#include "core/PickText.h"

namespace {

// Turns 0xRRGGBB into a TColor, which keeps red in the lowest byte: 0x1e90ff becomes 0xff901e.
TColor Hex(std::uint32_t Rgb) { return RGB((Rgb >> 16) & 0xFF, (Rgb >> 8) & 0xFF, Rgb & 0xFF); }

}  // namespace

TEST(NearestColorName, EveryNamedColorGivesItsOwnName) {
  const TColorNameTable& t = ColorNameTable();
  // An empty or truncated table would let the loop below pass without proving much.
  ASSERT_GT(t.Count, 30000);
  for (int i = 0; i < t.Count; ++i) {
    const TNearestName n = NearestNamedColor(Hex(t.Rgb[i]));
    // Names lie in one text block, each found by its offset. Two entries of the same color with
    // different names would fail here, since a color gives one name.
    ASSERT_STREQ(n.Name, t.Text + t.Offset[i]) << std::hex << t.Rgb[i];
    ASSERT_EQ(n.Distance, 0.0);
  }
}

TEST(NearestColorName, CssKeywordsAreSpelledAsWords) {
  struct TCase { std::uint32_t Rgb; const char* Name; };
  const TCase cases[] = {
      {0x1e90ff, "Dodger Blue"},       {0xff0000, "Red"},   {0x663399, "Rebecca Purple"},
      {0xfafad2, "Light Goldenrod Yellow"}, {0x000000, "Black"}, {0xffffff, "White"},
  };
  for (const TCase& c : cases) EXPECT_EQ(NearestColorName(Hex(c.Rgb)), c.Name) << std::hex << c.Rgb;
}

// Brute-force nearest names by OKLab distance from culori (tests/reference/color_names.mjs).
TEST(NearestColorName, NearestByOkLabDistance) {
  struct TCase { std::uint32_t Rgb; const char* Name; };
  const TCase cases[] = {
      {0x123456, "Incremental Blue"}, {0x7f7f7f, "Platinum Granite"}, {0xfe01fe, "Fuchsia"},
      {0x010101, "Binary Black"},     {0xc0ffee, "Arabica Mint"},     {0x2b2b2b, "Shoe Wax"},
      {0x808001, "Olive"},            {0x654321, "Brown Countdown"},  {0xfedcba, "Alphabet Soup"},
  };
  for (const TCase& c : cases) EXPECT_EQ(NearestColorName(Hex(c.Rgb)), c.Name) << std::hex << c.Rgb;
}

TEST(NearestColorName, GridSearchAgreesWithTheScanOnAGridOfColors) {
  for (int r = 0; r < 256; r += 51)
    for (int g = 3; g < 256; g += 36)
      for (int b = 7; b < 256; b += 41) {
        // Distances are compared rather than names, because two names may lie equally far from a
        // color. The steps give 6 by 8 by 7, or 336 colors.
        const TNearestName grid = NearestNamedColor(RGB(r, g, b));
        const TNearestName scan = NearestNamedColorByScan(RGB(r, g, b));
        ASSERT_NEAR(grid.Distance, scan.Distance, 1e-6) << r << "," << g << "," << b;
      }
}

TEST(NearestColorName, OnlyTheLowBytesCount) {
  // The top byte 0x80 is ignored and the rest is 0x1e90ff with its bytes in TColor order.
  EXPECT_STREQ(NearestNamedColor(static_cast<TColor>(0x80ff901e)).Name, "Dodger Blue");
}

TEST(NearestColorName, NameIsAPlaceholderOfHintsAndPickTemplates) {
  EXPECT_EQ(FormatHint("%name (#%hex)", Hex(0x1e90ff)), "Dodger Blue (#1E90FF)");
  EXPECT_EQ(FormatHint("%NAME", Hex(0xff0000)), "Red");
  EXPECT_EQ(PickText("%name", Hex(0x663399)), "Rebecca Purple");
  EXPECT_TRUE(IsPickTemplate("%name"));
  // The placeholders before it expand as they always did.
  EXPECT_EQ(FormatHint("%r %hslH %h %n", Hex(0xff0000)), "255 0 0 %n");
}
