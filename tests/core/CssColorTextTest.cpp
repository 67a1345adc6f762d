// The CSS Color 4 notations read and written. The tables of expected colors come from
// colorjs.io (tests/reference/css_color.mjs makes them again): a text is drawn as a
// browser draws it in sRGB, mapped into sRGB by CSS's gamut mapping when outside.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/ColorText.h"
#include "core/CssColorFormats.h"
#include "core/CssColorSpaces.h"
#include "core/OkLab.h"

namespace {

// One text, the sRGB bytes it must be drawn with, and whether the color it names lies outside sRGB
// before mapping. The bytes alone don't tell the two apart: "oklab(1 -0.26 -0.082)" and "lab(100 0
// 0)" both give white, but only the first is outside.
struct TDrawnCase {
  const char* text;
  int r, g, b;
  bool outside;
};

TEST(CssColorText, NotationsDrawnAsInABrowser) {
  // The hue units and percents can be followed by hand in the hwb rows. In "hwb(0.25turn 20% 10%)"
  // the hue is 90 degrees, the pure color (0.5, 1, 0); scaled by 1 - 0.2 - 0.1 = 0.7 and raised by
  // 0.2 it is (0.55, 0.9, 0.2), or 140, 230, 51. When whiteness and blackness add up to 100 % or
  // more the hue drops out: 60 % and 60 % give 60/120 = 0.5, the gray 128.
  const TDrawnCase cases[] = {
      {"lab(0 0 0)", 0, 0, 0, false},
      {"lab(100 0 0)", 255, 255, 255, false},
      {"lab(50 50 0)", 193, 78, 121, false},
      {"lab(70 -45 0)", 27, 193, 169, false},
      {"lab(70 0 70)", 195, 169, 14, false},
      {"lab(55 -40 -60)", 0, 146, 187, true},
      {"lab(29.2345 39.3825 20.0664)", 125, 35, 41, false},
      {"lab(52.2345 40.1645 59.9971)", 198, 93, 6, false},
      {"lab(60.2345 -5.3654 -58.956)", 22, 152, 250, false},
      {"lab(62.2345% -34.9638 47.7721)", 104, 166, 57, false},
      {"lab(67.5345 -8.6911 -41.6019)", 98, 172, 239, false},
      {"lab(50% 50% -50%)", 176, 67, 228, false},
      {"lab(54.29 80.8 69.89)", 255, 0, 0, false},
      {"lab(90 -100 100)", 0, 255, 33, true},
      {"lab(30 80 -120)", 37, 0, 255, true},
      {"lch(29.2345 44.2 27)", 125, 35, 41, false},
      {"lch(52.2345 72.2 56.2)", 198, 93, 6, false},
      {"lch(60.2345 59.2 95.2)", 157, 147, 24, false},
      {"lch(62.2345% 59.2 126.2)", 104, 166, 57, false},
      {"lch(67.5345 42.5 258.2)", 98, 172, 239, false},
      {"lch(50 50 0.5turn)", 0, 137, 117, true},
      {"lch(50 100% 90deg)", 133, 119, 0, true},
      {"lch(50 30 -90)", 93, 120, 170, false},
      {"lch(80 130 200)", 0, 217, 224, true},
      {"lch(40 20 3.14159rad)", 52, 103, 94, false},
      {"lch(60 40 100grad)", 161, 143, 72, false},
      {"oklab(40.101% 0.1147 0.0453)", 125, 35, 41, false},
      {"oklab(59.686% 0.1009 0.1192)", 198, 93, 7, false},
      {"oklab(0.65125 -0.0320 0.1274)", 157, 147, 24, false},
      {"oklab(66.016% -0.1084 0.1114)", 104, 166, 57, false},
      {"oklab(72.322% -0.0465 -0.1150)", 98, 172, 239, false},
      {"oklab(0.5 0 0)", 99, 99, 99, false},
      {"oklab(50% 25% -25%)", 129, 69, 154, false},
      {"oklab(0.8 -0.3 0.2)", 0, 232, 48, true},
      {"oklab(1 -0.26 -0.082)", 255, 255, 255, true},
      {"oklab(0 0.2 0.1)", 0, 0, 0, true},
      {"oklab(-0.5 0.1 0.1)", 0, 0, 0, true},
      {"oklch(40.101% 0.12332 21.555)", 125, 35, 41, false},
      {"oklch(59.686% 0.15619 49.7694)", 198, 93, 6, false},
      {"oklch(0.65125 0.13138 104.097)", 157, 147, 24, false},
      {"oklch(0.66016 0.15546 134.231)", 104, 166, 57, false},
      {"oklch(72.322% 0.12403 247.996)", 98, 172, 239, false},
      {"oklch(0.7 0.3 30)", 255, 88, 67, true},
      {"oklch(62.8% 0.2577 29.23)", 255, 0, 0, false},
      {"oklch(0.637 0.237 25.331)", 251, 44, 54, false},
      {"oklch(0.623 0.214 259.815)", 43, 127, 255, true},
      {"oklch(0.723 0.219 149.579)", 0, 201, 80, true},
      {"oklch(0.9 0.25 140)", 115, 255, 79, true},
      {"oklch(0.5 0.4 270)", 52, 37, 255, true},
      {"oklch(0.97 0.2 100)", 255, 247, 114, true},
      {"oklch(0.3 0.3 300)", 64, 0, 120, true},
      {"oklch(0.8 0.37 200)", 0, 218, 229, true},
      {"oklch(50% 50% 180)", 0, 119, 102, true},
      {"oklch(250% 0.334 328.7)", 255, 255, 255, true},
      {"oklch(100% 0.4 0)", 255, 255, 255, true},
      {"oklch(0% 0.3 30)", 0, 0, 0, true},
      {"hwb(120 30% 50%)", 77, 128, 77, false},
      {"hwb(0 0% 0%)", 255, 0, 0, false},
      {"hwb(90deg 50% 50%)", 128, 128, 128, false},
      {"hwb(0 100% 100%)", 128, 128, 128, false},
      {"hwb(200 60% 60%)", 128, 128, 128, false},
      {"hwb(195 0% 0%)", 0, 191, 255, false},
      {"hwb(330 12% 25%)", 191, 31, 111, false},
      {"hwb(0.25turn 20% 10%)", 140, 230, 51, false},
      {"color(display-p3 1 0 0)", 255, 11, 12, true},
      {"color(display-p3 0.5 0.5 0.5)", 128, 128, 128, false},
      {"color(display-p3 0 1 0)", 0, 251, 41, true},
      {"color(display-p3 0.9 0.3 0.1)", 249, 59, 0, true},
      {"color(display-p3 0.2 0.6 0.9)", 0, 156, 236, true},
      {"color(srgb 1 0.5 0)", 255, 128, 0, false},
      {"color(srgb 100% 50% 0%)", 255, 128, 0, false},
      {"color(srgb 1.2 0 0)", 255, 105, 86, true},
      {"color(srgb-linear 0.5 0.2 0.1)", 188, 124, 89, false},
      {"color(srgb-linear 1 1 1)", 255, 255, 255, false},
      {"color(a98-rgb 1 0 0)", 255, 90, 72, true},
      {"color(a98-rgb 0.5 0.6 0.7)", 116, 154, 181, false},
      {"color(prophoto-rgb 0.4 0.5 0.6)", 69, 151, 173, false},
      {"color(prophoto-rgb 1 0 0)", 255, 85, 102, true},
      {"color(rec2020 0.5 0.5 0.5)", 120, 120, 120, false},
      {"color(rec2020 1 0 0)", 255, 73, 79, true},
      {"color(rec2020 0.3 0.6 0.2)", 0, 149, 41, true},
      {"color(xyz 0.2 0.3 0.4)", 0, 167, 164, true},
      {"color(xyz-d65 0.2 0.3 0.4)", 0, 167, 164, true},
      {"color(xyz-d50 0.2 0.3 0.4)", 0, 168, 188, true},
      {"color(xyz-d50 0.4 0.3 0.2)", 214, 121, 135, false},
      {"color(xyz 0.95047 1 1.08883)", 255, 255, 255, false},
  };
  for (const auto& c : cases) {
    const TColorText r = ParseColorText(c.text);
    // The parser's own message is printed, and the test stops here, since the color of a refused
    // text has no meaning to compare.
    ASSERT_TRUE(r.Ok) << c.text << ": " << r.Error;
    EXPECT_EQ(r.Color, RGB(c.r, c.g, c.b)) << c.text << " gave " << GetRValue(r.Color) << ", " << GetGValue(r.Color)
                                           << ", " << GetBValue(r.Color);
    // The flag is checked apart from the color, so a text that was mapped into sRGB can't pass for
    // one that was inside. "lab(54.29 80.8 69.89)", the rounded form of pure red, has to count as
    // inside.
    EXPECT_EQ(r.OutOfGamut, c.outside) << c.text;
    // None of these texts has a "/" part, and a missing alpha must stay unset rather than become
    // 1.
    EXPECT_FALSE(r.Alpha.has_value()) << c.text;
  }
}

// Parsing cases of the browsers' shared conformance suite for these notations: valid
// texts (with the sRGB color where it is plain, alpha where given) and refused ones.
struct TValidCase {
  const char* text;
  int r, g, b;    // -1: not checked here (drawn above through colorjs)
  double alpha;   // -1: none given
};

TEST(CssColorText, ConformanceSuiteValidTexts) {
  // Out-of-range input is accepted and limited, not refused: an alpha of -10% reads as 0 and 300%
  // as 1, and 1e500, too large for a double, still gives 255. The word none stands for 0 in a
  // channel and in alpha. Percent signs are optional in the blank-separated hsl(): "hsl(120 30
  // 50)" has channels at 0.5 - 0.15 = 0.35 and 0.5 + 0.15 = 0.65, or 89 and 166.
  const TValidCase cases[] = {
      {"lab(0 0 0)", 0, 0, 0, -1},
      {"lab(0 0 0 / 1)", 0, 0, 0, 1},
      {"lab(0 0 0 / 0.5)", 0, 0, 0, 0.5},
      {"lab(20 0 10/0.5)", -1, -1, -1, 0.5},
      {"lab(20 0 10/50%)", -1, -1, -1, 0.5},
      {"lab(400 0 10/50%)", 255, 255, 235, 0.5},
      {"lab(50 -160 160)", -1, -1, -1, -1},
      {"lab(50 -200 200)", -1, -1, -1, -1},
      {"lab(0 0 0 / -10%)", 0, 0, 0, 0},
      {"lab(0 0 0 / 110%)", 0, 0, 0, 1},
      {"lab(0 0 0 / 300%)", 0, 0, 0, 1},
      {"lab(-40 0 0)", 0, 0, 0, -1},
      {"lab(none none none)", 0, 0, 0, -1},
      {"lab(none none none / none)", 0, 0, 0, 0},
      {"lab(20 none none)", -1, -1, -1, -1},
      {"lab(10% 20% 30%)", -1, -1, -1, -1},
      {"LAB(0 0 0)", 0, 0, 0, -1},
      {"lch(0 0 0deg)", 0, 0, 0, -1},
      {"lch(0 0 0deg / 1)", 0, 0, 0, 1},
      {"lch(100 230 0deg / 0.5)", 255, 255, 255, 0.5},
      {"lch(20 50 20deg)", -1, -1, -1, -1},
      {"lch(10 20 20deg / 50%)", -1, -1, -1, 0.5},
      {"lch(-40 0 0)", 0, 0, 0, -1},
      {"lch(20 -20 0)", -1, -1, -1, -1},
      {"lch(50 20 380deg)", -1, -1, -1, -1},
      {"lch(50 20 -340deg)", -1, -1, -1, -1},
      {"lch(none none none)", 0, 0, 0, -1},
      {"lch(10 20 1.5rad)", -1, -1, -1, -1},
      {"lch(10 20 20grad)", -1, -1, -1, -1},
      {"lch(10 20 0.5turn)", -1, -1, -1, -1},
      {"oklab(0 0 0)", 0, 0, 0, -1},
      {"oklab(1 0 0 / 0.5)", 255, 255, 255, 0.5},
      {"oklab(0.1 0.2 0.3 / 50%)", -1, -1, -1, 0.5},
      {"oklab(-0.4 0 0)", 0, 0, 0, -1},
      {"oklab(1.4 0 0)", 255, 255, 255, -1},
      {"oklab(10% 20% 30%)", -1, -1, -1, -1},
      {"oklch(0 0 0deg)", 0, 0, 0, -1},
      {"oklch(0.5 0.2 0deg)", -1, -1, -1, -1},
      {"oklch(1 0.2 45deg / 0.5)", 255, 255, 255, 0.5},
      {"oklch(1 -0.2 45deg)", 255, 255, 255, -1},
      {"oklch(0.5 0.2 720deg)", -1, -1, -1, -1},
      {"hwb(120 30% 50%)", 77, 128, 77, -1},
      {"hwb(120 30% 50% / 0.5)", 77, 128, 77, 0.5},
      {"hwb(120 30 50)", 77, 128, 77, -1},
      {"hwb(120 30% 50 / 50%)", 77, 128, 77, 0.5},
      {"hwb(120deg 30% 50%)", 77, 128, 77, -1},
      {"hwb(none none none)", 255, 0, 0, -1},
      {"hwb(0 0% 0% / none)", 255, 0, 0, 0},
      {"color(srgb 0% 0% 0%)", 0, 0, 0, -1},
      {"color(srgb 10% 10% 10%)", 26, 26, 26, -1},
      {"color(srgb .2 .2 25%)", 51, 51, 64, -1},
      {"color(srgb 0 0 0 / 1)", 0, 0, 0, 1},
      {"color(srgb 0% 0 0 / 0.5)", 0, 0, 0, 0.5},
      {"color(srgb 0 0 0 / -10%)", 0, 0, 0, 0},
      {"color(srgb 0 0 0 / 300%)", 0, 0, 0, 1},
      {"color(srgb 200 200 200)", 255, 255, 255, -1},
      {"color(srgb -200 -200 -200 / -200)", 0, 0, 0, 0},
      {"color(srgb 200% 200% 200% / 200%)", 255, 255, 255, 1},
      {"color(srgb none none none / none)", 0, 0, 0, 0},
      {"color(srgb 50% -160 160)", -1, -1, -1, -1},
      {"color(srgb-linear 0 0 0)", 0, 0, 0, -1},
      {"color(display-p3 0.6 0.7 0.8)", -1, -1, -1, -1},
      {"color(a98-rgb 0 0 0)", 0, 0, 0, -1},
      {"color(prophoto-rgb 0 0 0)", 0, 0, 0, -1},
      {"color(rec2020 0 0 0)", 0, 0, 0, -1},
      {"color(xyz 0 0 0)", 0, 0, 0, -1},
      {"color(xyz-d50 0 0 0)", 0, 0, 0, -1},
      {"color(xyz-d65 0 0 0 / 0.25)", 0, 0, 0, 0.25},
      {"color(srgb 1 1 1/*comment*/)", 255, 255, 255, -1},
      {"color( display-p3   0.5 0.5 0.5 )", 128, 128, 128, -1},
      // The modern forms of rgb() and hsl(): numbers and percents mixed, none anywhere.
      {"rgb(none 128 0)", 0, 128, 0, -1},
      {"rgb(255 128 0 / none)", 255, 128, 0, 0},
      {"rgb(1e500 0 0)", 255, 0, 0, -1},
      {"rgb(-1e500 1e2 0)", 0, 100, 0, -1},
      {"rgba(0 255 0)", 0, 255, 0, -1},
      {"hsl(120 30 50)", 89, 166, 89, -1},
      {"hsl(120 30% 50)", 89, 166, 89, -1},
      {"hsl(none none none)", 0, 0, 0, -1},
      {"hsl(120deg 100% 25% / 0.2)", 0, 128, 0, 0.2},
      {"hsla(120 100% 25%)", 0, 128, 0, -1},
  };
  for (const auto& c : cases) {
    const TColorText r = ParseColorText(c.text);
    ASSERT_TRUE(r.Ok) << c.text << ": " << r.Error;
    // A negative r marks a row that checks only that the text is accepted and what alpha it has.
    if (c.r >= 0) {
      EXPECT_EQ(r.Color, RGB(c.r, c.g, c.b)) << c.text << " gave " << GetRValue(r.Color) << ", "
                                             << GetGValue(r.Color) << ", " << GetBValue(r.Color);
    }
    // Without a "/" part the alpha must be absent, which differs from a given alpha of 1.
    if (c.alpha < 0) {
      EXPECT_FALSE(r.Alpha.has_value()) << c.text;
    } else {
      // This has to stop the test on failure, because the next line reads the optional's value.
      ASSERT_TRUE(r.Alpha.has_value()) << c.text;
      EXPECT_NEAR(*r.Alpha, c.alpha, 1e-9) << c.text;
    }
  }
  // Negative chroma reads as zero; a hue past a turn wraps.
  EXPECT_EQ(ParseColorText("lch(50 -10 30)").Color, ParseColorText("lch(50 0 0)").Color);
  // 380 - 360 = 20, so both texts name one hue.
  EXPECT_EQ(ParseColorText("oklch(0.6 0.1 380)").Color, ParseColorText("oklch(0.6 0.1 20)").Color);
  // Hues below zero wrap as well: -340 + 360 = 20.
  EXPECT_EQ(ParseColorText("lch(50 20 -340deg)").Color, ParseColorText("lch(50 20 20)").Color);
}

TEST(CssColorText, ConformanceSuiteInvalidTexts) {
  // The rows fall into a few kinds: too few or too many values, commas in notations that take only
  // blanks, a unit where none belongs, a percent as hue, and text left open or left over. Several
  // differ from an accepted text in one detail. "rgb(none 128 0)" is valid but "rgb(none, 0, 0)"
  // is not, because the comma form has no none, and hwba() is refused although rgba() and hsla()
  // are read.
  const char* cases[] = {
      "lab(0 0)", "lab(0 0 0 0)", "lab(0%)", "lab(0% 0% 0% 0%)", "lab(0, 0, 0)", "lab(0 0 0 / 0 / 0)",
      "lab(0 0 0deg)", "lab(0 0deg 0)", "lab(0deg 0 0)", "lab(0 0 0 /)", "lab(0 0 0 / 1deg)", "lab()",
      "lch(0 0 0 0)", "lch(0 0%)", "lch(0 0 0deg 0)", "lch(0, 0, 0deg)", "lch(0 0 0%)", "lch(0deg 0 0)",
      "lch(0 0deg 0)", "lch(0 0 0 / 0 0)",
      "oklab(0 0)", "oklab(0 0 0 0)", "oklab(0, 0, 0)", "oklab(0 0 0deg)", "oklab(0 0 0 / 1 1)",
      "oklch(0 0 0 0)", "oklch(0 0%)", "oklch(0, 0, 0deg)", "oklch(0 0 0%)", "oklch(0deg 0 0)",
      "hwb(90deg, 50%, 50%)", "hwb(90deg 50% 50% 0.5)", "hwb(90 50% 50%,)", "hwb(10% 50% 50%)",
      "hwb(90 50deg 50%)", "hwba(90 50% 50%)", "hwb(90 50%)",
      "color(srgb 0 0 0 0)", "color(srgb 0 0)", "color(srgb, 0, 0, 0)", "color(srgb 0 0 0 /)",
      "color(srgb 0 0 0 / 0 0)", "color(notaspace 0 0 0)", "color(srgb 0deg 0 0)", "color(0 0 0)",
      "color(srgb 0 0 0 / 1deg)", "color(xyz-d60 0 0 0)", "color(srgb-linear 0 0 0 0)", "color()",
      "color(display-p3 1 0 0 / 2 3)", "color(srgb 1 1 1 /* open", "color(srgb calc(0.5) 0 0)",
      "rgb(none, 0, 0)", "rgb(0, 0, 0 / 1)", "rgb(10%, 50, 20%)", "rgb (1, 2, 3)", "oklch (0.5 0.1 0)",
      "rgb(1 2 3 4)", "rgb(1px 2 3)", "rgb(1 2 3) x",
      "hsl(10%, 50%, 50%)", "hsl(none, 50%, 50%)", "hsl(0, 50, 50)", "hsl(0 50% 50% 1)",
  };
  for (const char* text : cases) {
    const TColorText r = ParseColorText(text);
    EXPECT_FALSE(r.Ok) << '"' << text << '"';
    // rfind with position 0 can match only at the start, so this tests for a prefix. It holds for
    // each kind of mistake, whatever reason follows in the message.
    EXPECT_EQ(r.Error.rfind("not a color: ", 0), 0u) << r.Error;
  }
  // The message quotes the text as typed and then gives the reason. The wording is compared in
  // full, so a change to it has to be made here too.
  EXPECT_EQ(ParseColorText("rgb (1, 2, 3)").Error, "not a color: \"rgb (1, 2, 3)\" (no blank goes before \"(\")");
  EXPECT_EQ(ParseColorText("color(cmyk 0 0 0)").Error, "not a color: \"color(cmyk 0 0 0)\" (unknown color space)");
}

// What the writers give, against colorjs.io's conversions of the same bytes.
struct TWriteCase {
  int r, g, b;
  // Components stand in the order in which they are written. The hwb whiteness and blackness are
  // in percent, while the P3 channels run from 0 to 1.
  double lab[3], lch[3], oklab[3], hwb[3], p3[3];
};

// Counts from 0 and relies on exactly one blank between the parts. For "color(display-p3 1 0 0)"
// the name of the space is skipped first, so Index 0 is the 1 after it. stod stops at the first
// character that can't belong to the number, so "20%" gives 20 and "0)" gives 0. The text must
// hold at least Index + 1 numbers: a failed find gives npos, and adding 1 wraps it to the start of
// the text.
double NumberIn(const std::string& Text, int Index) {
  // The Index-th number of a notation's text ("lab(1 2 3)", "color(display-p3 ...)").
  std::size_t i = Text.find('(') + 1;
  if (Text.compare(0, 6, "color(") == 0) i = Text.find(' ', i) + 1;
  for (int k = 0; k < Index; ++k) i = Text.find(' ', i) + 1;
  return std::stod(Text.substr(i));
}

TEST(CssColorFormats, NewNotationsAgainstReference) {
  const TWriteCase cases[] = {
      {255, 0, 0, {54.2905414, 80.8049282, 69.8909648}, {54.2905414, 106.8371816, 40.8576565}, {0.6279554, 0.2248631, 0.1258463}, {0.0000000, 0.0000000, 0.0000000}, {0.9174876, 0.2002868, 0.1385606}},
      {0, 255, 0, {87.8185344, -79.2710608, 80.9945815}, {87.8185344, 113.3314754, 134.3838564}, {0.8664396, -0.2338876, 0.1794984}, {120.0000000, 0.0000000, 0.0000000}, {0.4584016, 0.9852646, 0.2982947}},
      {0, 0, 255, {29.5683020, 68.2873646, -112.0297095}, {29.5683020, 131.2014481, 301.3642677}, {0.4520137, -0.0324570, -0.3115282}, {240.0000000, 0.0000000, 0.0000000}, {-0.0000000, 0.0000000, 0.9595880}},
      {255, 255, 255, {100.0000000, 0.0000000, 0.0000000}, {100.0000000, 0.0000000, 0.0000000}, {1.0000000, -0.0000000, 0.0000000}, {0.0000000, 100.0000000, 0.0000000}, {1.0000000, 1.0000000, 1.0000000}},
      {0, 0, 0, {0.0000000, 0.0000000, 0.0000000}, {0.0000000, 0.0000000, 0.0000000}, {0.0000000, 0.0000000, 0.0000000}, {0.0000000, 0.0000000, 100.0000000}, {0.0000000, 0.0000000, 0.0000000}},
      {128, 128, 128, {53.5850135, 0.0000000, -0.0000000}, {53.5850135, 0.0000000, 0.0000000}, {0.5998708, -0.0000000, 0.0000000}, {0.0000000, 50.1960784, 49.8039216}, {0.5019608, 0.5019608, 0.5019608}},
      {51, 102, 153, {41.5208239, -4.5730899, -33.4941946}, {41.5208239, 33.8049438, 262.2252621}, {0.4993145, -0.0330435, -0.0929666}, {210.0000000, 20.0000000, 40.0000000}, {0.2498513, 0.3952401, 0.5840338}},
      {255, 204, 0, {84.7596511, 8.2408565, 84.7908559}, {84.7596511, 85.1903807, 84.4488356}, {0.8652090, -0.0011776, 0.1768243}, {48.0000000, 0.0000000, 0.0000000}, {0.9684226, 0.8077100, 0.2735037}},
      {122, 31, 61, {28.3675348, 41.1531183, 5.2088426}, {28.3675348, 41.4814559, 7.2136962}, {0.3956641, 0.1260182, 0.0115360}, {340.2197802, 12.1568627, 52.1568627}, {0.4398113, 0.1504384, 0.2395857}},
      {1, 2, 3, {0.5039680, -0.1677692, -0.4776613}, {0.5039680, 0.5062676, 250.6471701}, {0.0823091, -0.0039261, -0.0070108}, {210.0000000, 0.3921569, 98.8235294}, {0.0046178, 0.0077130, 0.0113468}},
      {200, 100, 0, {54.0127974, 37.3740081, 62.4339323}, {54.0127974, 72.7654615, 59.0945473}, {0.6111563, 0.0915730, 0.1239048}, {30.0000000, 0.0000000, 21.5686275}, {0.7338156, 0.4132984, 0.1477439}},
      {0, 128, 128, {47.9858267, -30.3873584, -8.9750698}, {47.9858267, 31.6850664, 196.4547892}, {0.5431226, -0.0896471, -0.0236338}, {180.0000000, 0.0000000, 49.8039216}, {0.2160375, 0.4941816, 0.4979765}},
      {255, 0, 128, {55.6423684, 83.8328383, 5.8447034}, {55.6423684, 84.0363334, 3.9881250}, {0.6453493, 0.2601011, 0.0112232}, {329.8823529, 0.0000000, 0.0000000}, {0.9174876, 0.2002868, 0.4995533}},
      {30, 144, 255, {58.3625305, 0.8884845, -64.7792006}, {58.3625305, 64.7852933, 270.7857957}, {0.6520056, -0.0549333, -0.1820099}, {209.6000000, 11.7647059, 0.0000000}, {0.2721358, 0.5564571, 0.9690043}},
      {240, 248, 255, {97.1229882, -1.7736176, -4.3327360}, {97.1229882, 4.6817007, 247.7381238}, {0.9751429, -0.0055005, -0.0114042}, {208.0000000, 94.1176471, 0.0000000}, {0.9468470, 0.9715291, 0.9970771}},
      {17, 34, 51, {12.4299014, -2.5082706, -13.5580369}, {12.4299014, 13.7881031, 259.5186439}, {0.2461923, -0.0138042, -0.0373809}, {210.0000000, 6.6666667, 80.0000000}, {0.0819793, 0.1316305, 0.1944321}},
  };
  for (const auto& c : cases) {
    const TColor color = RGB(c.r, c.g, c.b);
    SCOPED_TRACE(CssLab(color));
    const std::string lab = CssLab(color), lch = CssLch(color), oklab = CssOklab(color), hwb = CssHwb(color),
                      p3 = CssDisplayP3(color);
    for (int k = 0; k < 3; ++k) {
      // The tolerances follow from the number of digits written. A value such as -112.030 has
      // three decimals and can be off by 0.0005, which needs the 1e-3 here. The Oklab and P3
      // values are at most 1 and carry six decimals, so 2e-6 is enough for them.
      EXPECT_NEAR(NumberIn(lab, k), c.lab[k], 1e-3) << lab;  // six significant digits
      EXPECT_NEAR(NumberIn(oklab, k), c.oklab[k], 2e-6) << oklab;
      EXPECT_NEAR(NumberIn(p3, k), c.p3[k], 2e-6) << p3;
    }
    // Lightness doesn't exceed 100, so six digits leave at least four decimals below that, and the
    // limit can be tighter than for chroma, which passes 100 for the strong colors.
    EXPECT_NEAR(NumberIn(lch, 0), c.lch[0], 1e-4) << lch;
    EXPECT_NEAR(NumberIn(lch, 1), c.lch[1], 1e-3) << lch;
    // A gray has no hue of its own: with a and b near zero the angle comes from rounding noise, so
    // it is compared only where there is real chroma.
    if (c.lch[1] > 0.01) {
      EXPECT_NEAR(NumberIn(lch, 2), c.lch[2], 1e-3) << lch;
    }
    // Whiteness and blackness add up to 100 for a gray, such as 50.196 + 49.804 for 128, and the
    // hue then means nothing. The nearly black (1, 2, 3) reaches only 99.2, so its hue of 210 is
    // still checked.
    if (c.hwb[1] + c.hwb[2] < 99.99) {
      EXPECT_NEAR(NumberIn(hwb, 0), c.hwb[0], 1e-3) << hwb;
    }
    EXPECT_NEAR(NumberIn(hwb, 1), c.hwb[1], 1e-4) << hwb;
    EXPECT_NEAR(NumberIn(hwb, 2), c.hwb[2], 1e-4) << hwb;
  }
  // Exact texts: six significant digits, zeros and grays plain, the opacity after "/".
  EXPECT_EQ(CssHwb(RGB(255, 0, 0)), "hwb(0 0% 0%)");
  // Whiteness is the smallest channel, 51/255 = 20 %, and blackness is what the largest lacks, 1 -
  // 153/255 = 40 %. The opacity is passed in percent and written as a fraction.
  EXPECT_EQ(CssHwb(RGB(51, 102, 153), 45), "hwb(210 20% 40% / 0.45)");
  // The conversion leaves tiny remainders in chroma and hue for white; the text must show them as
  // plain zeros.
  EXPECT_EQ(CssLch(clWhite), "lch(100 0 0)");
  EXPECT_EQ(CssOklab(clBlack), "oklab(0 0 0)");
  // Full transparency has to be written out, because a text without "/" means opaque.
  EXPECT_EQ(CssDisplayP3(clWhite, 0), "color(display-p3 1 1 1 / 0)");
  EXPECT_EQ(CssOklab(RGB(255, 0, 0)), "oklab(0.627955 0.224863 0.125846)");
}

// Two limits work together: six significant digits and at most six decimals. 54.29172 is cut by
// the first to 54.2917, and -0.0000123 by the second to -0.000012. Digits before the point are
// never lost, so 123456789 stays whole. A value that rounds to zero drops its sign, or -4e-7 would
// read "-0".
TEST(CssColorFormats, NumberTexts) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},           {-0.0, "0"},          {1e-7, "0"},           {-4e-7, "0"},
      {0.5, "0.5"},       {54.29172, "54.2917"}, {106.83718, "106.837"}, {-0.0000123, "-0.000012"},
      {0.00012345, "0.000123"}, {123456789, "123456789"}, {99.9999996, "100"}, {-12.5, "-12.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(CssNumberText(c.value), c.text) << c.value;
  // Rounding comes into the wrap as well: 359.9999999 would be written as 360, which is the same
  // angle as 0.
  EXPECT_EQ(CssHueText(359.9999999), "0");
  EXPECT_EQ(CssHueText(-30), "330");
  EXPECT_EQ(CssHueText(720.5), "0.5");
}

// Every notation the program writes reads back as the same 8-bit color, and none of
// them says the color left sRGB.
TEST(CssColorFormats, EveryWrittenNotationReadsBackToTheSameBytes) {
  // These writers share one signature, color and opacity, so the loop can call them alike. A new
  // notation of that form is covered by adding it here. CssOKLCH is called with the color alone
  // and is checked after the inner loop.
  std::string (*const writers[])(TColor, int) = {CssLab, CssLch, CssOklab, CssHwb, CssHslExact, CssDisplayP3};
  // 17, 15 and 5 all divide 255, so each channel takes in both 0 and 255. That makes 16 * 18 * 52
  // = 14976 colors, with the faces, edges and corners of the sRGB cube among them.
  for (int r = 0; r < 256; r += 17)
    for (int g = 0; g < 256; g += 15)
      for (int b = 0; b < 256; b += 5) {
        const TColor color = RGB(r, g, b);
        for (const auto writer : writers) {
          const std::string text = writer(color, 100);
          const TColorText back = ParseColorText(text);
          // The ASSERT forms end the test at the first color that fails; EXPECT could print
          // thousands of lines for one wrong digit.
          ASSERT_TRUE(back.Ok) << text;
          ASSERT_EQ(back.Color, color) << text;
          // Colors on the surface of the cube are the hard ones: the rounded digits can put a
          // channel slightly past 0 or 1, and that must not count as leaving sRGB.
          ASSERT_FALSE(back.OutOfGamut) << text;
        }
        const std::string oklch = CssOKLCH(color);
        ASSERT_EQ(ParseColorText(oklch).Color, color) << oklch;
      }
  const TColorText half = ParseColorText(CssLab(RGB(10, 20, 30), 45));
  // The value is read in the next line, so an absent alpha has to stop the test here.
  ASSERT_TRUE(half.Alpha.has_value());
  // 45 is written as 0.45 and must come back as 45, even though 0.45 has no exact binary form.
  EXPECT_EQ(AlphaToOpacity(*half.Alpha), 45);
}

TEST(CssColorSpaces, EverySpaceRoundTripsThroughXyz) {
  const TCssRgbSpace spaces[] = {TCssRgbSpace::Srgb,        TCssRgbSpace::SrgbLinear, TCssRgbSpace::DisplayP3,
                                 TCssRgbSpace::A98Rgb,      TCssRgbSpace::ProPhotoRgb, TCssRgbSpace::Rec2020,
                                 TCssRgbSpace::XyzD50,      TCssRgbSpace::XyzD65};
  // The fourth row goes below 0 and above 1 on purpose. Colors outside a space's gamut pass
  // through these conversions, so the curves must be invertible there and nothing may be clamped
  // on the way. The small values 0.001, 0.01 and 0.02 test the dark end, where several of the
  // spaces have a linear piece in their curve.
  const TRgbF values[] = {{0, 0, 0}, {1, 1, 1}, {0.25, 0.5, 0.75}, {-0.2, 0.01, 1.3}, {0.001, 0.02, 0.9}};
  for (const TCssRgbSpace space : spaces)
    for (const TRgbF& v : values) {
      // Both directions are tested together, so an error made alike in a matrix and its inverse
      // would not show. The white point below and the drawn colors above fix the absolute values.
      const TRgbF back = XyzToCssSpace(space, CssSpaceToXyz(space, v));
      EXPECT_NEAR(back.R, v.R, 1e-9);
      EXPECT_NEAR(back.G, v.G, 1e-9);
      EXPECT_NEAR(back.B, v.B, 1e-9);
    }
  // White of every RGB space is D65's white (ProPhoto's is adapted from D50).
  const TXyz white = CssSpaceToXyz(TCssRgbSpace::ProPhotoRgb, {1, 1, 1});
  // A chromaticity (x, y) scaled to Y = 1 has X = x / y, and for D65 that is 0.3127 / 0.3290 =
  // 0.9505. Without the adaptation from D50 the X would come out near 0.964, far outside the
  // tolerance.
  EXPECT_NEAR(white.X, 0.3127 / 0.3290, 1e-4);
  EXPECT_NEAR(white.Y, 1, 1e-4);
  // Lab is defined against the D50 white, so its pair of conversions is checked on its own, with a
  // negative and a positive axis value.
  const TCieLab lab = XyzD50ToLab(LabToXyzD50({40, -30, 60}));
  EXPECT_NEAR(lab.L, 40, 1e-9);
  EXPECT_NEAR(lab.A, -30, 1e-9);
  EXPECT_NEAR(lab.B, 60, 1e-9);
}

}  // namespace
