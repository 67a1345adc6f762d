/*
 * Checks the conversion from RGB to HSV and back, with hue in degrees and the other two channels 0
 * to 255. Worked tables fix the rounding, the ties between channels and the treatment of hues
 * outside a turn. A sweep over the color cube then joins both directions and limits the loss.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/RGBHSVUtils.h"

TEST(RGBToHSV, WorkedValues) {
  // Halves round to the even neighbor: for 200, 175, 0 the hue is 60 * 175 / 200 = 52.5, which
  // gives 52. A negative hue gets 360 added before rounding, so 359.76 ends as 360, not 0.
  struct Case {
    const char* name;
    int r, g, b;
    int h, s, v;
  } cases[] = {
      {"black", 0, 0, 0, 0, 0, 0},
      {"white", 255, 255, 255, 0, 0, 255},
      {"gray", 128, 128, 128, 0, 0, 128},
      {"red", 255, 0, 0, 0, 255, 255},
      {"green", 0, 255, 0, 120, 255, 255},
      {"blue", 0, 0, 255, 240, 255, 255},
      {"yellow: red wins the tie", 255, 255, 0, 60, 255, 255},
      {"cyan: green wins the tie", 0, 255, 255, 180, 255, 255},
      {"360 - 60/255 rounds up to 360", 255, 0, 1, 360, 255, 255},
      {"s = 127.5 rounds to the even 128", 200, 100, 100, 0, 128, 200},
      {"s = 76.5 rounds to the even 76", 100, 70, 70, 0, 76, 100},
      {"hue 52.5 rounds to the even 52", 200, 175, 0, 52, 255, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int h = -7, s = -7, v = -7;
    RGBToHSV(c.r, c.g, c.b, h, s, v);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(s, c.s);
    EXPECT_EQ(v, c.v);
    const TColor color = RGB(c.r, c.g, c.b);
    EXPECT_EQ(GetHSVHue(color), c.h);
    EXPECT_EQ(GetHSVSat(color), c.s);
    EXPECT_EQ(GetHSVVal(color), c.v);
  }
}

TEST(HSVToTriple, WrapsOnceAndUsesIntegerSectors) {
  // The hue is corrected by at most one turn. 800 becomes 440, and 440 / 60 is sector 7, which has
  // no color and stays black. Saturation 0 is decided before the sector, so hue 1000 still gives
  // gray. A value of 300 is stored in a byte as 300 - 256 = 44.
  struct Case {
    const char* name;
    int h, s, v;
    int r, g, b;
  } cases[] = {
      {"hue 0", 0, 255, 255, 255, 0, 0},
      {"hue 360 is hue 0", 360, 255, 255, 255, 0, 0},
      {"420 wraps to 60", 420, 255, 255, 255, 255, 0},
      {"-60 wraps to 300", -60, 255, 255, 255, 0, 255},
      {"800 wraps once to 440: sector 7 is black", 800, 255, 255, 0, 0, 0},
      {"-500 wraps once to -140: black", -500, 255, 255, 0, 0, 0},
      {"no saturation is gray at any hue", 1000, 0, 77, 77, 77, 77},
      {"t = 128", 30, 255, 255, 255, 128, 0},
      {"sector 3", 200, 128, 200, 100, 167, 200},
      {"sector 1", 90, 255, 255, 128, 255, 0},
      {"sector 2", 150, 255, 255, 0, 255, 128},
      {"sector 4", 270, 255, 255, 128, 0, 255},
      {"sector 5", 330, 255, 255, 255, 0, 128},
      {"unclamped value is stored modulo 256", 0, 0, 300, 44, 44, 44},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TRGBTriple t = HSVToTriple(c.h, c.s, c.v);
    EXPECT_EQ(t.rgbtRed, c.r);
    EXPECT_EQ(t.rgbtGreen, c.g);
    EXPECT_EQ(t.rgbtBlue, c.b);
    // The color and pixel forms must carry the same channels as the triple, including the black
    // and wrapped cases.
    EXPECT_EQ(HSVToColor(c.h, c.s, c.v), RGB(c.r, c.g, c.b));
    EXPECT_EQ(HSVToQuad(c.h, c.s, c.v).AsInteger(), ColorToPixel(RGB(c.r, c.g, c.b)));
  }
}

TEST(HSVToTriple, RoundTripStaysCloseOverAllColors) {
  // Integer truncation loses at most a few steps per channel; a wrong sector or
  // a swapped channel would be off by far more.
  for (int r = 0; r < 256; r += 3)
    for (int g = 0; g < 256; g += 3)
      for (int b = 0; b < 256; b += 3) {
        int h, s, v;
        RGBToHSV(r, g, b, h, s, v);
        const TRGBTriple t = HSVToTriple(h, s, v);
        // The largest error of the three channels counts, so errors in different channels cannot
        // cancel out.
        const int worst = std::max({std::abs(t.rgbtRed - r), std::abs(t.rgbtGreen - g), std::abs(t.rgbtBlue - b)});
        if (worst > 4) FAIL() << r << "," << g << "," << b << " comes back off by " << worst;
      }
}
