/*
 * Checks the three ways of building a set of colors from given ones: harmonies that turn the hue,
 * light-to-dark ramps around a base, and mixes between two colors. The first two return entries
 * with a label, the wanted OkLch value, the resulting sRGB color and a Moved flag for colors that
 * had to be brought into the sRGB gamut. Relations such as hue turns and even steps are computed
 * here with small tolerances, while chosen results are compared with fixed reference colors.
 */
#include "core/ColorSchemes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Distance between two hues the short way round, from 0 to 180 degrees. For 350 and 10: 340 + 540
// = 880, modulo 360 is 160, minus 180 is -20, so 20. The 540 keeps the argument of fmod positive
// as long as A - B is above -540.
double HueGap(double A, double B) {
  const double d = std::fabs(std::fmod(A - B + 540.0, 360.0) - 180.0);
  return d;
}

// Turns 0xRRGGBB into a TColor, whose low byte is red. Passing such a literal on directly would
// swap red and blue.
TColor Hex(unsigned V) { return RGB((V >> 16) & 0xFF, (V >> 8) & 0xFF, V & 0xFF); }

}  // namespace

// Expected colors from colorjs.io (tests/reference/schemes.mjs).
TEST(ColorSchemesTest, HarmoniesTurnTheHueAtTheBasesLightnessAndChroma) {
  // The turns list the partners alone; the base comes first in the result, hence one entry more
  // than turns.
  struct Case { THarmony kind; std::vector<double> turns; } cases[] = {
      {hmComplementary, {180}},       {hmAnalogous, {-30, 30}},          {hmTriadic, {120, 240}},
      {hmSplitComplementary, {150, 210}}, {hmTetradic, {60, 180, 240}}, {hmSquare, {90, 180, 270}},
  };
  const TColor base = Hex(0x336699);
  const TOkLch b = ColorToOkLch(base);
  for (const Case& c : cases) {
    SCOPED_TRACE(HarmonyName(c.kind));
    const auto h = Harmony(base, c.kind);
    ASSERT_EQ(h.size(), c.turns.size() + 1);
    EXPECT_EQ(h[0].Color, base);
    EXPECT_FALSE(h[0].Moved);
    EXPECT_EQ(h[0].Label, std::string(HarmonyName(c.kind)) + " 1");
    for (size_t i = 0; i < c.turns.size(); ++i) {
      // Compared through HueGap because the base's hue plus a turn may pass 360 degrees.
      EXPECT_NEAR(HueGap(h[i + 1].Lch.H, b.H + c.turns[i]), 0, 1e-9);
      EXPECT_DOUBLE_EQ(h[i + 1].Lch.L, b.L);
      EXPECT_DOUBLE_EQ(h[i + 1].Lch.C, b.C);
      // Lch keeps the wanted color even when it lies outside sRGB, so Moved can be checked against
      // it; Color holds what it was brought to.
      EXPECT_EQ(h[i + 1].Moved, !InSrgbGamut(OkLchToOkLab(h[i + 1].Lch)));
    }
  }
  // Against the reference: which partners had to move, and where they landed.
  const auto comp = Harmony(base, hmComplementary);
  EXPECT_EQ(comp[1].Color, Hex(0x865815));
  EXPECT_FALSE(comp[1].Moved);
  const auto ana = Harmony(base, hmAnalogous);
  EXPECT_EQ(ana[1].Color, Hex(0x006f8a));
  EXPECT_TRUE(ana[1].Moved);
  const auto red = Harmony(Hex(0xe63946), hmTriadic);
  EXPECT_EQ(red[1].Color, Hex(0x06a000));
  EXPECT_TRUE(red[1].Moved);
  EXPECT_EQ(Harmony(Hex(0xe63946), hmComplementary)[1].Color, Hex(0x0099a4));
  // A gray has no hue to turn: its partners are itself.
  for (const TSchemeColor& c : Harmony(Hex(0x808080), hmSquare)) EXPECT_EQ(c.Color, Hex(0x808080));
}

TEST(ColorSchemesTest, RampsRunLightToDarkInsideSrgbWithTheBaseAtItsStep) {
  // The index is the step at which the base itself must stand, set by its lightness: white is 0
  // and black is 10.
  struct Case { unsigned base; int index; } cases[] = {
      {0x336699, 6}, {0xffcc00, 1}, {0xffffff, 0}, {0x000000, 10}, {0x808080, 5}, {0x7a1f3d, 7}, {0x00ff00, 1},
  };
  // Run with and without a hue shift, as the shift must not change the base's own step.
  for (double shift : {0.0, 12.0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.base);
      const auto r = Ramp(Hex(c.base), {shift});
      ASSERT_EQ(r.size(), size_t(RampSteps));
      EXPECT_EQ(RampBaseIndex(Hex(c.base)), c.index);
      EXPECT_EQ(r[c.index].Color, Hex(c.base));
      EXPECT_EQ(r[c.index].Label, std::to_string(RampStepName(c.index)));
      for (int i = 0; i < RampSteps; ++i) {
        EXPECT_FALSE(r[i].Moved) << i;  // chroma kept inside sRGB, no mapping needed
        if (i > 0) {
          EXPECT_GT(r[i - 1].Lch.L, r[i].Lch.L) << i;
        }
        if (i != c.index) {
          // Chroma may be lowered to fit sRGB but not raised above the base's; the tiny margin
          // allows for rounding.
          EXPECT_LE(r[i].Lch.C, ColorToOkLch(Hex(c.base)).C + 1e-12) << i;
        }
      }
      // The ends lie at lightness 0.97 and 0.20 unless the base goes beyond them: white puts the
      // first step at 1, black the last at 0.
      EXPECT_NEAR(r[0].Lch.L, std::max(0.97, ColorToOkLch(Hex(c.base)).L), 1e-9);
      EXPECT_NEAR(r[10].Lch.L, std::min(0.20, ColorToOkLch(Hex(c.base)).L), 1e-9);
    }
  }
  // Even steps on each side of the base.
  const auto r = Ramp(Hex(0x336699));
  // The base stands at step 6. Its two neighbouring gaps are left out, and the sides are measured
  // apart because their steps may differ in size.
  for (int i = 1; i < 6; ++i) EXPECT_NEAR(r[i - 1].Lch.L - r[i].Lch.L, r[0].Lch.L - r[1].Lch.L, 1e-9);
  for (int i = 8; i < RampSteps; ++i) EXPECT_NEAR(r[i - 1].Lch.L - r[i].Lch.L, r[7].Lch.L - r[8].Lch.L, 1e-9);
  // The hue shift turns the light end one way and the dark end the other.
  const TOkLch b = ColorToOkLch(Hex(0x336699));
  const auto shifted = Ramp(Hex(0x336699), {10});
  EXPECT_NEAR(HueGap(shifted[0].Lch.H, b.H + 10), 0, 1e-9);
  EXPECT_NEAR(HueGap(shifted[10].Lch.H, b.H - 10), 0, 1e-9);
  EXPECT_EQ(RampStepName(0), 50);
  EXPECT_EQ(RampStepName(5), 500);
  EXPECT_EQ(RampStepName(10), 950);
}

TEST(ColorSchemesTest, MixesEndExactlyAndMeetTheReferenceMidway) {
  // The midpoint depends on the space. Black and white meet at 0x80 in sRGB, half of 255 rounded
  // up, but at 0xbc in linear light, where half the light is encoded as a brighter value.
  struct Case { unsigned a, b; TMixSpace space; unsigned mid; } cases[] = {
      {0xff0000, 0x0000ff, msOkLab, 0x8c53a2},       {0xff0000, 0x0000ff, msOkLch, 0xb700be},
      {0xff0000, 0x0000ff, msSrgb, 0x800080},        {0xff0000, 0x0000ff, msLinearSrgb, 0xbc00bc},
      {0xffffff, 0x000000, msOkLab, 0x636363},       {0xffffff, 0x000000, msOkLch, 0x636363},
      {0xffffff, 0x000000, msSrgb, 0x808080},        {0xffffff, 0x000000, msLinearSrgb, 0xbcbcbc},
      {0x336699, 0xffcc00, msOkLab, 0x999c7c},       {0x336699, 0xffcc00, msOkLch, 0x00b48d},
      {0x336699, 0xffcc00, msSrgb, 0x99994d},        {0x336699, 0xffcc00, msLinearSrgb, 0xbea36f},
      {0x808080, 0x00ff00, msOkLch, 0x6dc067},       {0x808080, 0x00ff00, msLinearSrgb, 0x5ccd5c},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(MixSpaceName(c.space)) + " " + std::to_string(c.a));
    // Three colors put the exact middle at index 1; labels count from 1, so it is "mix 2".
    const auto m = Mix(Hex(c.a), Hex(c.b), 3, c.space);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].Color, Hex(c.a));
    EXPECT_EQ(m[2].Color, Hex(c.b));
    EXPECT_EQ(m[1].Color, Hex(c.mid));
    EXPECT_EQ(m[1].Label, "mix 2");
  }
  // The count is held between 2 and 16: asking for 1 gives both ends, and asking for 99 gives 16.
  EXPECT_EQ(Mix(Hex(0x112233), Hex(0x445566), 1, msOkLab).size(), 2u);
  EXPECT_EQ(Mix(Hex(0x112233), Hex(0x445566), 99, msOkLab).size(), 16u);
  const auto many = Mix(Hex(0xff0000), Hex(0x0000ff), 16, msOkLab);
  EXPECT_EQ(many.front().Color, Hex(0xff0000));
  EXPECT_EQ(many.back().Color, Hex(0x0000ff));
}
