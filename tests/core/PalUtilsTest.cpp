/*
 * Tests the two directions between colors and their text, then the sort of a palette held as a
 * list of such texts. The sort is checked with small fixed lists and against a slow reference that
 * picks one entry at a time with IndexOfMinKey or IndexOfMaxKey, so both must agree on ties as
 * well as on order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ColorNames.h"
#include "core/Exceptions.h"
#include "core/IntText.h"
#include "core/PalUtils.h"
#include "core/RGBHSLUtils.h"

TEST(ColorText, ReadsNamesNumbersAndMarkers) {
  // Names match in any letter case, and clLtGray reads as clSilver. Numbers are signed 32-bit
  // values; hex may use the full 32 bits, so $FFFFFFFF is -1. Blue sits in the third byte, hence
  // $00FF0000 is clBlue.
  struct Case {
    const char* text;
    TColor color;
  } cases[] = {
      {"clCustom", clCustom},     {"CLCUSTOM", clCustom},   {"clTransparent", clTransparent},
      {"cltransparent", clTransparent}, {"clRed", clRed},   {"CLRED", clRed},
      {"clLtGray", clSilver},     {"clNone", clNone},       {"clBtnFace", clBtnFace},
      {"255", 255},               {"-1", -1},               {"+7", 7},
      {"  42", 42},               {"$00FF0000", clBlue},    {"$ff", 255},
      {"0x10", 16},               {"$FFFFFFFF", -1},        {"-2147483648", INT32_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToColor(c.text), c.color);
  }
  // Leading blanks are accepted but trailing ones are not, 2147483648 is one past the largest
  // signed value, and clCustomer shows that a marker must match as a whole.
  for (const char* bad : {"", "red", "12abc", "42 ", "2147483648", "$100000000", "$", "0x", "--1", "clCustomer"}) {
    SCOPED_TRACE(bad);
    try {
      TextToColor(bad);
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(bad) + "' is not a valid integer value");
    }
  }
}

TEST(ColorText, WritesNamesWhereTheyExistElseEightHexDigits) {
  struct Case {
    TColor color;
    const char* text;
  } cases[] = {
      {clCustom, "clCustom"},   {clTransparent, "clTransparent"}, {clRed, "clRed"},
      {clSilver, "clSilver"},   {clNone, "clNone"},               {clBtnFace, "clBtnFace"},
      {0x123456, "$00123456"},  {0x00ABCDEF, "$00ABCDEF"},        {static_cast<TColor>(0x8000001F), "$8000001F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ColorToText(c.color), c.text);
  }
  // Every text written reads back as the same value.
  for (TColor c : {0, 1, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x1234567, clNone, clCustom, clTransparent, clInfoBk,
                   static_cast<TColor>(0x80000030), -1})
    EXPECT_EQ(TextToColor(ColorToText(c)), c) << ColorToText(c);
}

namespace {

// The sort as one selection after another from the remaining entries.
std::vector<std::string> SelectionSort(std::vector<std::string> work, TSortMode mode, TSortOrder order) {
  std::vector<std::string> out;
  while (!work.empty()) {
    // The key functions look at the remaining entries on each turn, so ties and start values are
    // settled afresh for every pick.
    const int j = order == soAscending ? IndexOfMinKey(work, mode) : IndexOfMaxKey(work, mode);
    out.push_back(work[std::size_t(j)]);
    work.erase(work.begin() + j);
  }
  return out;
}

// Listed by hand, so a new sort mode is tested only once it is added here.
const TSortMode kAllModes[] = {smRed,  smGreen,  smBlue,   smHue,  smSaturation, smLuminance,
                               smValue, smNone,  smCyan,   smMagenta, smYellow,  smBlacK,
                               smCIEx, smCIEy,  smCIEz,   smCIEl, smCIEa,       smCIEb};

}  // namespace

TEST(SortPalColors, StartValuesDecideWhatMoves) {
  // Nothing has a hue below white's 0: the ascending order stays.
  std::vector<std::string> list = {"clRed", "clBlue", "clLime", "$00808000"};
  SortPalColors(list, smHue, soAscending);
  EXPECT_EQ(list, (std::vector<std::string>{"clRed", "clBlue", "clLime", "$00808000"}));
  // Nothing has more black than black itself: the descending order stays.
  list = {"clWhite", "clBlack", "clGray"};
  SortPalColors(list, smBlacK, soDescending);
  EXPECT_EQ(list, (std::vector<std::string>{"clWhite", "clBlack", "clGray"}));
  // Only reds below white's 255 are picked; the rest follow in their old order.
  list = {"clRed", "$00000064", "clWhite", "clBlack", "100", "clYellow"};
  SortPalColors(list, smRed, soAscending);
  EXPECT_EQ(list, (std::vector<std::string>{"clBlack", "$00000064", "100", "clRed", "clWhite", "clYellow"}));
  // Keys are 0, 10, 255, 255 and, for clNone, a red that ranks with the 255s; equal keys keep
  // their old order.
  list = {"clBlack", "10", "clRed", "$000000FF", "clNone"};
  SortPalColors(list, smRed, soDescending);
  EXPECT_EQ(list, (std::vector<std::string>{"clRed", "$000000FF", "clNone", "10", "clBlack"}));
}

TEST(SortPalColors, MatchesPickingOneByOneForEveryKey) {
  // Fixes the HSL scales for the whole test, so that both sorts compute their hue, saturation and
  // luminance keys on the same ranges.
  const THSLScaleGuard scales(360, 255, 255);
  // Ties, the start colors themselves, markers and a spread of channels.
  std::vector<std::string> list = {"clWhite", "clBlack", "clRed",     "clCustom", "$00336699", "$00996633",
                                   "clGray",  "clRed",   "clNone",    "$00010203", "$00FEFDFC", "clTransparent",
                                   "clAqua",  "clOlive", "$007F7F80", "clSilver",  "$00FF0080", "8421504"};
  // The unsigned product wraps and the mask keeps 24 bits, which spreads the colors yet gives the
  // same list on every run.
  for (unsigned seed = 1; seed <= 40; ++seed) list.push_back(std::to_string((seed * 2654435761u) & 0xFFFFFF));
  for (TSortMode mode : kAllModes)
    for (TSortOrder order : {soAscending, soDescending}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " order " << order);
      std::vector<std::string> sorted = list;
      SortPalColors(sorted, mode, order);
      EXPECT_EQ(sorted, SelectionSort(list, mode, order));
    }
}

TEST(SortPalColors, TextThatIsNoColorRaisesBeforeTheListChanges) {
  // The bad text comes after two good ones, so a sort that moved entries while still parsing would
  // leave a changed list.
  std::vector<std::string> list = {"clRed", "clBlue", "oops", "clBlack"};
  const std::vector<std::string> before = list;
  EXPECT_THROW(SortPalColors(list, smRed, soAscending), EConvertError);
  EXPECT_EQ(list, before);
}
