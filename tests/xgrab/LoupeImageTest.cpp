/*
 * Checks the magnifier picture pixel by pixel. DrawLoupe gets a square block of screen colors, a
 * zoom and a scale, and LoupeMeasures, called with the same zoom and scale, tells where each part
 * of the picture lies. The block is stored row by row, 15 by 15, with the picked pixel at index 7
 * * 15 + 7 = 112. The picture holds the squares with a text line below them, inside a black frame.
 */
#include "xgrab/LoupeImage.h"

#include <gtest/gtest.h>

#include "core/ColorNames.h"
#include "core/HTMLColors.h"
#include "core/LoupeLayout.h"

namespace {

constexpr TColor kFace = RGB(0xef, 0xef, 0xef);

// A block of screen pixels whose every pixel differs from its neighbours.
std::vector<TColor> Block() {
  // The column sets red and the row sets green, so swapped axes or a shift by one square show up:
  // column 3 of row 2 is RGB(48, 32, 200). The largest value, 14 * 16 = 224, still fits a byte.
  std::vector<TColor> px;
  for (int row = 0; row < kLoupeSpan; ++row)
    for (int col = 0; col < kLoupeSpan; ++col) px.push_back(RGB(col * 16, row * 16, 200));
  return px;
}

// Right and Bottom are exclusive, so a caller can pass the start of the next square or of the
// frame.
bool HasColor(const TLoupeImage& Image, int Left, int Top, int Right, int Bottom, TColor C) {
  for (int y = Top; y < Bottom; ++y)
    for (int x = Left; x < Right; ++x)
      if (Image.At(x, y) == C) return true;
  return false;
}

TEST(LoupeImageTest, SizesFollowTheZoomAndTheScale) {
  // At 8x and scale 1 the squares take 15 * 8 = 120 pixels and the frame one on each side, which
  // gives 122. At scale 1.5 a square is 12 pixels and the frame 2, so the width is 180 + 4 = 184.
  struct TCase {
    int Zoom;
    double Scale;
    int Width, Height, Cell;
  };
  // As wide as the squares and a one-point frame; from 4x on the text line is wider.
  const TCase cases[] = {{8, 1, 122, 144, 8},   {16, 1, 242, 264, 16}, {24, 1, 362, 384, 24},
                         {4, 1, 92, 84, 4},     {8, 2, 244, 288, 16},  {24, 2, 724, 768, 48},
                         {8, 1.5, 184, 217, 12}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Zoom) + "x at " + std::to_string(c.Scale));
    const TLoupeImage image = DrawLoupe(Block(), c.Zoom, c.Scale);
    EXPECT_EQ(image.Width, c.Width);
    EXPECT_EQ(image.Height, c.Height);
    EXPECT_EQ(LoupeMeasures(c.Zoom, c.Scale).Cell, c.Cell);
    EXPECT_EQ(image.Pixels.size(), static_cast<std::size_t>(c.Width) * c.Height);
  }
}

TEST(LoupeImageTest, SquaresShowTheScreenPixelsWithAGridBetween) {
  const std::vector<TColor> px = Block();
  for (double scale : {1.0, 2.0}) {
    const TLoupeMeasures m = LoupeMeasures(8, scale);
    const TLoupeImage image = DrawLoupe(px, 8, scale);
    // Steps of 3 and 4 never land on the centre square, which has a ring around it.
    for (int row = 0; row < kLoupeSpan; row += 3)
      for (int col = 0; col < kLoupeSpan; col += 4) {
        const int x = m.GridLeft + col * m.Cell, y = m.GridTop + row * m.Cell;
        EXPECT_EQ(image.At(x + m.Cell / 2, y + m.Cell / 2), px[row * kLoupeSpan + col]) << col << "," << row;
        // The square's last line is its own; its first (but the first square's) is the
        // grid's: the pixel's color under a half-covering gray.
        EXPECT_EQ(image.At(x + m.Cell - 1, y + m.Cell - 1), px[row * kLoupeSpan + col]);
        if (col > 0 && row != kLoupeSpan / 2 && row != kLoupeSpan / 2 + 1) {
          // Gray 128 is laid over the pixel with weight 110 of 255, which leaves 145 for the
          // pixel; adding 127 rounds to the nearest value. In column 4 the red is 64, so (14080 +
          // 9280 + 127) / 255 gives 92.
          const TColor grid = image.At(x, y + m.Cell / 2), under = px[row * kLoupeSpan + col];
          EXPECT_EQ(GetRValue(grid), (128 * 110 + GetRValue(under) * 145 + 127) / 255);
        }
      }
  }
  // No grid below 8x.
  const TLoupeMeasures m = LoupeMeasures(4, 1);
  const TLoupeImage small = DrawLoupe(px, 4, 1);
  // This is the first pixel column of the second square, where a grid line would be; the color
  // must come through unmixed.
  EXPECT_EQ(small.At(m.GridLeft + 4, m.GridTop + 1), px[1]);
}

TEST(LoupeImageTest, TheCentreIsRingedInWhatStandsOutAgainstIt) {
  struct TCase {
    TColor Centre;
    TColor Ring;
  };
  // Grays 117 and 118 sit on either side of the point where the ring turns from white to black.
  const TCase cases[] = {{RGB(255, 255, 0), RGB(0, 0, 0)},     {RGB(0, 0, 128), RGB(255, 255, 255)},
                         {RGB(117, 117, 117), RGB(255, 255, 255)}, {RGB(118, 118, 118), RGB(0, 0, 0)}};
  for (int zoom : {4, 8, 24})
    for (const TCase& c : cases) {
      std::vector<TColor> px(kLoupeSpan * kLoupeSpan, RGB(0, 160, 0));
      px[(kLoupeSpan / 2) * kLoupeSpan + kLoupeSpan / 2] = c.Centre;
      const TLoupeMeasures m = LoupeMeasures(zoom, 1);
      const TLoupeImage image = DrawLoupe(px, zoom, 1);
      const int x = m.GridLeft + 7 * m.Cell, y = m.GridTop + 7 * m.Cell;
      const int ring = zoom >= 8 ? 2 : 1;
      SCOPED_TRACE(std::to_string(zoom) + "x, centre " + ColorToString(c.Centre));
      // The ring lies outside the centre square. At 4x a square has rows 0 to 3, so y + 3 is still
      // beside it.
      EXPECT_EQ(image.At(x - 1, y + 3), c.Ring);
      EXPECT_EQ(image.At(x - ring, y + 3), c.Ring);
      EXPECT_EQ(image.At(x + m.Cell + ring - 1, y - ring), c.Ring);
      // The green neighbours match neither ring color, so this shows that the ring ends after its
      // width.
      EXPECT_NE(image.At(x - ring - 1, y + 3), c.Ring);
      EXPECT_EQ(image.At(x + 1, y + 1), c.Centre);
      EXPECT_EQ(image.At(x + m.Cell - 1, y + m.Cell - 1), c.Centre);
    }
}

TEST(LoupeImageTest, OffScreenSquaresAreHatchedAndTheTextSaysSo) {
  std::vector<TColor> px(kLoupeSpan * kLoupeSpan, CLR_INVALID);
  // Only the top left square is on the screen. The centre is CLR_INVALID as well, which is why the
  // text is a dash and not a hex value.
  px[0] = RGB(10, 20, 30);
  const TLoupeMeasures m = LoupeMeasures(16, 1);
  const TLoupeImage image = DrawLoupe(px, 16, 1);
  EXPECT_EQ(image.At(m.GridLeft + 8, m.GridTop + 8), RGB(10, 20, 30));
  const int x = m.GridLeft + 3 * m.Cell, y = m.GridTop + 3 * m.Cell;
  // Starting at x + 1 and y + 1 steps over the grid lines, so both grays must come from the
  // hatching itself.
  EXPECT_TRUE(HasColor(image, x + 1, y + 1, x + m.Cell, y + m.Cell, RGB(96, 96, 96)));
  EXPECT_TRUE(HasColor(image, x + 1, y + 1, x + m.Cell, y + m.Cell, RGB(160, 160, 160)));
  // "-" is one short bar: no text dots outside the middle of the text line.
  const int textTop = m.GridTop + kLoupeSpan * m.Cell;
  // With a width of 242 the bar must have ink within columns 119 to 122, and columns up to 112
  // must have none.
  EXPECT_TRUE(HasColor(image, image.Width / 2 - 2, textTop, image.Width / 2 + 2, image.Height - m.Frame, RGB(0, 0, 0)));
  EXPECT_FALSE(HasColor(image, m.Frame, textTop, image.Width / 2 - 8, image.Height - m.Frame, RGB(0, 0, 0)));
}

TEST(LoupeImageTest, TheCentresHexIsWrittenBelowAndTheFrameIsClosed) {
  std::vector<TColor> px(kLoupeSpan * kLoupeSpan, RGB(0x1e, 0x90, 0xff));
  const TLoupeMeasures m = LoupeMeasures(8, 1);
  const TLoupeImage image = DrawLoupe(px, 8, 1);
  const int textTop = m.GridTop + kLoupeSpan * m.Cell;
  // Seven glyphs of 5 dots with 1-dot gaps, 2 pixels a dot, centred: ink from the
  // first dot column to the last.
  const int textWidth = (7 * 6 - 1) * m.Dot, left = (image.Width - textWidth) / 2;
  // Both start out of range, so a text line without ink fails both checks.
  int inkLeft = image.Width, inkRight = -1;
  for (int y = textTop; y < image.Height - m.Frame; ++y)
    for (int x = m.Frame; x < image.Width - m.Frame; ++x)
      if (image.At(x, y) == RGB(0, 0, 0)) inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
  EXPECT_EQ(inkLeft, left);                   // "#" starts at its first dot column
  EXPECT_EQ(inkRight, left + textWidth - 1);  // "F" ends at its last
  for (int x = 0; x < image.Width; ++x) {
    EXPECT_EQ(image.At(x, 0), RGB(0, 0, 0));
    EXPECT_EQ(image.At(x, image.Height - 1), RGB(0, 0, 0));
  }
  for (int y = 0; y < image.Height; ++y) {
    EXPECT_EQ(image.At(0, y), RGB(0, 0, 0));
    EXPECT_EQ(image.At(image.Width - 1, y), RGB(0, 0, 0));
  }
  EXPECT_EQ(image.At(m.Frame, textTop + 1), kFace);
}

}  // namespace
