/*
 * Drives a scrolling row of color swatches with clicks, keys, a wheel turn and menu requests, and
 * checks which swatch each one reaches. SwatchRect supplies the positions for the clicks and the
 * mouse menu requests, so those tests rest on the geometry test. The first index in view and the
 * focused index move separately, and -1 stands for a point on no swatch.
 */
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QTest>
#include <vector>

#include "support/WidgetTestUtils.h"
#include "swatches/HistoryStrip.h"

using testutil::Grab;
using testutil::PixelAt;

namespace {

struct HistoryStripFixture : ::testing::Test {
  THistoryStrip strip;
  std::vector<int> picked;
  void SetUp() override {
    // Ten swatches need nine gaps, so one gap is taken off; the 5 spare pixels are too few for an
    // eleventh.
    strip.resize(10 * (20 + THistoryStrip::kGap) - THistoryStrip::kGap + 5, 20);  // ten whole swatches
    std::vector<TColor> colors;
    for (int i = 0; i < 25; ++i) colors.push_back(RGB(i * 10, 255 - i * 10, 0));
    strip.SetColors(colors);
    strip.OnPick = [this](QObject*, int Index) { picked.push_back(Index); };
  }
};

}  // namespace

TEST_F(HistoryStripFixture, SwatchRectAndIndexAtAreEachOthersInverse) {
  EXPECT_EQ(strip.VisibleCount(), 10);
  for (int first : {0, 7, 15}) {
    strip.SetFirstIndex(first);
    for (int i = 0; i < 25; ++i) {
      // A swatch scrolled out of view has an empty rectangle. Right and Bottom are exclusive, so
      // Right - 1 still hits the swatch and Right does not.
      const TRect r = strip.SwatchRect(i);
      const bool shown = i >= strip.FirstIndex() && i < strip.FirstIndex() + 10;
      ASSERT_EQ(r.Width() > 0, shown) << first << " " << i;
      if (!shown) continue;
      EXPECT_EQ(strip.IndexAt(r.Left, r.Top), i);
      EXPECT_EQ(strip.IndexAt(r.Right - 1, r.Bottom - 1), i);
      EXPECT_EQ(strip.IndexAt(r.Right, r.Top), -1);  // the gap
    }
  }
  strip.SetFirstIndex(99);
  EXPECT_EQ(strip.FirstIndex(), 15);  // the last ten stay in view
}

TEST_F(HistoryStripFixture, NewestAtTheLeftInItsOwnColor) {
  const QImage shot = Grab(strip);
  EXPECT_EQ(PixelAt(shot, 10, 10), 0x00FF00u);       // the first color, RGB(0, 255, 0)
  // 10 pixels into the second swatch, taking 23 as swatch plus gap; i = 1 gives RGB(10, 245, 0),
  // which is 0x0AF500.
  EXPECT_EQ(PixelAt(shot, 23 + 10, 10), 0x0AF500u);  // the second
}

TEST_F(HistoryStripFixture, ClickKeysAndWheelPickAndScroll) {
  const TRect r = strip.SwatchRect(2);
  QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(r.Left + 3, r.Top + 3));
  QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(strip.SwatchRect(0).Right + 1, 5));  // gap
  EXPECT_EQ(picked, std::vector<int>{2});
  // Keys move from the clicked swatch; Enter picks; moving past the right edge scrolls.
  strip.setFocus();
  QTest::keyClick(&strip, Qt::Key_Right);
  QTest::keyClick(&strip, Qt::Key_Return);
  EXPECT_EQ(picked, (std::vector<int>{2, 3}));
  QTest::keyClick(&strip, Qt::Key_End);
  EXPECT_EQ(strip.FocusIndex(), 24);
  // Swatch 24 comes to the right edge of the ten in view: 24 - 10 + 1 = 15.
  EXPECT_EQ(strip.FirstIndex(), 15);
  QTest::keyClick(&strip, Qt::Key_Home);
  EXPECT_EQ(strip.FirstIndex(), 0);
  // A wheel notch is 120 units; the negative y turns it down, which moves the row three swatches
  // on.
  QWheelEvent down(QPointF(5, 5), strip.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&strip, &down);
  EXPECT_EQ(strip.FirstIndex(), 3);
}

TEST_F(HistoryStripFixture, MenuIsAskedForTheSwatchUnderThePointerOrTheFocusedOne) {
  std::vector<int> asked;
  strip.OnMenu = [&](QObject*, int Index, QPoint) { asked.push_back(Index); };
  const TRect r = strip.SwatchRect(4);
  QContextMenuEvent mouse(QContextMenuEvent::Mouse, QPoint(r.Left + 2, 2), QPoint(r.Left + 2, 2));
  QApplication::sendEvent(&strip, &mouse);
  // A gap still raises the event, with -1, so a handler must accept that index.
  QContextMenuEvent gap(QContextMenuEvent::Mouse, QPoint(r.Right + 1, 2), QPoint(r.Right + 1, 2));
  QApplication::sendEvent(&strip, &gap);
  strip.setFocus();
  // The mouse request on swatch 4 left the focus alone: Right lands on 0, not 5.
  QTest::keyClick(&strip, Qt::Key_Right);
  QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
  QApplication::sendEvent(&strip, &keyboard);
  EXPECT_EQ(asked, (std::vector<int>{4, -1, 0}));
}

TEST(HistoryStrip, HintIsHexAndName) {
  EXPECT_EQ(HistorySwatchHint(RGB(30, 144, 255)), "#1e90ff\nDodger Blue");
}
