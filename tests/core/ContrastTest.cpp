/*
 * Checks the contrast figures from the bare formulas up to the full report. Relative luminance
 * feeds the WCAG ratio, which is then compared with the pass levels and turned into text, while
 * APCA gives a separate, signed Lc. The later tests mix translucent text into its background first
 * and expect the ratio, the Lc, the simulated color and the suggestions to follow from that mix.
 * The search for the lowest passing opacity is checked against the same mixing and ratio
 * functions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Contrast.h"
#include "core/ContrastReport.h"

TEST(Contrast, WCAGRatioOfKnownPairs) {
  struct Case {
    const char* name;
    TColor a, b;
    double ratio;
  } cases[] = {
      {"black on white", clBlack, clWhite, 21.0},
      {"white on black: order does not matter", clWhite, clBlack, 21.0},
      {"#777777 on white, just under AA", RGB(0x77, 0x77, 0x77), clWhite, 4.478},
      {"#767676 on white, the lightest passing gray", RGB(0x76, 0x76, 0x76), clWhite, 4.542},
      {"#595959 on white, AAA", RGB(0x59, 0x59, 0x59), clWhite, 7.005},
      {"red on white", clRed, clWhite, 3.998},
      {"blue on white", clBlue, clWhite, 8.592},
      {"lime on black", clLime, clBlack, 15.304},
      {"same color", RGB(12, 200, 99), RGB(12, 200, 99), 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.001);
  }
  // Only the three low bytes count.
  EXPECT_DOUBLE_EQ(ContrastRatio(clNone, clBlack), 21.0);
}

// The two segments of the sRGB curve meet between byte values 10 and 11, so these neighbors show
// which branch was taken.
TEST(Contrast, RelativeLuminanceUsesTheLinearSegmentForDarkChannels) {
  // 10/255 = 0.0392 lies under both thresholds (0.03928 and 0.04045): the linear part.
  EXPECT_NEAR(RelativeLuminance(RGB(10, 10, 10)), 10 / 255.0 / 12.92, 1e-12);
  // 11/255 = 0.0431 lies above both thresholds, so this channel goes through the power segment.
  EXPECT_NEAR(RelativeLuminance(RGB(11, 11, 11)), std::pow((11 / 255.0 + 0.055) / 1.055, 2.4), 1e-12);
  // A pure primary has one linear channel at 1 and the others at 0, so its luminance is that
  // channel's weight. The three weights add up to 1, the luminance of white.
  EXPECT_NEAR(RelativeLuminance(clRed), 0.2126, 1e-12);
  EXPECT_NEAR(RelativeLuminance(clLime), 0.7152, 1e-12);
  EXPECT_NEAR(RelativeLuminance(clBlue), 0.0722, 1e-12);
}

TEST(Contrast, PassLevelsCompareTheUnroundedRatio) {
  struct Case {
    double ratio;
    // The limits are inclusive: exactly 4.5 passes wlAANormal and wlAAALarge, and exactly 3.0
    // passes wlAALarge and wlNonText. Only wlAAANormal needs 7.
    bool aa, aaLarge, aaa, aaaLarge, nonText;
  } cases[] = {
      {21, true, true, true, true, true},
      {7.0, true, true, true, true, true},
      {6.99, true, true, false, true, true},
      {4.5, true, true, false, true, true},
      {4.478, false, true, false, false, true},  // #777777 on white: shown 4.48, fails AA
      {3.0, false, true, false, false, true},
      {2.999, false, false, false, false, false},
      {1, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    EXPECT_EQ(WCAGPasses(c.ratio, wlAANormal), c.aa);
    EXPECT_EQ(WCAGPasses(c.ratio, wlAALarge), c.aaLarge);
    EXPECT_EQ(WCAGPasses(c.ratio, wlAAANormal), c.aaa);
    EXPECT_EQ(WCAGPasses(c.ratio, wlAAALarge), c.aaaLarge);
    EXPECT_EQ(WCAGPasses(c.ratio, wlNonText), c.nonText);
  }
}

// Ratios normally round to two decimals, so 4.478 gives 4.48 and 4.505 gives 4.51. Where rounding
// would reach a limit the ratio misses, the text is cut instead: 4.4999 would show as 4.50 and
// look like a pass, so it reads 4.49. The same holds for 2.9951 below 3 and 6.996 below 7.
TEST(Contrast, RatioTextNeverRoundsUpOntoAThreshold) {
  struct Case {
    double ratio;
    const char* text;
  } cases[] = {
      {21, "21.00:1"},     {4.5409, "4.54:1"},  {4.478, "4.48:1"}, {4.4999, "4.49:1"},
      {2.9951, "2.99:1"},  {6.996, "6.99:1"},   {7.0, "7.00:1"},   {4.505, "4.51:1"},
      {1.0, "1.00:1"},     {3.4449, "3.44:1"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatRatio(c.ratio), c.text) << c.ratio;
}

TEST(Contrast, APCAPublishedPairs) {
  // Text, background and Lc as APCA-W3 0.0.98G-4g publishes them; polarity is part of it.
  struct Case {
    // The order of the arguments matters here, unlike in ContrastRatio. Dark text on a light
    // background gives a positive Lc and light text on dark a negative one, and swapping the
    // colors changes the size too: 63.056 against -68.541.
    TColor text, background;
    double lc;
  } cases[] = {
      {RGB(0x88, 0x88, 0x88), clWhite, 63.056},
      {clWhite, RGB(0x88, 0x88, 0x88), -68.541},
      {clBlack, RGB(0xAA, 0xAA, 0xAA), 58.146},
      {RGB(0xAA, 0xAA, 0xAA), clBlack, -56.241},
      {clBlack, clWhite, 106.04},
      {clWhite, clBlack, -107.88},
      {RGB(0x11, 0x22, 0x33), RGB(0xDD, 0xEE, 0xFF), 91.67},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.text << " on " << c.background);
    EXPECT_NEAR(APCAContrast(c.text, c.background), c.lc, 0.01);
  }
}

TEST(Contrast, APCALowContrastIsClippedToZero) {
  EXPECT_EQ(APCAContrast(RGB(120, 120, 120), RGB(120, 120, 120)), 0.0);
  // Under the low clip (SAPC 0.1) the result is 0 in either polarity.
  EXPECT_EQ(APCAContrast(RGB(120, 120, 120), RGB(128, 128, 128)), 0.0);
  EXPECT_EQ(APCAContrast(RGB(128, 128, 128), RGB(120, 120, 120)), 0.0);
  // Luminances outside 0..1.1 are not colors: no contrast.
  EXPECT_EQ(APCAContrastY(-0.1, 1.0), 0.0);
  // 1.2 is above the accepted luminance range, so the result is 0 even though the other argument
  // is valid.
  EXPECT_EQ(APCAContrastY(0.0, 1.2), 0.0);
}

TEST(Contrast, APCAUsageLevels) {
  struct Case {
    double lc;
    int level;  // 0: below every level
  } cases[] = {{106, 90}, {90, 90}, {89.9, 75}, {-76, 75}, {63.06, 60}, {-45, 45},
               {44.99, 30}, {30, 30}, {15.5, 15}, {14.9, 0}, {0, 0}};
  for (const Case& c : cases) {
    // The level is the highest one that the size of Lc reaches, with the sign ignored: -76 gives
    // 75 and 89.9 stays at 75. Below 15 there is no level and the pointer is null, which the next
    // line maps to 0.
    const TAPCALevel* l = APCALevelOf(c.lc);
    EXPECT_EQ(l ? l->Lc : 0, c.level) << c.lc;
  }
  EXPECT_STREQ(APCALevelOf(92)->Use, "preferred body text");
}

TEST(Contrast, TranslucentTextIsJudgedAsComposited) {
  const TColor dodger = RGB(0x1e, 0x90, 0xff);
  struct Case {
    const char* name;
    TColor text, back;
    int opacity;
    TColor shown;
    const char* ratio;
    bool aaLarge;
  } cases[] = {
      {"opaque: the text itself", dodger, clWhite, 100, dodger, "3.24:1", true},
      {"25 % on white: a pale blue", dodger, clWhite, 25, RGB(0xc7, 0xe3, 0xff), "1.32:1", false},
      {"half black on white rounds 127.5 up", clBlack, clWhite, 50, RGB(0x80, 0x80, 0x80), "3.95:1", true},
      {"half white on black", clWhite, clBlack, 50, RGB(0x80, 0x80, 0x80), "5.32:1", true},
      {"fully transparent: the background", dodger, RGB(0x20, 0x1a, 0x1a), 0, RGB(0x20, 0x1a, 0x1a), "1.00:1", false},
      {"beyond the range clamps", dodger, clBlack, 150, dodger, "6.49:1", true},
      {"below the range clamps", dodger, clBlack, -5, clBlack, "1.00:1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each channel is mixed in 8-bit sRGB and rounded. For dodger at 25 % on white, red is 0.25 *
    // 30 + 0.75 * 255 = 198.75, which rounds to 199 (0xc7). An opacity outside 0..100 acts like
    // the nearer end.
    EXPECT_EQ(CompositeOver(c.text, c.back, c.opacity), c.shown);
    const TContrastReport r = ReportContrast(c.text, c.back, cvNormal, c.opacity);
    EXPECT_EQ(r.Text, c.shown);
    EXPECT_EQ(FormatRatio(r.Ratio), c.ratio);
    EXPECT_EQ(WCAGPasses(r.Ratio, wlAALarge), c.aaLarge);
    EXPECT_DOUBLE_EQ(r.Lc, APCAContrast(c.shown, c.back));
    EXPECT_EQ(r.SeenText, c.shown);  // the simulation starts from what is shown
    // Suggestions are opaque colors that pass on the background as they are.
    for (const TTextSuggestion* s : {&r.AA.Darker, &r.AA.Lighter}) {
      // A side may have no passing color, and then its Color says nothing about contrast.
      if (s->Found) {
        EXPECT_GE(ContrastRatio(s->Color, c.back), 4.5);
      }
    }
    // Reporting the mixed color as opaque text must lead to the same suggestions, which shows that
    // the search starts from the shown color and not from the color passed in.
    const TContrastReport opaque = ReportContrast(c.shown, c.back, cvNormal);
    EXPECT_EQ(r.AA.Darker.Color, opaque.AA.Darker.Color);
    EXPECT_EQ(r.AAA.Lighter.Color, opaque.AAA.Lighter.Color);
  }
  // A simulated vision sees the composited text too.
  const TContrastReport seen = ReportContrast(dodger, clWhite, cvProtanopia, 25);
  EXPECT_EQ(seen.SeenText, SimulateColorVision(RGB(0xc7, 0xe3, 0xff), cvProtanopia));
}

TEST(Contrast, LowestPassingOpacity) {
  // Worked out apart from the code, percent by percent: each mix rounded to 8 bits,
  // then its WCAG ratio against the background.
  struct Case {
    const char* name;
    TColor text, back;
    double min;
    int opacity;
  } cases[] = {
      {"black on white, AA", clBlack, clWhite, 4.5, 54},
      {"black on white, AAA", clBlack, clWhite, 7, 65},
      {"white on black, AA", clWhite, clBlack, 4.5, 46},
      {"white on black, AAA", clWhite, clBlack, 7, 59},
      {"dodger blue on black, AA", RGB(0x1e, 0x90, 0xff), clBlack, 4.5, 82},
      {"dodger blue on black never reaches AAA", RGB(0x1e, 0x90, 0xff), clBlack, 7, -1},
      {"dodger blue on white never reaches AA", RGB(0x1e, 0x90, 0xff), clWhite, 4.5, -1},
      {"#767676 on white passes only opaque", RGB(0x76, 0x76, 0x76), clWhite, 4.5, 100},
      {"#777777 on white falls just short", RGB(0x77, 0x77, 0x77), clWhite, 4.5, -1},
      {"the background itself", clWhite, clWhite, 4.5, -1},
      {"the full ratio only opaque", clBlack, clWhite, 21, 100},
      // A gamma-space mix of red and blue is darker than both: it passes 1.2:1 at
      // 19..40 %, dips under it, and passes again from 69 %.
      {"red on blue, past the dip", clRed, clBlue, 1.2, 69},
      {"red on blue, no dip", clRed, clBlue, 2.0, 97},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // For black on white at AA, 53 % gives gray 120 and 54 % gives gray 117. The lightest gray
    // that passes is 118 (#767676), so the answer is 54.
    const int a = LowestPassingOpacity(c.text, c.back, c.min);
    EXPECT_EQ(a, c.opacity);
    // -1 means that not even opaque text passes, so there is no range to walk.
    if (a < 0) continue;
    // The result starts the run of passing opacities that lasts up to 100 %, which is not always
    // the first opacity that passes. Red on blue at 1.2 passes from 19 % but dips again after 40
    // %, so the answer is 69.
    for (int above = a; above <= 100; ++above)
      EXPECT_GE(ContrastRatio(CompositeOver(c.text, c.back, above), c.back), c.min) << above;
    // At 0 there is no lower percent to compare with.
    if (a > 0) {
      EXPECT_LT(ContrastRatio(CompositeOver(c.text, c.back, a - 1), c.back), c.min);
    }
  }
  // The report gives both levels for the opaque current color, whatever its opacity now.
  const TContrastReport r = ReportContrast(clBlack, clWhite, cvNormal, 30);
  // The opacity of 30 passed above does not change these two; they match the black on white rows
  // of the table.
  EXPECT_EQ(r.AAOpacity, 54);
  EXPECT_EQ(r.AAAOpacity, 65);
}
