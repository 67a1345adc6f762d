/*
 * Checks the color mixing function and the swatch widget that paints with such mixes, partly
 * through setters and change callbacks, partly by reading single pixels of the painted widget.
 * Color, opacity and style are set first and Grab comes after, so the image shows the final state.
 * Some expected pixels are computed with Blend itself, so those tests rest on the Blend examples.
 * TColor literals hold blue in the high byte and red in the low one, while pixels are red first:
 * 0x0080FF is seen as 0xFF8000.
 */
#include <gtest/gtest.h>

#include "platform/SysColors.h"
#include "support/WidgetTestUtils.h"
#include "swatches/mbColorPreview.h"

using testutil::Grab;
using testutil::PixelAt;

namespace {

// A TColor as the 0x00RRGGBB pixel the screen shows.
std::uint32_t Px(TColor c) { return ColorToQRgb(c) & 0x00FFFFFFu; }

// GoogleTest builds a new fixture for each test, so no swatch state carries over. At 90 by 90 the
// outline sits on 0 and 89, and the default 6-pixel blocks make 15 squares a side.
struct PreviewFixture : ::testing::Test {
  TmbColorPreview preview;
  void SetUp() override { preview.resize(90, 90); }
};

}  // namespace

// p is the weight of a and the rest goes to b. Halves round up: 255 and 192 at 50 give 223.5,
// stored as 0xE0.
TEST(Blend, Examples) {
  struct Case {
    TColor a, b;
    int p;
    TColor expected;
  } cases[] = {
      {clWhite, clBlack, 75, 0xBFBFBF},
      {0x0000FF, 0xC0C0C0, 50, 0x6060E0},
      {0xFF0000, clWhite, 50, 0xFF8080},
      {0xFF0000, clSilver, 50, 0xE06060},
      {clWhite, clBlack, 150, 0x262626},  // from 100 on the weight is per mille: 15 %
      {clWhite, clBlack, 0, clBlack},
      {0x123456, clBlack, 1000, 0x123456},
      {clNone, clBlack, 99, 0xFCFCFC},  // markers blend by their low bytes
  };
  for (const auto& c : cases) EXPECT_EQ(Blend(c.a, c.b, c.p), c.expected) << c.p;
  // System colors are resolved before blending.
  EXPECT_EQ(Blend(clBtnShadow, clBtnShadow, 50), ColorToRGB(clBtnShadow));
}

TEST_F(PreviewFixture, SettersStoreOnlyRealChangesAndNotifyOnce) {
  int colorEvents = 0, opacityEvents = 0;
  preview.OnColorChange = [&](QObject*) { ++colorEvents; };
  preview.OnOpacityChange = [&](QObject*) { ++opacityEvents; };
  preview.SetColor(0x123456);
  preview.SetColor(0x123456);
  preview.SetOpacity(40);
  preview.SetOpacity(40);
  EXPECT_EQ(colorEvents, 1);
  EXPECT_EQ(opacityEvents, 1);
  // White was the starting color, but the comparison is with the current one, so going back to it
  // counts as a change.
  preview.SetColor(clWhite);
  EXPECT_EQ(colorEvents, 2);

  // Zero and negative sizes are ignored, so the default 6 stays.
  preview.SetBlockSize(0);
  preview.SetBlockSize(-3);
  EXPECT_EQ(preview.BlockSize(), 6);
  preview.SetBlockSize(8);
  EXPECT_EQ(preview.BlockSize(), 8);
}

TEST_F(PreviewFixture, AValueIsKeptUntilAnotherColorReplacesIt) {
  int colorEvents = 0;
  preview.OnColorChange = [&](QObject*) { ++colorEvents; };
  TColorValue p3;
  ASSERT_TRUE(MakeColorValue(TValueSpace::DisplayP3, 0.2, 0.9, 0.3, p3));
  preview.SetColorValue(p3);
  preview.SetColorValue(p3);
  EXPECT_EQ(colorEvents, 1);
  EXPECT_EQ(preview.Color(), p3.Color);
  EXPECT_EQ(preview.Value().Space, TValueSpace::DisplayP3);
  // A page that shows the sRGB color gives it back unchanged: the value stays.
  preview.SetColor(p3.Color);
  EXPECT_EQ(preview.Value().Space, TValueSpace::DisplayP3);
  // Another color is that color.
  preview.SetColor(0x123456);
  EXPECT_EQ(colorEvents, 2);
  EXPECT_TRUE(IsPlainColorValue(preview.Value()));
  EXPECT_EQ(preview.Value().Color, 0x123456);
}

TEST_F(PreviewFixture, DefaultsOfANewSwatch) {
  TmbColorPreview fresh;
  EXPECT_EQ(fresh.width(), 68);
  EXPECT_EQ(fresh.height(), 32);
  EXPECT_EQ(fresh.Color(), clWhite);
  EXPECT_EQ(fresh.Opacity(), 100);
  EXPECT_FALSE(fresh.SwatchStyle());
  EXPECT_FALSE(fresh.TabStop());
}

// A plain swatch: the outline in the shadow color, the color inside.
TEST_F(PreviewFixture, OpaqueWithoutSwatchStyleIsAPlainPatch) {
  preview.SetColor(0x0080FF);
  const QImage img = Grab(preview);
  EXPECT_EQ(PixelAt(img, 0, 0), Px(clBtnShadow));
  EXPECT_EQ(PixelAt(img, 89, 89), Px(clBtnShadow));
  EXPECT_EQ(PixelAt(img, 1, 1), 0xFF8000u);
  EXPECT_EQ(PixelAt(img, 45, 45), 0xFF8000u);
  EXPECT_EQ(PixelAt(img, 88, 88), 0xFF8000u);
}

TEST_F(PreviewFixture, OpaqueSwatchStyleShowsBevelRings) {
  preview.SetSwatchStyle(true);
  preview.SetColor(0x0080FF);
  const QImage img = Grab(preview);
  // From the edge inward: outline, window-colored ring, two darkened rings, then the color from 4
  // on. The right side mirrors this, so 89 - 3 = 86 is the 87 % ring again.
  EXPECT_EQ(PixelAt(img, 0, 0), Px(clBtnShadow));
  EXPECT_EQ(PixelAt(img, 1, 45), Px(clWindow));
  EXPECT_EQ(PixelAt(img, 2, 45), Px(Blend(0x0080FF, clBlack, 75)));
  EXPECT_EQ(PixelAt(img, 3, 45), Px(Blend(0x0080FF, clBlack, 87)));
  EXPECT_EQ(PixelAt(img, 4, 45), 0xFF8000u);
  EXPECT_EQ(PixelAt(img, 45, 45), 0xFF8000u);
  EXPECT_EQ(PixelAt(img, 85, 45), 0xFF8000u);
  EXPECT_EQ(PixelAt(img, 86, 45), Px(Blend(0x0080FF, clBlack, 87)));
}

// The checkerboard: square (c, r) at c*S, r*S takes the tile color when r + c is odd.
TEST_F(PreviewFixture, TranslucentCasesShowTheCheckerboard) {
  struct Case {
    const char* name;
    TColor color;
    int opacity;
    std::uint32_t back, tile;
  } cases[] = {
      {"opacity 0", 0x0000FF, 0, 0xFFFFFF, 0xC0C0C0},
      {"no color", clNone, 100, 0xFFFFFF, 0xC0C0C0},
      {"no color translucent", clNone, 30, 0xFFFFFF, 0xC0C0C0},
      {"half blue", 0xFF0000, 50, 0x8080FF, 0x6060E0},
      {"per mille above 100", clBlack, 150, 0xD9D9D9, 0xA3A3A3},
  };
  // Both properties are set in each round, so no case depends on the one before it. At 150 black
  // weighs 15 %, so white becomes 255 * 0.85 = 217, or 0xD9.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    preview.SetColor(c.color);
    preview.SetOpacity(c.opacity);
    const QImage img = Grab(preview);
    EXPECT_EQ(PixelAt(img, 0, 0), Px(clBtnShadow));
    EXPECT_EQ(PixelAt(img, 1, 1), c.back);    // square (0, 0)
    EXPECT_EQ(PixelAt(img, 7, 2), c.tile);    // square (1, 0)
    EXPECT_EQ(PixelAt(img, 2, 7), c.tile);    // square (0, 1)
    EXPECT_EQ(PixelAt(img, 8, 8), c.back);    // square (1, 1)
    EXPECT_EQ(PixelAt(img, 88, 85), c.back);  // square (14, 14): even
    EXPECT_EQ(PixelAt(img, 88, 82), c.tile);  // square (14, 13): odd
  }
}

TEST_F(PreviewFixture, TranslucentSwatchStyleClipsTheBoardInsideTheRings) {
  preview.SetSwatchStyle(true);
  preview.SetColor(0xFF0000);
  preview.SetOpacity(50);
  const QImage img = Grab(preview);
  const TColor back = Blend(0xFF0000, clWhite, 50);
  // With translucency this ring takes the color blended over white, where the opaque style has
  // clWindow.
  EXPECT_EQ(PixelAt(img, 1, 8), Px(back));
  EXPECT_EQ(PixelAt(img, 2, 8), Px(Blend(back, clBlack, 75)));
  EXPECT_EQ(PixelAt(img, 3, 8), Px(Blend(back, clBlack, 87)));
  EXPECT_EQ(PixelAt(img, 4, 8), Px(back));   // inset 4: V, not a tile
  // Squares are counted from the widget's corner, not from the clip: x = 5 is still column 0, so a
  // single pixel column of it shows.
  EXPECT_EQ(PixelAt(img, 5, 8), 0x6060E0u);  // square (0, 1) inside the clip
  EXPECT_EQ(PixelAt(img, 7, 5), 0x6060E0u);  // square (1, 0)
}
