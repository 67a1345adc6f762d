// The overlay's hint text and the eyedropper cursor.
#include <gtest/gtest.h>

#include "grab/PickerCursor.h"
#include "grab/ScreenWin.h"

namespace {

// Checks the hint text that is shown over the screen during a grab, the hint request of the
// overlay form, and the cursor picture. The text cases call the formatting function directly; the
// form's test then sends a color through the form's default format and its hint handler. The
// cursor is checked pixel by pixel against the hot spot.
TEST(ScreenHintText, ReplacesItsFourPlaceholdersWithoutCase) {
  struct Row {
    const char* format;
    TColor color;
    const char* expected;
  };
  const Row rows[] = {
      {"RGB(%r, %g, %b)\rHex: %h", RGB(255, 128, 0), "RGB(255, 128, 0)\rHex: FF8000"},
      {"%R and %r", RGB(9, 0, 0), "9 and 9"},
      {"%G%B%H", RGB(1, 2, 3), "23010203"},
      // Not the general placeholder language: %hex is %h followed by "ex".
      {"%hex", RGB(0x0C, 0x0B, 0x0A), "0C0B0Aex"},
      {"no placeholders", RGB(1, 2, 3), "no placeholders"},
      {"%r%g%b", clNone, "255255255"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(ScreenHintText(QString::fromLatin1(r.format), r.color), QString::fromLatin1(r.expected)) << r.format;
}

TEST(ScreenHintText, TheOverlayHintHasItsTimeoutsAndIsRefusedWhenOff) {
  TScreenForm f;
  EXPECT_EQ(f.HintFormat, QStringLiteral("RGB(%r, %g, %b)\rHex: %h"));
  EXPECT_EQ(f.SelColor, clNone);
  f.SelColor = RGB(255, 128, 0);
  THintInfo info;
  // Hints are off on a new form, so the same request must fail first and succeed once they are on.
  EXPECT_FALSE(f.CMHintShow(info));
  f.SetShowHint(true);
  ASSERT_TRUE(f.CMHintShow(info));
  EXPECT_EQ(info.HintStr, QStringLiteral("RGB(255, 128, 0)\rHex: FF8000"));
  EXPECT_EQ(info.ReshowTimeout, 1);
  EXPECT_EQ(info.HideTimeout, 5000);
}

TEST(PickerCursor, IsATwoColorDropperWithItsHotSpotOnTheTip) {
  const QCursor c = PickerCursor();
  EXPECT_EQ(c.hotSpot(), QPoint(8, 23));
  const QImage img = PickerCursorImage();
  ASSERT_EQ(img.size(), QSize(32, 32));
  EXPECT_EQ(img.pixel(8, 23), qRgb(0, 0, 0)) << "the tip is drawn, opaque, on the hot spot";
  int black = 0, white = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QRgb p = img.pixel(x, y);
      // Transparent pixels are skipped, so the color and position rules apply to the drawn shape
      // alone.
      if (qAlpha(p) == 0) continue;
      ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << x << "," << y;
      (p == qRgb(0, 0, 0) ? black : white)++;
      // The dropper runs from the tip up and to the right.
      EXPECT_TRUE(x >= 6 && y <= 25) << x << "," << y;
    }
  // Loose lower limits: they prove that both colors are really used without fixing the exact
  // drawing.
  EXPECT_GT(black, 20);
  EXPECT_GT(white, 5);
  EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
}

}  // namespace
