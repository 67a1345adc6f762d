#include "core/PaletteExtract.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/OkLab.h"

namespace {

// An RGBA picture the tests paint rectangles on.
struct TPicture {
  int Width, Height;
  std::vector<std::uint8_t> Bits;
  TPicture(int W, int H, TColor Fill = clBlack, int Alpha = 255) : Width(W), Height(H), Bits(std::size_t(W) * H * 4) {
    Paint(0, 0, W, H, Fill, Alpha);
  }
  void Paint(int X, int Y, int W, int H, TColor Color, int Alpha = 255) {
    for (int y = Y; y < Y + H; ++y)
      for (int x = X; x < X + W; ++x) {
        std::uint8_t* p = &Bits[(std::size_t(y) * Width + x) * 4];
        p[0] = GetRValue(Color), p[1] = GetGValue(Color), p[2] = GetBValue(Color), p[3] = std::uint8_t(Alpha);
      }
  }
  TPixelBuffer Buffer() const { return {Bits.data(), Width, Height, std::ptrdiff_t(Width) * 4, 4}; }
};

std::string Text(const std::vector<TExtractedColor>& Palette) {
  std::string s;
  char item[40];
  for (const TExtractedColor& c : Palette) {
    std::snprintf(item, sizeof item, "%06X:%.4f ", unsigned(c.Color), c.Share);
    s += item;
  }
  return s;
}

}  // namespace

TEST(PaletteExtractTest, FlatPicturesGiveTheirColorsAndExactShares) {
  const TColor teal = RGB(0x12, 0x80, 0x90), orange = RGB(0xF0, 0x80, 0x20), ink = RGB(0x10, 0x10, 0x30);
  struct Case {
    const char* Name;
    TPicture Picture;
    int Count;
    std::vector<TExtractedColor> Expected;
  };
  Case cases[] = {
      {"one color", TPicture(7, 5, teal), 8, {{teal, 1.0}}},
      {"halves 70/30, larger first", TPicture(10, 4, orange), 8, {{orange, 0.7}, {teal, 0.3}}},
      {"three colors, N larger", TPicture(10, 10, ink), 32, {{ink, 0.5}, {orange, 0.3}, {teal, 0.2}}},
      {"fewer asked than present", TPicture(10, 10, ink), 2, {}},
  };
  cases[1].Picture.Paint(7, 0, 3, 4, teal);
  cases[2].Picture.Paint(0, 0, 10, 3, orange);
  cases[2].Picture.Paint(0, 3, 10, 2, teal);
  cases[3].Picture.Paint(0, 0, 10, 4, RGB(250, 250, 250));
  cases[3].Picture.Paint(0, 4, 10, 1, RGB(245, 245, 250));
  for (const Case& c : cases) {
    const auto palette = ExtractPalette(c.Picture.Buffer(), c.Count);
    if (c.Expected.empty()) {  // two clusters out of a dark and two near-whites
      ASSERT_EQ(palette.size(), 2u) << c.Name << ": " << Text(palette);
      EXPECT_EQ(palette[0].Color, ink) << c.Name;
      EXPECT_DOUBLE_EQ(palette[0].Share, 0.5) << c.Name;
      EXPECT_DOUBLE_EQ(palette[1].Share, 0.5) << c.Name;
      continue;
    }
    ASSERT_EQ(palette.size(), c.Expected.size()) << c.Name << ": " << Text(palette);
    for (std::size_t i = 0; i < palette.size(); ++i) {
      EXPECT_EQ(palette[i].Color, c.Expected[i].Color) << c.Name << " #" << i << ": " << Text(palette);
      EXPECT_DOUBLE_EQ(palette[i].Share, c.Expected[i].Share) << c.Name << " #" << i;
    }
  }
}

TEST(PaletteExtractTest, TransparentPixelsAndTheOutsideOfTheRectangleDoNotCount) {
  const TColor red = RGB(200, 20, 30), blue = RGB(20, 40, 200), green = RGB(30, 180, 60);
  TPicture picture(20, 10, red);
  picture.Paint(0, 0, 5, 10, blue, 0);      // invisible blue: a quarter of the picture
  picture.Paint(15, 0, 5, 10, green, 128);  // half-transparent green counts whole
  const auto all = ExtractPalette(picture.Buffer(), 8);
  ASSERT_EQ(all.size(), 2u) << Text(all);
  EXPECT_EQ(all[0].Color, red);
  EXPECT_DOUBLE_EQ(all[0].Share, 10.0 / 15);
  EXPECT_EQ(all[1].Color, green);

  // A rectangle over the green strip and two columns of red, hanging off the edge.
  const auto part = ExtractPalette(picture.Buffer(), 8, TPixelRect{13, -3, 50, 50});
  ASSERT_EQ(part.size(), 2u) << Text(part);
  EXPECT_EQ(part[0].Color, green);
  EXPECT_DOUBLE_EQ(part[0].Share, 5.0 / 7);
  EXPECT_EQ(part[1].Color, red);

  EXPECT_TRUE(ExtractPalette(picture.Buffer(), 8, TPixelRect{0, 0, 5, 10}).empty());   // all transparent
  EXPECT_TRUE(ExtractPalette(picture.Buffer(), 8, TPixelRect{25, 0, 5, 10}).empty());  // outside
  EXPECT_TRUE(ExtractPalette(picture.Buffer(), 8, TPixelRect{3, 3, 0, 4}).empty());    // empty

  // Packed RGB rows with padding at their ends read the same.
  std::vector<std::uint8_t> rgb(3 * 16 + 5 * 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      const TColor c = x < 4 ? blue : green;
      std::uint8_t* p = &rgb[y * 16 + x * 3];
      p[0] = GetRValue(c), p[1] = GetGValue(c), p[2] = GetBValue(c);
    }
  const auto packed = ExtractPalette({rgb.data(), 5, 3, 16, 3}, 4);
  ASSERT_EQ(packed.size(), 2u) << Text(packed);
  EXPECT_EQ(packed[0].Color, blue);
  EXPECT_DOUBLE_EQ(packed[0].Share, 0.8);
}

// A noisy picture of many colors: the result is the same on every call, the shares
// add up, the count is as asked and the colors come out in falling share.
TEST(PaletteExtractTest, ManyColorsGiveTheSamePaletteEveryTimeInFallingShare) {
  TPicture picture(160, 120);
  std::uint32_t state = 99;
  for (std::size_t i = 0; i < picture.Bits.size(); i += 4) {
    state = state * 1664525u + 1013904223u;
    const int x = int(i / 4 % 160), y = int(i / 4 / 160);
    picture.Bits[i] = std::uint8_t(x + (state >> 28));
    picture.Bits[i + 1] = std::uint8_t(y * 2 + (state >> 26 & 7));
    picture.Bits[i + 2] = std::uint8_t(x < 80 ? 200 : 30);
  }
  for (const int n : {2, 8, 32}) {
    const auto first = ExtractPalette(picture.Buffer(), n), second = ExtractPalette(picture.Buffer(), n);
    ASSERT_EQ(Text(first), Text(second));
    EXPECT_EQ(first.size(), std::size_t(n));
    double sum = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
      sum += first[i].Share;
      if (i > 0) {
        EXPECT_GE(first[i - 1].Share, first[i].Share);
      }
      for (std::size_t j = 0; j < i; ++j) EXPECT_NE(first[i].Color, first[j].Color);
    }
    EXPECT_NEAR(sum, 1.0, 1e-12);
  }
  EXPECT_EQ(ExtractPalette(picture.Buffer(), 1).size(), 2u);    // clamped to the range
  EXPECT_EQ(ExtractPalette(picture.Buffer(), 99).size(), 32u);
}

// The clusters follow OKLab distance, not RGB distance: lime is nearer in RGB to a
// dark green than to yellow, but nearer to yellow in OKLab, so with two clusters it
// joins the yellow.
TEST(PaletteExtractTest, ClustersByOkLabDistance) {
  const TColor green = RGB(0, 128, 0), lime = RGB(0, 255, 0), yellow = RGB(255, 255, 0);
  // Checked on its own first, so a failure below points at the clustering.
  const auto lab = [](TColor c) { return SrgbToOkLab(ColorToSrgb(c)); };
  ASSERT_LT(DeltaEOK(lab(lime), lab(yellow)), 0.6 * DeltaEOK(lab(lime), lab(green)));
  TPicture picture(10, 10, green);
  picture.Paint(0, 0, 10, 4, yellow);
  picture.Paint(0, 4, 10, 1, lime);
  const auto palette = ExtractPalette(picture.Buffer(), 2);
  ASSERT_EQ(palette.size(), 2u) << Text(palette);
  EXPECT_EQ(palette[0].Color, green);
  EXPECT_DOUBLE_EQ(palette[0].Share, 0.5);
  EXPECT_DOUBLE_EQ(palette[1].Share, 0.5);  // yellow and lime together
}
