/*
 * Checks the ink arithmetic by itself, then the same arithmetic driven through the mixer page's
 * bars and buttons. Inks run from 0 to 255, and a color channel is 255 less its ink less black,
 * stopping at 0. The page keeps its own mix apart from the current color, and the tests watch both
 * swatches to see which one an action changes.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "app/CMYKMixerPage.h"
#include "swatches/mbColorPreview.h"

namespace {

// The swatch comes before the page because the page is constructed from it and members are built
// in order of declaration.
struct MixerFixture : ::testing::Test {
  TmbColorPreview preview;
  TCMYKMixerPage page{preview};
  void ExpectInks(int c, int m, int y, int k) {
    const TCMYKInks i = page.Inks();
    EXPECT_EQ(i.C, c);
    EXPECT_EQ(i.M, m);
    EXPECT_EQ(i.Y, y);
    EXPECT_EQ(i.K, k);
  }
};

}  // namespace

TEST(CMYKMixer, MixSplitAndCorrection) {
  struct MixCase {
    TCMYKInks inks;
    TColor color;
  } mixes[] = {
      {{0, 0, 0, 0}, clWhite},
      {{0, 100, 200, 55}, RGB(200, 100, 0)},
      {{100, 0, 0, 200}, RGB(0, 55, 55)},  // C + K passes 255: red stops at 0
      {{255, 255, 255, 255}, clBlack},
  };
  for (const MixCase& c : mixes) EXPECT_EQ(MixInks(c.inks), c.color);

  struct SplitCase {
    TColor color;
    int c, m, y, k;
  } splits[] = {
      {RGB(200, 100, 0), 0, 100, 200, 55},
      {clWhite, 0, 0, 0, 0},
      {clBlack, 0, 0, 0, 255},
      {clNone, 0, 0, 0, 0},  // the stored bytes, white
  };
  // The expected black is 255 less the brightest channel. For RGB(200, 100, 0) that is 55, leaving
  // 0, 100 and 200 for the other inks.
  for (const SplitCase& s : splits) {
    const TCMYKInks i = SplitColor(s.color);
    EXPECT_EQ(i.C, s.c);
    EXPECT_EQ(i.M, s.m);
    EXPECT_EQ(i.Y, s.y);
    EXPECT_EQ(i.K, s.k);
    // The color is rebuilt from its three channels because clNone is compared here by those bytes
    // alone.
    EXPECT_EQ(MixInks(i), RGB(GetRValue(s.color), GetGValue(s.color), GetBValue(s.color)));
  }

  struct CorrectCase {
    TCMYKInks in, out;
  } corrections[] = {
      {{100, 100, 100, 200}, {45, 45, 45, 255}},
      {{100, 100, 100, 0}, {0, 0, 0, 100}},
      {{30, 80, 50, 10}, {0, 50, 20, 40}},
  };
  // The part common to C, M and Y moves into K, as far as K has room. {30, 80, 50, 10} moves 30;
  // with K at 200 just 55 fits, so 100 drops to 45.
  for (const CorrectCase& c : corrections) {
    const TCMYKInks r = CorrectGray(c.in);
    EXPECT_EQ(r.C, c.out.C);
    EXPECT_EQ(r.M, c.out.M);
    EXPECT_EQ(r.Y, c.out.Y);
    EXPECT_EQ(r.K, c.out.K);
  }
}

TEST_F(MixerFixture, BarsUpdateTheMixerAndLabelsButNotTheCurrentColor) {
  preview.SetColor(clRed);
  EXPECT_EQ(page.CMYKPreview->Color(), clWhite);
  EXPECT_EQ(page.lblC->text(), "Cyan: 0");
  page.scrM->setValue(100);
  page.scrK->setValue(55);
  // Red and blue are 255 - 55 = 200, and green is 255 - 100 - 55 = 100.
  EXPECT_EQ(page.CMYKPreview->Color(), RGB(200, 100, 200));
  EXPECT_EQ(page.lblM->text(), "Magenta: 100");
  EXPECT_EQ(page.lblK->text(), "Black: 55");
  EXPECT_EQ(page.lblC->text(), "Cyan: 0");
  EXPECT_EQ(page.lblY->text(), "Yellow: 0");
  EXPECT_EQ(preview.Color(), clRed);
}

TEST_F(MixerFixture, ButtonsMoveColorsBetweenMixerAndCurrentColor) {
  preview.SetColor(RGB(200, 100, 0));
  QTest::mouseClick(page.Button4, Qt::LeftButton);  // "<---"
  ExpectInks(0, 100, 200, 55);
  EXPECT_EQ(page.CMYKPreview->Color(), RGB(200, 100, 0));
  EXPECT_EQ(page.lblY->text(), "Yellow: 200");

  page.scrC->setValue(100);
  page.scrM->setValue(100);
  page.scrY->setValue(100);
  page.scrK->setValue(200);
  const TColor before = page.CMYKPreview->Color();
  QTest::mouseClick(page.btnCorrect, Qt::LeftButton);
  ExpectInks(45, 45, 45, 255);
  EXPECT_EQ(page.CMYKPreview->Color(), before);  // both mixes are black

  page.scrK->setValue(0);
  QTest::mouseClick(page.Button5, Qt::LeftButton);  // "--->"
  // The correction left 45 in each colored ink, so with black at 0 each channel is 255 - 45 = 210.
  EXPECT_EQ(preview.Color(), RGB(210, 210, 210));

  page.scrK->setValue(10);
  page.CMYKPreview->resize(90, 90);
  QTest::mouseClick(page.CMYKPreview, Qt::RightButton, {}, QPoint(40, 40));  // any button picks
  EXPECT_EQ(preview.Color(), RGB(200, 200, 200));
}
