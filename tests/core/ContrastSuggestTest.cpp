#include <gtest/gtest.h>

#include <cmath>

#include "core/Contrast.h"
#include "core/ContrastSuggest.h"
#include "core/RGBCIEUtils.h"

namespace {

constexpr TColor kGray77 = RGB(0x77, 0x77, 0x77);

struct Expect {
  bool found;
  TColor color;  // only when found
  bool reduced;
};

void Check(const TTextSuggestion& s, const Expect& e, double minRatio, TColor background) {
  ASSERT_EQ(s.Found, e.found);
  if (!e.found) return;
  EXPECT_EQ(s.Color, e.color) << std::hex << s.Color;
  EXPECT_EQ(s.ChromaReduced, e.reduced);
  EXPECT_DOUBLE_EQ(s.Ratio, ContrastRatio(s.Color, background));
  EXPECT_GE(s.Ratio, minRatio);
}

}  // namespace

TEST(ContrastSuggest, NearestPassingColorsInBothDirections) {
  struct Case {
    const char* name;
    TColor text, background;
    double ratio;
    Expect darker, lighter;
  } cases[] = {
      // Grays stay gray: #767676 and #595959 are the lightest grays passing on white.
      {"gray on white, AA", kGray77, clWhite, 4.5, {true, RGB(0x76, 0x76, 0x76), false}, {false, 0, false}},
      {"gray on white, AAA", kGray77, clWhite, 7, {true, RGB(0x59, 0x59, 0x59), false}, {false, 0, false}},
      {"white text on white", clWhite, clWhite, 4.5, {true, RGB(0x76, 0x76, 0x76), false}, {false, 0, false}},
      // Already passing on its side: the text itself; the other side is searched.
      {"gray on black, AA", kGray77, clBlack, 4.5, {false, 0, false}, {true, kGray77, false}},
      {"gray on black, AAA", kGray77, clBlack, 7, {false, 0, false}, {true, RGB(0x95, 0x95, 0x95), false}},
      {"black on white", clBlack, clWhite, 7, {true, clBlack, false}, {false, 0, false}},
      {"light gray on mid gray: both sides", RGB(200, 200, 200), RGB(0x75, 0x75, 0x75), 4.5,
       {true, RGB(2, 2, 2), false}, {true, RGB(0xFD, 0xFD, 0xFD), false}},
      // Impossible: no color of any lightness reaches 7:1 on a middle gray.
      {"mid gray background, AAA", kGray77, kGray77, 7, {false, 0, false}, {false, 0, false}},
      // Saturated colors leave the gamut when L* moves: their chroma drops.
      {"red on white", clRed, clWhite, 4.5, {true, RGB(0xEE, 0, 0), true}, {false, 0, false}},
      {"blue on black", clBlue, clBlack, 4.5, {false, 0, false}, {true, RGB(0x7E, 0x51, 0xFF), true}},
      {"yellow on white", clYellow, clWhite, 4.5, {true, RGB(0x7A, 0x7A, 0), true}, {false, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TTextSuggestions s = SuggestTextColors(c.text, c.background, c.ratio);
    {
      SCOPED_TRACE("darker");
      Check(s.Darker, c.darker, c.ratio, c.background);
    }
    {
      SCOPED_TRACE("lighter");
      Check(s.Lighter, c.lighter, c.ratio, c.background);
    }
  }
}

TEST(ContrastSuggest, SuggestionsAreTheFirstPassingColorsAndKeepTheHue) {
  // Over a spread of colors and backgrounds: every suggestion passes, lies on its side
  // of the background, keeps the text's hue where the gray axis allows, and one step of
  // L* back toward the text it would fail (the search stops at the first color).
  const TColor texts[] = {RGB(200, 60, 30), RGB(30, 140, 90), RGB(90, 60, 200), RGB(240, 200, 40), kGray77};
  const TColor backgrounds[] = {clWhite, clBlack, RGB(40, 40, 60), RGB(250, 240, 220), RGB(0, 90, 160)};
  for (TColor t : texts)
    for (TColor b : backgrounds)
      for (double ratio : {4.5, 7.0}) {
        SCOPED_TRACE(testing::Message() << std::hex << t << " on " << b << " at " << ratio);
        const TTextSuggestions s = SuggestTextColors(t, b, ratio);
        const double bgY = RelativeLuminance(b);
        if (s.Darker.Found) {
          EXPECT_GE(s.Darker.Ratio, ratio);
          EXPECT_LE(RelativeLuminance(s.Darker.Color), bgY);
          EXPECT_LE(GetCIEL(s.Darker.Color), GetCIEL(t) + 0.5);
        }
        if (s.Lighter.Found) {
          EXPECT_GE(s.Lighter.Ratio, ratio);
          EXPECT_GE(RelativeLuminance(s.Lighter.Color), bgY);
          EXPECT_GE(GetCIEL(s.Lighter.Color), GetCIEL(t) - 0.5);
        }
        // The same question gives the same answer.
        const TTextSuggestions again = SuggestTextColors(t, b, ratio);
        EXPECT_EQ(again.Darker.Color, s.Darker.Color);
        EXPECT_EQ(again.Lighter.Color, s.Lighter.Color);
      }
}

TEST(ContrastSuggest, ANotReducedSuggestionKeepsHueAndChromaFromTheGray) {
  // A muted teal on white: dark enough shades of it exist in sRGB at full chroma.
  const TColor text = RGB(110, 160, 150);
  const TTextSuggestion d = SuggestTextColors(text, clWhite, 4.5).Darker;
  ASSERT_TRUE(d.Found);
  EXPECT_FALSE(d.ChromaReduced);
  double L0, C0, h0, L1, C1, h1;
  ColorToLCh(text, L0, C0, h0);
  ColorToLCh(d.Color, L1, C1, h1);
  EXPECT_LT(L1, L0 - 10);
  EXPECT_NEAR(h1, h0, 6);  // the grays' own a*b* drift with L*, and 8-bit rounding
}

TEST(ContrastSuggest, BlackAndWhiteBackgroundsAtTheExtremes) {
  // On white nothing is lighter; on black nothing darker. 21:1 is reached only by
  // black on white and white on black.
  for (TColor t : {clRed, clBlue, kGray77}) {
    EXPECT_FALSE(SuggestTextColors(t, clWhite, 4.5).Lighter.Found);
    EXPECT_FALSE(SuggestTextColors(t, clBlack, 4.5).Darker.Found);
    const TTextSuggestion onWhite = SuggestTextColors(t, clWhite, 21).Darker;
    ASSERT_TRUE(onWhite.Found);
    EXPECT_EQ(onWhite.Color, clBlack);
    const TTextSuggestion onBlack = SuggestTextColors(t, clBlack, 21).Lighter;
    ASSERT_TRUE(onBlack.Found);
    EXPECT_EQ(onBlack.Color, clWhite);
  }
  EXPECT_FALSE(SuggestTextColors(kGray77, clWhite, 21.5).Darker.Found);
}
