/*
 * Checks the text form of a color list, one "name|number" record a line, in both directions.
 * ParseColorList gathers entries until a line fails, then reports that line's number and text, and
 * InvalidIntegerMessage turns the text into the message for the user. TryParseColorValue is tried
 * alone at the ends of the signed 32-bit range. FormatColorList's output is fed back to the
 * parser, and IsStorableColorName tells which names would survive that trip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/ColorListFile.h"

namespace {

struct Expected {
  std::string name;
  TColor value;
};

// The size assertion leaves just this helper, not the calling test, but it does keep the loop from
// indexing past the shorter list.
void ExpectEntries(const TColorListParse& p, const std::vector<Expected>& want) {
  ASSERT_EQ(p.Entries.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.Entries[i].Name, want[i].name);
    EXPECT_EQ(p.Entries[i].Value, want[i].value);
  }
}

}  // namespace

// Values are signed 32-bit numbers whatever their notation: $FFFFFFFF reads as -1, and -2147483633
// is the bit pattern 0x8000000F. A line without a bar is a number with an empty name, and name
// bytes pass through even when they are not valid UTF-8.
TEST(ColorListFile, ReadsEveryLineBreakAndBareNumbers) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Expected> want;
  } cases[] = {
      {"CR LF", "#ff8000|33023\r\nSky|16711680\r\n", {{"#ff8000", 33023}, {"Sky", 16711680}}},
      {"LF only", "a|1\nb|2\n", {{"a", 1}, {"b", 2}}},
      {"CR only", "a|1\rb|2\r", {{"a", 1}, {"b", 2}}},
      {"mixed, no final break", "a|1\r\nb|2\rc|3\nd|4", {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}},
      {"bare number", "16711680\r\n", {{"", 16711680}}},
      {"empty name", "|255\r\n", {{"", 255}}},
      {"clNone and negatives", "none|536870911\r\nsys|-2147483633\r\n",
       {{"none", clNone}, {"sys", static_cast<TColor>(0x8000000F)}}},
      {"hex notations", "x|$FF\r\ny|0x10\r\nz|$FFFFFFFF\r\n", {{"x", 255}, {"y", 16}, {"z", -1}}},
      {"leading blanks and sign", "a| 12\r\nb|+7\r\n", {{"a", 12}, {"b", 7}}},
      {"empty file", "", {}},
      {"names keep their bytes", "Gr\xC3\xBCn|65280\r\nRot \xE9|255\r\n",
       {{"Gr\xC3\xBCn", 65280}, {"Rot \xE9", 255}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TColorListParse p = ParseColorList(c.text);
    EXPECT_TRUE(p.Complete);
    ExpectEntries(p, c.want);
  }
}

// BadLine counts from 1 and BadText is what stood where the number should be. The line is split at
// its first bar, so "a|b|1" leaves "b|1" as the number. Blanks may lead a number but not trail it,
// and a blank line is an error, not skipped.
TEST(ColorListFile, StopsAtTheFirstBadLineKeepingWhatCameBefore) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t entries;
    std::size_t line;
    std::string bad;
  } cases[] = {
      {"bad number in line 3", "a|1\r\nb|2\r\nc|12x\r\nd|4\r\n", 2, 3, "12x"},
      {"bar in a name shifts the number", "a|b|1\r\n", 0, 1, "b|1"},
      {"blank line", "a|1\r\n\r\nb|2\r\n", 1, 2, ""},
      {"trailing blank", "a|1 \r\n", 0, 1, "1 "},
      {"above 32 bits", "a|2147483648\r\n", 0, 1, "2147483648"},
      {"nine hex digits", "a|$100000000\r\n", 0, 1, "$100000000"},
      {"sign only", "a|-\r\n", 0, 1, "-"},
      {"float", "a|1.5\r\n", 0, 1, "1.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TColorListParse p = ParseColorList(c.text);
    EXPECT_FALSE(p.Complete);
    EXPECT_EQ(p.Entries.size(), c.entries);
    EXPECT_EQ(p.BadLine, c.line);
    EXPECT_EQ(p.BadText, c.bad);
  }
  EXPECT_EQ(InvalidIntegerMessage("12x"), "'12x' is not a valid integer value");
}

// A damaged line may be megabytes long: the message quotes its first 40 characters
// (a whole UTF-8 character each), with control characters as "?".
TEST(ColorListFile, TheMessageQuotesAtMostFortyCharacters) {
  // The limit is 40 characters before the dots: 39 sevens and an x fit whole, while 40 sevens and
  // an x lose the x to "...".
  const struct {
    const char* name;
    std::string bad;
    std::string quoted;
  } cases[] = {
      {"exactly 40", std::string(40, '7') + "x", std::string(40, '7') + "..."},
      {"40 with the x", std::string(39, '7') + "x", std::string(39, '7') + "x"},
      {"a megabyte", std::string(1 << 20, 'x'), std::string(40, 'x') + "..."},
      {"control characters", "1\t2\x7f", "1?2?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InvalidIntegerMessage(c.bad), "'" + c.quoted + "' is not a valid integer value");
  }
  std::string accents;
  // Each accented letter takes two bytes, so the 45 letters are 90 bytes. Cutting after 40 bytes
  // would keep 20 letters where 40 are expected.
  for (int i = 0; i < 45; ++i) accents += "\xC3\xA9";  // é
  std::string first40;
  for (int i = 0; i < 40; ++i) first40 += "\xC3\xA9";
  EXPECT_EQ(InvalidIntegerMessage(accents), "'" + first40 + "...' is not a valid integer value");

  // A 30 MB line fails at once, through the palette reader too.
  std::string huge = "a|1\r\nb|";
  huge += std::string(30u << 20, '9') + "x\r\n";
  const TColorListParse p = ParseColorList(huge);
  EXPECT_FALSE(p.Complete);
  EXPECT_EQ(p.BadLine, 2u);
  // The expected size is the fixed text with its dots plus 40 quoted characters, however long the
  // bad text is.
  EXPECT_EQ(InvalidIntegerMessage(p.BadText).size(), std::string("'...' is not a valid integer value").size() + 40);
}

TEST(ColorListFile, NumberRangeEnds) {
  TColor v = 0;
  EXPECT_TRUE(TryParseColorValue("-2147483648", v));
  EXPECT_EQ(v, std::numeric_limits<std::int32_t>::min());
  EXPECT_TRUE(TryParseColorValue("2147483647", v));
  EXPECT_EQ(v, std::numeric_limits<std::int32_t>::max());
  // Leading zeros do not count towards overflow; 22 digits still give 42. The longer run of nines
  // below has to be refused, not wrapped round.
  EXPECT_TRUE(TryParseColorValue("0000000000000000000042", v));
  EXPECT_EQ(v, 42);
  EXPECT_FALSE(TryParseColorValue("99999999999999999999999", v));
  EXPECT_FALSE(TryParseColorValue("", v));
  EXPECT_FALSE(TryParseColorValue("$", v));
}

// System colors have the top bit set and are written as negative decimals: 0x80000005 becomes
// -2147483643. The entries include an empty name, so a record that starts with its bar must
// survive the round trip too.
TEST(ColorListFile, WritesCrLfSignedDecimalAndReadsItBack) {
  const std::vector<TColorListEntry> entries = {
      {"#ff8000", 33023}, {"Sky", 16711680}, {"", 0}, {"none", clNone}, {"sys", static_cast<TColor>(0x80000005)}};
  const std::string text = FormatColorList(entries);
  EXPECT_EQ(text,
            "#ff8000|33023\r\nSky|16711680\r\n|0\r\nnone|536870911\r\nsys|-2147483643\r\n");
  const TColorListParse back = ParseColorList(text);
  ASSERT_TRUE(back.Complete);
  ASSERT_EQ(back.Entries.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(back.Entries[i].Name, entries[i].Name);
    EXPECT_EQ(back.Entries[i].Value, entries[i].Value);
  }
  EXPECT_EQ(FormatColorList({}), "");
}

// A bar in a name would move the split and spoil the number, and a CR or LF would end the record
// early, so such names could not be read back.
TEST(ColorListFile, StorableNamesHoldNoBarOrLineBreak) {
  EXPECT_TRUE(IsStorableColorName(""));
  EXPECT_TRUE(IsStorableColorName("Sky blue #2"));
  EXPECT_FALSE(IsStorableColorName("a|b"));
  EXPECT_FALSE(IsStorableColorName("a\rb"));
  EXPECT_FALSE(IsStorableColorName("a\nb"));
}
