/*
 * Checks the HSL conversions, whose results depend on three process-wide scales: HueRange,
 * SatRange and LumRange. THSLScaleGuard sets them for a scope and puts the old values back, so
 * tests that need other scales create a guard first; the remaining calls use the initial
 * 239/240/240 or pass a THSLScale of their own. Single pixels, whole rows and explicit scales are
 * compared with one another. ClampInt and the integer TripleToHSV are covered at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "core/RGBHSLUtils.h"

namespace {

struct HSL {
  int h, s, l;
};

// Reads the process-wide scales, so the result depends on the guard alive at the call.
HSL ToHSL(TColor c) {
  HSL v;
  ColorToHSL(c, v.h, v.s, v.l);
  return v;
}

}  // namespace

// Must see the scales as the process starts: every other test restores what it changes.
TEST(HSLScales, StartAt239And240BeforeAnyPickerExists) {
  EXPECT_EQ(HueRange, 239);
  EXPECT_EQ(SatRange, 240);
  EXPECT_EQ(LumRange, 240);
  EXPECT_EQ(GetHSLLum(RGB(255, 255, 255)), 240);
  // Red has a lightness of one half, which is 120 on a scale of 240.
  const HSL red = ToHSL(RGB(255, 0, 0));
  EXPECT_EQ(red.h, 0);
  EXPECT_EQ(red.s, 240);
  EXPECT_EQ(red.l, 120);
}

TEST(HSLScales, GuardRestoresTheScales) {
  // Compares with the values found on entry, not with 239/240/240, so the test holds whatever the
  // scales were before.
  const int h = HueRange, s = SatRange, l = LumRange;
  {
    THSLScaleGuard guard(360, 255, 255);
    EXPECT_EQ(HueRange, 360);
    HueRange = 100;  // a change made while the guard lives is undone too
  }
  EXPECT_EQ(HueRange, h);
  EXPECT_EQ(SatRange, s);
  EXPECT_EQ(LumRange, l);
}

TEST(ColorToHSL, RunningScales) {
  THSLScaleGuard guard(360, 255, 255);
  // Dark muted, worked through: max 0.8 and min 0.2 give lightness 0.5, or 127.5, rounded to 128.
  // Saturation is 0.6 / (0.8 + 0.2) of 255, which is 153. Blue is largest, so the hue is 60 * (4 +
  // (51 - 102) / 153) = 220.
  struct Case {
    const char* name;
    TColor color;
    HSL expected;
  } cases[] = {
      {"black", RGB(0, 0, 0), {0, 0, 0}},
      {"white", RGB(255, 255, 255), {0, 0, 255}},
      {"mid gray", RGB(128, 128, 128), {0, 0, 128}},
      {"red: 127.5 rounds to the even 128", RGB(255, 0, 0), {0, 255, 128}},
      {"hue just below a full turn reaches the top", RGB(255, 0, 1), {360, 255, 128}},
      {"green", RGB(0, 255, 0), {120, 255, 128}},
      {"blue", RGB(0, 0, 255), {240, 255, 128}},
      {"yellow: red wins the tie", RGB(255, 255, 0), {60, 255, 128}},
      {"cyan: green wins the tie", RGB(0, 255, 255), {180, 255, 128}},
      {"light side uses 2 - max - min", RGB(255, 128, 128), {0, 255, 192}},
      {"dark muted", RGB(51, 102, 204), {220, 153, 128}},
      {"clNone reads as white", clNone, {0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HSL v = ToHSL(c.color);
    EXPECT_EQ(v.h, c.expected.h);
    EXPECT_EQ(v.s, c.expected.s);
    EXPECT_EQ(v.l, c.expected.l);
    EXPECT_EQ(GetHSLHue(c.color), c.expected.h);
    EXPECT_EQ(GetHSLSat(c.color), c.expected.s);
    EXPECT_EQ(GetHSLLum(c.color), c.expected.l);
  }
}

TEST(HSLToTriple, SectorsClampAndGray) {
  THSLScaleGuard guard(360, 255, 255);
  // Sector 3, worked through: hue 200 is 3 * 60 + 20. The low channel is 200 - 200 * 128 / 255 =
  // 100, and the falling one is 200 - 200 * 128 * 20 / 15300 = 167, with both quotients truncated.
  // The third input becomes the largest channel itself, so full value at full saturation is a pure
  // color, not white.
  struct Case {
    const char* name;
    int h, s, l;
    int r, g, b;
  } cases[] = {
      {"green", 120, 255, 255, 0, 255, 0},
      {"the top of the hue scale acts as 0", 360, 255, 255, 255, 0, 0},
      {"clamped to 360/255/255", 400, 300, 300, 255, 0, 0},
      {"negative inputs clamp to 0", -10, -5, -1, 0, 0, 0},
      {"sector 0 with f = 30", 30, 255, 255, 255, 128, 0},
      {"sector 3", 200, 128, 200, 100, 167, 200},
      {"sector 4", 270, 255, 255, 128, 0, 255},
      {"sector 5", 330, 255, 255, 255, 0, 128},
      {"no saturation is gray", 77, 0, 200, 200, 200, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TRGBTriple t = HSLToTriple(c.h, c.s, c.l);
    EXPECT_EQ(t.rgbtRed, c.r);
    EXPECT_EQ(t.rgbtGreen, c.g);
    EXPECT_EQ(t.rgbtBlue, c.b);
    // The packed pixel must hold the same three channels as the triple, in the order ColorToPixel
    // uses.
    EXPECT_EQ(HSLToQuad(c.h, c.s, c.l).AsInteger(), ColorToPixel(TripleToColor(t)));
  }
}

TEST(HSLToTriple, InitialScalesUseLumRangeForP) {
  // p divides by LumRange: 240 - 240 * 120 / 240 = 120; hue 238 is in sector 3.
  const TRGBTriple t = HSLToTriple(238, 120, 240);
  EXPECT_EQ(t.rgbtRed, 120);
  // 58 is the hue's offset within its sector. The divisor stays 255 * 60 = 15300 although SatRange
  // is 240, so the channel is 240 - 109 = 131.
  EXPECT_EQ(t.rgbtGreen, 240 - (240 * 120 * 58) / 15300);
  EXPECT_EQ(t.rgbtBlue, 240);
  // Clamping follows the scales in force: 300 is above LumRange 240.
  EXPECT_EQ(HSLToTriple(0, 0, 300).rgbtRed, 240);
}

TEST(HSLToTriple, LargestChannelIsLOnRunningScales) {
  THSLScaleGuard guard(360, 255, 255);
  // Every hue and value; saturation densely, with its top end in full.
  for (int h = 0; h <= 360; ++h)
    for (int s = 0; s <= 255; s += (s < 250 ? 5 : 1))
      for (int l = 0; l <= 255; ++l) {
        // No channel may exceed the third input and at least one must reach it; a rounding slip in
        // a falling or rising channel would show here.
        const int max = TripleMax(HSLToTriple(h, s, l));
        // The comparison is done by hand because the loops make over five million calls; the first
        // mismatch ends the test.
        if (max != l) FAIL() << "H " << h << " S " << s << " L " << l << " gives max " << max;
      }
}

TEST(HSLRowToPixels, EveryPixelIsHSLToQuadOnAnyScales) {
  // The running and initial scales, scales whose p goes negative or whose channels
  // pass 255, and scales the row falls back to pixel by pixel for.
  const int scales[][3] = {{360, 255, 255}, {239, 240, 240}, {100, 300, 50}, {720, 1000, 1000},
                           {360, 70000, 255}, {0, 255, 255}, {360, 255, 0}};
  // The index into the row is the saturation, so 320 entries run past the top of a 255 scale and
  // compare the clamped tail as well.
  std::uint32_t row[320];
  for (const auto& sc : scales) {
    THSLScaleGuard guard(sc[0], sc[1], sc[2]);
    SCOPED_TRACE(testing::Message() << "scales " << sc[0] << "/" << sc[1] << "/" << sc[2]);
    // Starts at -1 to cover a hue below the scale. Low hues are taken one by one and those in the
    // middle in steps of 7.
    for (int h = -1; h <= sc[0] + 1; h += (h < 5 || h > sc[0] - 5 ? 1 : 7))
      for (int l = -1; l <= 300; ++l) {
        HSLRowToPixels(h, l, row, 320);
        for (int s = 0; s < 320; ++s)
          if (row[s] != HSLToQuad(h, s, l).AsInteger())
            FAIL() << "H " << h << " S " << s << " L " << l << ": " << std::hex << row[s];
      }
  }
}

// A control that passes its own scale gets the same numbers as if that scale were the
// process-wide one, whatever the process-wide scale is.
TEST(HSLScales, AGivenScaleIsUsedInsteadOfTheProcessWideOne) {
  const THSLScale scales[] = {kPickerHSLScale, {239, 240, 240}, {100, 300, 50}, {0, 255, 255}};
  const TColor colors[] = {RGB(0, 0, 0), RGB(255, 0, 1), RGB(12, 200, 99), RGB(128, 128, 128), RGB(250, 240, 5)};
  std::uint32_t given[300], running[300];
  for (const THSLScale& sc : scales) {
    SCOPED_TRACE(testing::Message() << "scales " << sc.Hue << "/" << sc.Sat << "/" << sc.Lum);
    for (const TColor c : colors) {
      // The expected values are computed in an inner scope, so that guard has put the scales back
      // before the next one changes them.
      HSL expected, got;
      {
        THSLScaleGuard guard(sc.Hue, sc.Sat, sc.Lum);
        expected = ToHSL(c);
      }
      // These scales differ from all those in the table, so a conversion that read the
      // process-wide values instead of its argument would give other numbers.
      THSLScaleGuard other(360 + 17, 3, 1000);
      ColorToHSL(c, got.h, got.s, got.l, sc);
      EXPECT_EQ(got.h, expected.h) << c;
      EXPECT_EQ(got.s, expected.s) << c;
      EXPECT_EQ(got.l, expected.l) << c;
      EXPECT_EQ(GetHSLHue(c, sc), expected.h) << c;
      EXPECT_EQ(GetHSLSat(c, sc), expected.s) << c;
      EXPECT_EQ(GetHSLLum(c, sc), expected.l) << c;
      EXPECT_EQ(HueRange, 377);  // asking with a scale changes no process-wide one
    }
    for (int h = 0; h <= 360; h += 45)
      for (int l = 0; l <= 255; l += 51) {
        {
          // The reference row comes from the process-wide path, set to the scale under test.
          THSLScaleGuard guard(sc.Hue, sc.Sat, sc.Lum);
          HSLRowToPixels(h, l, running, 300);
        }
        // The second row is made while other scales are in force; it can match the first only if
        // the argument decides.
        THSLScaleGuard other(239, 240, 240);
        HSLRowToPixels(h, l, given, 300, sc);
        // Samples the row at steps of 7. ASSERT ends the test at the first difference instead of
        // reporting thousands.
        for (int s = 0; s < 300; s += 7) {
          ASSERT_EQ(given[s], running[s]) << "H " << h << " S " << s << " L " << l;
          ASSERT_EQ(HSLToQuad(h, s, l, sc).AsInteger(), running[s]) << "H " << h << " S " << s << " L " << l;
        }
      }
  }
}

TEST(ClampInt, ForcesIntoRange) {
  struct Case {
    int value, min, max, expected;
  } cases[] = {{5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {0, 0, 0, 0}, {5, 8, 3, 3}};
  for (const Case& c : cases) {
    int v = c.value;
    ClampInt(v, c.min, c.max);
    EXPECT_EQ(v, c.expected) << c.value << " in " << c.min << ".." << c.max;
  }
}

// Unlike the floating-point conversions, the hue is rounded before a negative value gets 360
// added. For 255, 0, 128 it is 60 * -128 / 255, rounded to -30, then 330. For 255, 0, 1 it rounds
// to 0 first, so nothing is added.
TEST(TripleToHSV, IntegerHueWithMulDivRounding) {
  struct Case {
    const char* name;
    int r, g, b;
    int h, s, v;
  } cases[] = {
      {"red", 255, 0, 0, 0, 255, 255},
      {"blue", 0, 0, 255, 240, 255, 255},
      {"green", 0, 255, 0, 120, 255, 255},
      {"-60/255 rounds to 0, not 360", 255, 0, 1, 0, 255, 255},
      {"magenta side wraps below 0", 255, 0, 128, 330, 255, 255},
      {"gray keeps its value", 90, 90, 90, 0, 0, 90},
      {"black", 0, 0, 0, 0, 0, 0},
      {"saturation rounds half up", 200, 100, 100, 0, 128, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // -7 is no valid result, so an output the function leaves unset shows up, also for gray and
    // black.
    int h = -7, s = -7, v = -7;
    TripleToHSV(RGBToTriple(c.r, c.g, c.b), h, s, v);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(s, c.s);
    EXPECT_EQ(v, c.v);
  }
  const TRGBTriple t = RGBToTriple(10, 250, 99);
  EXPECT_EQ(TripleMax(t), 250);
  EXPECT_EQ(TripleMin(t), 10);
}
