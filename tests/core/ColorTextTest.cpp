// Color texts typed or pasted by the user, and the CSS notations the current color is
// copied in. Expected values were computed apart from this code: the hsl() numbers with
// Python's colorsys, the oklch() numbers with OKLab's own direct sRGB matrices (not the
// XYZ route the program takes).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/ColorText.h"
#include "core/CssColorFormats.h"
#include "core/CssNamedColors.h"

namespace {

struct TParseCase {
  const char* text;
  int r, g, b;
  double alpha;  // -1: none given
};

TEST(ParseColorText, AcceptedNotations) {
  const TParseCase cases[] = {
      // hexadecimal
      {"#f80", 255, 136, 0, -1},
      {"#F80C", 255, 136, 0, 0.8},
      {"#ff8000", 255, 128, 0, -1},
      {"ff8000", 255, 128, 0, -1},
      {"  #FF8000\t", 255, 128, 0, -1},
      {"#ff800073", 255, 128, 0, 115 / 255.0},
      // rgb() with numbers, percents, commas or spaces, alpha as number or percent
      {"rgb(255, 128, 0)", 255, 128, 0, -1},
      {"RGB( 255 ,128,0 )", 255, 128, 0, -1},
      {"rgba(255, 128, 0, 0.45)", 255, 128, 0, 0.45},
      {"rgba(255, 128, 0, 45%)", 255, 128, 0, 0.45},
      {"rgb(100%, 50%, 0%)", 255, 128, 0, -1},
      {"rgb(255 128 0 / .5)", 255, 128, 0, 0.5},
      {"rgb(100% 128 0)", 255, 128, 0, -1},  // the space form may mix
      {"rgb(127.5, 0.4, 1e2)", 128, 0, 100, -1},
      // out of range: clamped as CSS clamps
      {"rgb(300, -20, 128)", 255, 0, 128, -1},
      {"rgb(120%, 0%, -5%)", 255, 0, 0, -1},
      {"rgba(0, 0, 0, 1.5)", 0, 0, 0, 1},
      {"rgba(0, 0, 0, -1)", 0, 0, 0, 0},
      // hsl()
      {"hsl(0, 100%, 50%)", 255, 0, 0, -1},
      {"hsl(220, 60%, 50%)", 51, 102, 204, -1},
      {"hsl(-140, 60%, 50%)", 51, 102, 204, -1},
      {"hsl(580deg, 60%, 50%)", 51, 102, 204, -1},
      {"hsl(0.5turn 100% 25%)", 0, 128, 128, -1},
      {"hsl(200grad, 100%, 25%)", 0, 128, 128, -1},
      {"hsl(3.14159265rad, 100%, 50%)", 0, 255, 255, -1},
      {"hsla(30, 100%, 39.2157%, 0.3)", 200, 100, 0, 0.3},
      {"hsl(30 100 39.2157 / 30%)", 200, 100, 0, 0.3},
      {"hsl(0, 150%, 120%)", 255, 255, 255, -1},
      // keywords and constant names
      {"rebeccapurple", 102, 51, 153, -1},
      {"CornflowerBlue", 100, 149, 237, -1},
      {"grey", 128, 128, 128, -1},
      {"transparent", 0, 0, 0, 0},
      {"clMoneyGreen", 192, 220, 192, -1},
      {"CLRED", 255, 0, 0, -1},
  };
  for (const auto& c : cases) {
    const TColorText r = ParseColorText(c.text);
    ASSERT_TRUE(r.Ok) << c.text << ": " << r.Error;
    EXPECT_EQ(r.Color, RGB(c.r, c.g, c.b)) << c.text;
    if (c.alpha < 0) {
      EXPECT_FALSE(r.Alpha.has_value()) << c.text;
    } else {
      ASSERT_TRUE(r.Alpha.has_value()) << c.text;
      EXPECT_NEAR(*r.Alpha, c.alpha, 1e-9) << c.text;
    }
  }
}

TEST(ParseColorText, RefusedTextsSayWhy) {
  const char* cases[] = {
      "", "   ", "#", "#ff80a", "#ff80000", "#gg8000", "ff80", "fff", "ff8000ff",  // bare hex: six digits only
      "rgb(255, 128)", "rgb(255, 128, 0, 1, 2)", "rgb(255, 50%, 0)",          // commas: one kind of channel
      "rgb(255 128 0 0.5)", "rgb(255, 128 0)", "rgb(255,128,0,)", "rgb(255, 128, 0",
      "rgb(1deg, 2, 3)", "rgb(a, b, c)", "rgb(nan, 0, 0)", "rgb(inf, 0, 0)", "rgb()",
      "hsl(0, 100, 50)", "hsl(0%, 100%, 50%)", "hsl(0 100% 50% / 1deg)",
      "reddish", "clBtnFace", "clNone", "red blue", "#ff8000 extra", "\x01\xff",
  };
  for (const char* text : cases) {
    const TColorText r = ParseColorText(text);
    EXPECT_FALSE(r.Ok) << '"' << text << '"';
    EXPECT_EQ(r.Error.rfind("not a color: ", 0), 0u) << r.Error;
  }
  // The error quotes the text, cut when long, so the line under the field stays short.
  EXPECT_EQ(ParseColorText(" bluish ").Error, "not a color: \"bluish\"");
  EXPECT_LT(ParseColorText(std::string(500, 'x')).Error.size(), 80u);
}

TEST(ParseColorText, APasteOfAnyLengthIsBounded) {
  // A whole file pasted: refused by its length before its tokens are read; blanks
  // around a color do not count, and a color with many values is refused by their number.
  std::string many = "rgb(";
  for (int i = 0; i < 300; ++i) many += "1 ";
  many += ")";
  const struct {
    const char* name;
    std::string text;
    bool ok;
    const char* why;
  } rows[] = {
      {"ten MiB of numbers", "rgb(" + std::string(10 << 20, '1') + ")", false, "longer than 1024 characters"},
      {"a MiB of blanks around a color", std::string(1 << 20, ' ') + "#ff8000" + std::string(1 << 20, '\n'), true, ""},
      {"many values", many, false, "too many values"},
      {"many commas", "rgb(" + std::string(40, ',') + ")", false, "too many values"},
  };
  for (const auto& row : rows) {
    const TColorText r = ParseColorText(row.text);
    EXPECT_EQ(r.Ok, row.ok) << row.name;
    EXPECT_NE(r.Error.find(row.why), std::string::npos) << row.name << ": " << r.Error;
    EXPECT_LT(r.Error.size(), 120u) << row.name;
  }
}

TEST(CssNamedColors, AllKeywordsInOrder) {
  EXPECT_EQ(CssNamedColorCount(), 148);
  EXPECT_TRUE(CssNamedColorsSorted());
  TColor c;
  EXPECT_TRUE(CssNamedColor("aliceblue", c));
  EXPECT_EQ(c, RGB(240, 248, 255));
  EXPECT_TRUE(CssNamedColor("yellowgreen", c));
  EXPECT_EQ(c, RGB(154, 205, 50));
  EXPECT_FALSE(CssNamedColor("Red", c));  // callers lower the case first
}

TEST(AlphaToOpacity, RoundsToPercent) {
  EXPECT_EQ(AlphaToOpacity(115 / 255.0), 45);
  EXPECT_EQ(AlphaToOpacity(0.005), 1);
  EXPECT_EQ(AlphaToOpacity(2), 100);
}

struct TFormatCase {
  int r, g, b, opacity;
  const char* hexAlpha;
  const char* rgba;
  const char* hsl;
  const char* hsla;
};

TEST(CssColorFormats, TextsOnATableOfColors) {
  const TFormatCase cases[] = {
      {255, 128, 0, 45, "#FF800073", "rgba(255, 128, 0, 0.45)", "hsl(30, 100%, 50%)", "hsla(30, 100%, 50%, 0.45)"},
      {0, 0, 0, 100, "#000000FF", "rgba(0, 0, 0, 1)", "hsl(0, 0%, 0%)", "hsla(0, 0%, 0%, 1)"},
      {255, 255, 255, 0, "#FFFFFF00", "rgba(255, 255, 255, 0)", "hsl(0, 0%, 100%)", "hsla(0, 0%, 100%, 0)"},
      {51, 102, 204, 50, "#3366CC80", "rgba(51, 102, 204, 0.5)", "hsl(220, 60%, 50%)", "hsla(220, 60%, 50%, 0.5)"},
      {1, 2, 3, 1, "#01020303", "rgba(1, 2, 3, 0.01)", "hsl(210, 50%, 1%)", "hsla(210, 50%, 1%, 0.01)"},
      {128, 128, 128, 99, "#808080FC", "rgba(128, 128, 128, 0.99)", "hsl(0, 0%, 50%)", "hsla(0, 0%, 50%, 0.99)"},
      {200, 100, 0, 10, "#C864001A", "rgba(200, 100, 0, 0.1)", "hsl(30, 100%, 39%)", "hsla(30, 100%, 39%, 0.1)"},
      // 329.88 degrees; and a hue just under 360 that rounds to 0
      {255, 0, 128, 100, "#FF0080FF", "rgba(255, 0, 128, 1)", "hsl(330, 100%, 50%)", "hsla(330, 100%, 50%, 1)"},
      {255, 0, 1, 100, "#FF0001FF", "rgba(255, 0, 1, 1)", "hsl(0, 100%, 50%)", "hsla(0, 100%, 50%, 1)"},
  };
  for (const auto& c : cases) {
    const TColor color = RGB(c.r, c.g, c.b);
    EXPECT_EQ(CssHexAlpha(color, c.opacity), c.hexAlpha);
    EXPECT_EQ(CssRGBA(color, c.opacity), c.rgba);
    EXPECT_EQ(CssHSL(color), c.hsl);
    EXPECT_EQ(CssHSLA(color, c.opacity), c.hsla);
  }
  // Only the three low bytes count.
  EXPECT_EQ(CssHexAlpha(clNone, 100), "#FFFFFFFF");
}

TEST(CssColorFormats, OklchAgainstOKLabsOwnMatrices) {
  const struct {
    int r, g, b;
    double L, C, h;  // L in percent; h ignored when C is 0
  } cases[] = {
      {255, 0, 0, 62.7955, 0.25768, 29.234},     {0, 255, 0, 86.6440, 0.29483, 142.495},
      {0, 0, 255, 45.2014, 0.31321, 264.052},    {255, 128, 0, 73.1895, 0.18580, 52.985},
      {51, 102, 204, 53.2483, 0.16787, 262.293}, {1, 2, 3, 8.2309, 0.00804, 240.751},
      {200, 100, 0, 61.1156, 0.15407, 53.533},   {0, 128, 128, 54.3123, 0.09271, 194.769},
      {255, 0, 128, 64.5349, 0.26034, 2.471},    {128, 128, 128, 59.9871, 0, 0},
      {255, 255, 255, 100.0, 0, 0},              {0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    double L, C, h;
    CssRgbToOklch(RGB(c.r, c.g, c.b), L, C, h);
    EXPECT_NEAR(L * 100, c.L, 0.002) << c.r << "," << c.g << "," << c.b;
    EXPECT_NEAR(C, c.C, 0.00002) << c.r << "," << c.g << "," << c.b;
    if (c.C > 0) {
      EXPECT_NEAR(h, c.h, 0.01) << c.r << "," << c.g << "," << c.b;
    }
  }
  EXPECT_EQ(CssOKLCH(RGB(255, 0, 0)), "oklch(62.7955% 0.257683 29.2339)");
  EXPECT_EQ(CssOKLCH(RGB(0, 0, 255)), "oklch(45.2014% 0.313214 264.052)");
  EXPECT_EQ(CssOKLCH(RGB(255, 255, 255)), "oklch(100% 0 0)");
  EXPECT_EQ(CssOKLCH(RGB(128, 128, 128)), "oklch(59.9871% 0 0)");
  EXPECT_EQ(CssOKLCH(clBlack), "oklch(0% 0 0)");
}

// What is copied reads back as the same color: hex and rgba exactly, hsl within the
// rounding of whole percents.
TEST(CssColorFormats, CopiedTextsParseBack) {
  for (int v = 0; v < 256; v += 15) {
    const TColor color = RGB(v, 255 - v, (v * 7) % 256);
    const TColorText hex = ParseColorText(CssHexAlpha(color, 45));
    ASSERT_TRUE(hex.Ok);
    EXPECT_EQ(hex.Color, color);
    EXPECT_EQ(AlphaToOpacity(*hex.Alpha), 45);
    const TColorText rgba = ParseColorText(CssRGBA(color, 7));
    ASSERT_TRUE(rgba.Ok);
    EXPECT_EQ(rgba.Color, color);
    EXPECT_EQ(AlphaToOpacity(*rgba.Alpha), 7);
    const TColorText hsl = ParseColorText(CssHSL(color));
    ASSERT_TRUE(hsl.Ok) << CssHSL(color);
    EXPECT_NEAR(GetRValue(hsl.Color), v, 3) << CssHSL(color);
    EXPECT_NEAR(GetGValue(hsl.Color), 255 - v, 3) << CssHSL(color);
  }
}

}  // namespace
