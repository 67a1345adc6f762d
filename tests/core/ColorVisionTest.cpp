/*
 * Checks color vision simulation first against fixed expected colors, then against properties that
 * hold whatever the coefficients are. Grays must come back unchanged for each vision, and
 * achromatopsia must keep the luminance that Contrast.h computes. A red/green pair must draw
 * together for the two red-green deficiencies but not for tritanopia.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/ColorVision.h"
#include "core/Contrast.h"

TEST(ColorVision, SimulatedPrimaries) {
  // Machado 2009 at full severity in linear sRGB, encoded back and rounded.
  struct Case {
    TColorVision vision;
    // The clNone row expects clWhite, so cvNormal also reduces its input to the three channel
    // bytes rather than handing the value back.
    TColor color, seen;
  } cases[] = {
      {cvProtanopia, clRed, RGB(109, 95, 0)},      {cvProtanopia, clLime, RGB(255, 229, 0)},
      {cvProtanopia, clBlue, RGB(0, 89, 255)},     {cvDeuteranopia, clRed, RGB(163, 144, 0)},
      {cvDeuteranopia, clLime, RGB(239, 214, 58)}, {cvDeuteranopia, clBlue, RGB(0, 61, 251)},
      {cvTritanopia, clRed, RGB(255, 0, 15)},      {cvTritanopia, clLime, RGB(0, 247, 217)},
      {cvTritanopia, clBlue, RGB(0, 107, 150)},    {cvProtanopia, RGB(255, 128, 0), RGB(166, 145, 0)},
      {cvAchromatopsia, clRed, RGB(127, 127, 127)}, {cvAchromatopsia, clLime, RGB(220, 220, 220)},
      {cvNormal, RGB(1, 2, 3), RGB(1, 2, 3)},      {cvNormal, clNone, clWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ColorVisionName(c.vision) << " " << std::hex << c.color);
    EXPECT_EQ(SimulateColorVision(c.color, c.vision), c.seen) << std::hex << SimulateColorVision(c.color, c.vision);
  }
}

TEST(ColorVision, GraysLookTheSameToEveryone) {
  // Equal channels survive only if the weights behind each output channel add up to 1, so a wrong
  // coefficient tends to show here. The values take in both ends of the range.
  for (int v : {0, 1, 17, 119, 128, 200, 254, 255})
    for (int k = 0; k < ColorVisionCount; ++k)
      EXPECT_EQ(SimulateColorVision(RGB(v, v, v), static_cast<TColorVision>(k)), RGB(v, v, v)) << v << " " << k;
}

TEST(ColorVision, AchromatopsiaKeepsTheLuminance) {
  // The gray seen has the color's WCAG luminance, up to the 8-bit rounding.
  for (TColor c : {clRed, clLime, clBlue, RGB(200, 60, 30), RGB(30, 140, 90), RGB(90, 60, 200)})
    EXPECT_NEAR(RelativeLuminance(SimulateColorVision(c, cvAchromatopsia)), RelativeLuminance(c), 0.003)
        << std::hex << c;
}

TEST(ColorVision, RedAndGreenMeetForRedGreenBlindness) {
  // A red/green pair far apart in normal vision is nearly one color to protanopes
  // and deuteranopes, while tritanopes still tell them apart.
  const TColor red = RGB(200, 70, 60), green = RGB(100, 110, 60);
  auto distance = [](TColor a, TColor b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
  };
  // Here |200 - 100| + |70 - 110| + |60 - 60| = 140, so the simulated pairs are compared with 70.
  const int normal = distance(red, green);
  EXPECT_LT(distance(SimulateColorVision(red, cvProtanopia), SimulateColorVision(green, cvProtanopia)), normal / 2);
  EXPECT_LT(distance(SimulateColorVision(red, cvDeuteranopia), SimulateColorVision(green, cvDeuteranopia)), normal / 2);
  EXPECT_GT(distance(SimulateColorVision(red, cvTritanopia), SimulateColorVision(green, cvTritanopia)), normal / 2);
}
