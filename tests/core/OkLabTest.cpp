/*
 * Checks the OKLab color code in three ways: against reference numbers, by sending byte colors
 * through the conversions and back, and by probing both sides of the gamut limits. A TColor goes
 * through sRGB to OKLab or OkLCh, and GamutMapToColor leads back to bytes. The tests share no
 * state, so they run in any order.
 */
#include "core/OkLab.h"

#include <gtest/gtest.h>

#include <cmath>

// Expected values computed with colorjs.io (the CSS color editors' library):
// new Color(hex).to("oklch") and Color("oklch", [l, c, h]).toGamut({space: "srgb", method: "css"}).

TEST(OkLabTest, OkLchOfSrgbColorsMatchesReference) {
  struct Case { TColor Color; double L, C, H; };
  const Case cases[] = {
      {RGB(255, 0, 0), 0.6279553639, 0.2576833038, 29.2338802796},
      {RGB(0, 255, 0), 0.8664396175, 0.2948272245, 142.4953450414},
      {RGB(0, 0, 255), 0.4520137182, 0.3132143886, 264.0520226164},
      {RGB(0x33, 0x66, 0x99), 0.4993144558, 0.0986643771, 250.4330574202},
      {RGB(0xff, 0xcc, 0x00), 0.8652089977, 0.1768282080, 90.3815564900},
      {RGB(0x7a, 0x1f, 0x3d), 0.3956641009, 0.1265451413, 5.2304077845},
  };
  for (const Case& c : cases) {
    const TOkLch lch = ColorToOkLch(c.Color);
    EXPECT_NEAR(lch.L, c.L, 1e-7) << std::hex << c.Color;
    EXPECT_NEAR(lch.C, c.C, 1e-7) << std::hex << c.Color;
    // Hue is in degrees, up to 360, so it gets a wider tolerance than lightness and chroma, which
    // stay below 1 here.
    EXPECT_NEAR(lch.H, c.H, 1e-5) << std::hex << c.Color;
  }
  const TOkLch white = ColorToOkLch(clWhite), gray = ColorToOkLch(RGB(128, 128, 128));
  EXPECT_NEAR(white.L, 1.0, 1e-7);
  EXPECT_NEAR(white.C, 0.0, 1e-6);
  EXPECT_NEAR(gray.L, 0.5998708056, 1e-7);
  // No hue is checked for white and gray: at zero chroma the angle is left to rounding noise.
  EXPECT_NEAR(gray.C, 0.0, 1e-6);
}

TEST(OkLabTest, EveryByteColorRoundTripsThroughOkLab) {
  // The steps 15, 17 and 5 all divide 255, so each channel reaches both 0 and 255, and 18 * 16 *
  // 52 = 14976 colors are tried.
  for (int r = 0; r < 256; r += 15)
    for (int g = 0; g < 256; g += 17)
      for (int b = 0; b < 256; b += 5) {
        const TColor c = RGB(r, g, b);
        ASSERT_EQ(SrgbToColor(OkLabToSrgb(SrgbToOkLab(ColorToSrgb(c)))), c);
        ASSERT_EQ(GamutMapToColor(ColorToOkLch(c)), c);
        ASSERT_TRUE(InP3Gamut(SrgbToOkLab(ColorToSrgb(c))));  // P3 holds all of sRGB
      }
}

TEST(OkLabTest, GamutMappingMatchesReference) {
  struct Case { double L, C, H; int R, G, B; bool InP3; };
  const Case cases[] = {
      {0.7, 0.3, 30, 255, 88, 67, false},     {0.9, 0.25, 140, 115, 255, 79, false},
      {0.5, 0.4, 270, 52, 37, 255, false},    {0.63, 0.26, 29.2, 255, 0, 0, true},
      {0.97, 0.2, 100, 255, 247, 114, false}, {0.3, 0.3, 300, 64, 0, 120, false},
      {0.8, 0.37, 200, 0, 218, 229, false},
  };
  for (const Case& c : cases) {
    bool moved = false;
    EXPECT_EQ(GamutMapToColor({c.L, c.C, c.H}, &moved), RGB(c.R, c.G, c.B)) << c.L << " " << c.C << " " << c.H;
    EXPECT_TRUE(moved);
    EXPECT_EQ(InP3Gamut(OkLchToOkLab({c.L, c.C, c.H})), c.InP3);
  }
  // Starts as true so that the check below proves the call writes false for a color already in
  // gamut.
  bool moved = true;
  EXPECT_EQ(GamutMapToColor({0.5, 0.05, 120}, &moved), GamutMapToColor({0.5, 0.05, 120}));
  EXPECT_FALSE(moved);
  EXPECT_EQ(GamutMapToColor({1.2, 0.3, 40}), clWhite);
  EXPECT_EQ(GamutMapToColor({-0.1, 0.3, 40}), clBlack);
}

// The boundary found by the search is where the gamut test flips, at twelve hues.
TEST(OkLabTest, GamutBoundariesSeparateInsideFromOutside) {
  for (int i = 0; i < 12; ++i) {
    const double h = i * 30.0;
    for (double l : {0.2, 0.5, 0.8}) {
      const double s = MaxSrgbChroma(l, h), p = MaxP3Chroma(l, h);
      EXPECT_TRUE(InSrgbGamut(OkLchToOkLab({l, s, h}))) << l << " " << h;
      // The search may stop a little short of the true edge, so the outside probe sits 2e-5 above
      // its result.
      EXPECT_FALSE(InSrgbGamut(OkLchToOkLab({l, s + 2e-5, h}))) << l << " " << h;
      EXPECT_TRUE(InP3Gamut(OkLchToOkLab({l, p, h}))) << l << " " << h;
      EXPECT_FALSE(InP3Gamut(OkLchToOkLab({l, p + 2e-5, h}))) << l << " " << h;
      EXPECT_GE(p, s);
    }
  }
  EXPECT_EQ(MaxSrgbChroma(0, 40), 0);
  EXPECT_EQ(MaxP3Chroma(1, 40), 0);
}
