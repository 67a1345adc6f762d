/*
 * Compares the pixel route for OkLCh with the exact one, which serves as the reference. Bytes,
 * gamut classes and chroma limits are each checked on their own, then the row and line fillers are
 * checked against GamutMapToPixel, which an earlier test has compared with GamutMapToColor. The
 * last test covers the text forms of a color.
 */
#include "core/OkLchRaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "core/OkLchText.h"

namespace {

// Repacks the exact result as 0xRRGGBB. A TColor holds red in its low byte, so RGB(255, 0, 0) is
// 0x0000FF there and 0xFF0000 here.
std::uint32_t ExactPixel(const TOkLch& Lch) {
  const TColor c = GamutMapToColor(Lch);
  return std::uint32_t(GetRValue(c)) << 16 | std::uint32_t(GetGValue(c)) << 8 | GetBValue(c);
}

int ChannelGap(std::uint32_t A, std::uint32_t B) {
  int gap = 0;
  for (int shift : {0, 8, 16}) gap = std::max(gap, std::abs(int((A >> shift) & 0xFF) - int((B >> shift) & 0xFF)));
  return gap;
}

}  // namespace

TEST(OkLchRasterTest, LinearValuesEncodeToTheBytesOfTheExactCurve) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Values outside 0..1 are clamped and the third argument lands in the low byte; NaN, in the next
  // line, counts as 0.
  EXPECT_EQ(LinearSrgbToPixel(-0.5, 0, 1.7), 0x0000FFu);
  EXPECT_EQ(LinearSrgbToPixel(nan, 1, 0), 0x00FF00u);
  for (int k = 1; k < 256; ++k) {
    // Just either side of the value where byte k begins.
    const double edge = SrgbToLinear((k - 0.5) / 255.0);
    EXPECT_EQ(LinearSrgbToPixel(edge * (1 + 1e-9), 0, 0) >> 16, unsigned(k)) << k;
    EXPECT_EQ(LinearSrgbToPixel(edge * (1 - 1e-9), 0, 0) >> 16, unsigned(k - 1)) << k;
  }
  for (int i = 0; i <= 100000; ++i) {
    const double v = i / 100000.0;
    const TColor c = SrgbToColor({LinearToSrgb(v), 0, 0});
    ASSERT_EQ(LinearSrgbToPixel(v, 0, 0) >> 16, unsigned(GetRValue(c))) << v;
  }
}

TEST(OkLchRasterTest, MappedPixelsAndGamutsAgreeWithTheExactRoute) {
  int checked = 0;
  // Repeated addition of 0.05 need not land on 1 exactly, so the bound has some slack to keep the
  // last lightness in.
  for (double L = 0; L <= 1.0001; L += 0.05)
    for (double C = 0; C <= 0.4; C += 0.02)
      for (double H = 0; H < 360; H += 15) {
        const TOkLch lch{L, C, H};
        TOkGamut gamut;
        const std::uint32_t p = GamutMapToPixel(lch, &gamut);
        ASSERT_LE(ChannelGap(p, ExactPixel(lch)), 0) << L << " " << C << " " << H;
        // Away from the boundaries the classes are the exact tests'.
        const TOkLab lab = OkLchToOkLab(lch);
        if (std::fabs(C - MaxSrgbChroma(L, H)) > 1e-4 && std::fabs(C - MaxP3Chroma(L, H)) > 1e-4 && L > 0 && L < 1) {
          const TOkGamut expected = InSrgbGamut(lab) ? ogSrgb : InP3Gamut(lab) ? ogP3 : ogBeyond;
          ASSERT_EQ(gamut, expected) << L << " " << C << " " << H;
          ++checked;
        }
      }
  // Keeps the skip condition above from quietly leaving too few points compared.
  EXPECT_GT(checked, 5000);
}

TEST(OkLchRasterTest, BoundariesAtTwelveHuesAgreeWithTheBisection) {
  for (int hue = 0; hue < 360; hue += 30)
    for (double L : {0.0, 0.05, 0.2, 0.4, 0.5, 0.628, 0.7, 0.866, 0.95, 0.999, 1.0}) {
      EXPECT_NEAR(SrgbChromaLimit(L, hue), MaxSrgbChroma(L, hue), 2e-5) << L << " " << hue;
      EXPECT_NEAR(P3ChromaLimit(L, hue), MaxP3Chroma(L, hue), 2e-5) << L << " " << hue;
      EXPECT_GE(P3ChromaLimit(L, hue), SrgbChromaLimit(L, hue));
    }
  // Red's corner: #ff0000 sits on the sRGB boundary at its own lightness and hue.
  const TOkLch red = ColorToOkLch(RGB(255, 0, 0));
  EXPECT_NEAR(SrgbChromaLimit(red.L, red.H), red.C, 1e-5);
}

TEST(OkLchRasterTest, ChromaRowStaysWithinOneLevelOfEachMappedPoint) {
  const int n = 512;
  std::vector<std::uint32_t> row(n);
  std::vector<std::uint8_t> gamuts(n);
  for (int hue = 0; hue < 360; hue += 30)
    for (double L = 0; L <= 1.0; L += 0.0625) {
      OkLchChromaRow(L, hue, 0, 0.37 / (n - 1), n, row.data(), gamuts.data());
      for (int i = 0; i < n; ++i) {
        const TOkLch lch{L, 0.37 * i / (n - 1), double(hue)};
        TOkGamut g;
        const std::uint32_t p = GamutMapToPixel(lch, &g);
        // A row may differ from the single-pixel result by one level per channel, but its gamut
        // class must be the same.
        ASSERT_LE(ChannelGap(row[i], p), 1) << L << " " << hue << " " << i;
        ASSERT_EQ(gamuts[i], g) << L << " " << hue << " " << i;
      }
    }
}

TEST(OkLchRasterTest, LineWalksHueAroundTheCircle) {
  std::uint32_t pixels[4];
  std::uint8_t gamuts[4];
  // From 300 degrees by 30: 300, 330, 0, 30 (wrapped).
  OkLchLineToPixels({0.7, 0.1, 300}, {0, 0, 30}, 4, pixels, gamuts);
  for (int i = 0; i < 4; ++i) {
    // For i = 2 the hue is 300 + 60 = 360, which fmod turns into 0.
    EXPECT_EQ(pixels[i], GamutMapToPixel({0.7, 0.1, std::fmod(300.0 + 30 * i, 360.0)}));
    EXPECT_EQ(gamuts[i], ogSrgb);
  }
}

TEST(OkLchTextTest, WritesLightnessChromaAndHueAtTheirPrecision) {
  EXPECT_EQ(OkLchText({0.62795536, 0.25768330, 29.2338803}), "oklch(62.80% 0.258 29.2)");
  EXPECT_EQ(OkLchText({1, 0, 0}), "oklch(100.00% 0.000 0.0)");
  // A tiny negative chroma prints without a minus sign, and 359.99 rounds up to 360.0 without
  // wrapping to 0.0.
  EXPECT_EQ(OkLchText({0, -0.00001, 359.99}), "oklch(0.00% 0.000 360.0)");
  EXPECT_EQ(FormatOkLchHint("L %okl C %OKC H %okH\r#%hex", {0.5, 0.1, 200}, RGB(0x12, 0x34, 0x56)),
            "L 50.00% C 0.100 H 200.0\r#123456");
}
