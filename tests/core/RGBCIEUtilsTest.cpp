/*
 * Checks the conversion of a TColor to CIE XYZ, L*a*b* and LCh, and the way back from Lab. The
 * first test compares rounded single channels with a table; the later ones use unrounded values,
 * inputs beyond the gamut, round trips and the range of the hue. The tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/MathUtils.h"
#include "core/RGBCIEUtils.h"

TEST(CIE, RoundedValuesOfReferenceColors) {
  struct Case {
    const char* name;
    TColor color;
    std::int64_t x, y, z, l, a, b, c, h;
  } cases[] = {
      {"white", RGB(255, 255, 255), 95, 100, 109, 100, -2, -19, 20, 263},
      {"black: hue of no chroma is 360", RGB(0, 0, 0), 0, 0, 0, 0, 0, 0, 0, 360},
      {"red", RGB(255, 0, 0), 41, 21, 2, 53, 78, 62, 100, 38},
      {"blue", RGB(0, 0, 255), 18, 7, 95, 32, 78, -126, 148, 302},
      {"gray", RGB(128, 128, 128), 21, 22, 24, 54, -1, -12, 12, 263},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Round(GetCIEX(c.color)), c.x);
    EXPECT_EQ(Round(GetCIEY(c.color)), c.y);
    EXPECT_EQ(Round(GetCIEZ(c.color)), c.z);
    EXPECT_EQ(Round(GetCIEL(c.color)), c.l);
    EXPECT_EQ(Round(GetCIEA(c.color)), c.a);
    EXPECT_EQ(Round(GetCIEB(c.color)), c.b);
    EXPECT_EQ(Round(GetCIEC(c.color)), c.c);
    EXPECT_EQ(Round(GetCIEH(c.color)), c.h);
  }
}

TEST(CIE, UnroundedChainKeepsTheProgramsConstants) {
  const TXYZColor white = ColorToXYZ(RGB(255, 255, 255));
  EXPECT_NEAR(white.X, 95.05, 1e-9);
  EXPECT_NEAR(white.Y, 100.0, 1e-9);
  EXPECT_NEAR(white.Z, 108.9, 1e-9);
  // The linear segment of L* adds 0.138, not 16/116: black is 0.008, not 0.
  EXPECT_NEAR(GetCIEL(RGB(0, 0, 0)), 0.008, 1e-12);

  double L, a, b;
  // Y / 100 is 0.01, still on the cube root branch, so L is about 9 and is not clamped. Before
  // clamping, a is about 762 and b about -289.
  XYZToLab(TXYZColor{500, 1, 500}, L, a, b);  // far outside the gamut: every clamp bites
  EXPECT_NEAR(L, 116 * std::cbrt(0.01) - 16, 1e-12);
  EXPECT_EQ(a, 127);
  EXPECT_EQ(b, -128);
  // The opposite corner: L would be about 151, a about -652 and b about 261, so the other three
  // limits apply.
  XYZToLab(TXYZColor{0, 300, 0}, L, a, b);
  EXPECT_EQ(L, 100);
  EXPECT_EQ(a, -128);
  EXPECT_EQ(b, 127);
}

TEST(CIE, LabRoundTrip) {
  struct Case {
    const char* name;
    TColor color, back;
  } cases[] = {
      {"white", RGB(255, 255, 255), RGB(255, 255, 255)},
      {"black", RGB(0, 0, 0), RGB(0, 0, 0)},
      {"red", RGB(255, 0, 0), RGB(255, 0, 0)},
      {"green picks up red through the -0.49 coefficient", RGB(0, 255, 0), RGB(3, 255, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double L, a, b;
    ColorToLab(c.color, L, a, b);
    EXPECT_EQ(LabToColor(L, a, b), c.back);
    // LabToColor must agree with its two steps taken one at a time, through XYZ.
    EXPECT_EQ(XYZToColor(LabToXYZ(L, a, b)), c.back);
  }
}

TEST(CIE, LChHueLiesInZeroTo360Exclusive) {
  struct Case {
    double a, b, c, h;
  } cases[] = {
      {10, 0, 10, 360},   // positive a* axis
      {0, 0, 0, 360},     // no chroma
      {0, 10, 10, 90},    // positive b* axis
      {-10, 0, 10, 180},  // negative a* axis
      {0, -10, 10, 270},  // negative b* axis
      {3, 4, 5, 53.13010235415598},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "a " << c.a << " b " << c.b);
    double L, C, h;
    LabToLCh(42, c.a, c.b, L, C, h);
    EXPECT_EQ(L, 42);
    EXPECT_NEAR(C, c.c, 1e-12);
    EXPECT_NEAR(h, c.h, 1e-9);
  }
  double L, C, h;
  // The one-call conversion must give the same lightness and hue as the single-channel getters.
  ColorToLCh(RGB(255, 0, 0), L, C, h);
  EXPECT_NEAR(L, GetCIEL(RGB(255, 0, 0)), 1e-12);
  EXPECT_NEAR(h, GetCIEH(RGB(255, 0, 0)), 1e-12);
}
