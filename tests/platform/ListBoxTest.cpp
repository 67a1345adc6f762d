/*
 * Drives a TCustomListBox through calls, synthetic keys and clicks, and checks the index it then
 * reports. The first two tests share a layout of 20-pixel rows and numbered items; clicks go to
 * the viewport, where the height of the point decides the row. The third turns on whole-row
 * heights and resizes the list, expecting it to snap to full rows plus the frame.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/ListBox.h"

namespace {

QStringList Numbered(int n) {
  QStringList l;
  for (int i = 0; i < n; ++i) l << QString::number(i);
  return l;
}

}  // namespace

TEST(ListBox, SelectionScrollsIntoViewAndFollowsKeys) {
  TCustomListBox list;
  list.SetItemHeight(20);
  list.resize(100, 104);
  list.SetItems(Numbered(50));
  const int rows = list.VisibleRows();
  ASSERT_GT(rows, 1);
  EXPECT_EQ(list.ItemIndex(), -1);

  // The selected last item becomes the bottom row, so five visible rows would put item 45 on top.
  list.SetItemIndex(49);
  EXPECT_EQ(list.TopIndex(), 50 - rows);
  list.SetItemIndex(50);  // outside: nothing selected
  EXPECT_EQ(list.ItemIndex(), -1);

  // Steps build on each other: the selection one key leaves is where the next starts. Both ends
  // stop instead of wrapping.
  struct Step {
    int key;
    int want;
  } steps[] = {{Qt::Key_Home, 0}, {Qt::Key_Up, 0},        {Qt::Key_Down, 1}, {Qt::Key_PageDown, 1 + rows},
               {Qt::Key_End, 49}, {Qt::Key_Down, 49},     {Qt::Key_PageUp, 49 - rows}};
  for (const Step& s : steps) {
    QTest::keyClick(&list, static_cast<Qt::Key>(s.key));
    EXPECT_EQ(list.ItemIndex(), s.want) << s.key;
  }
  EXPECT_LE(list.TopIndex(), list.ItemIndex());
  EXPECT_GT(list.TopIndex() + rows, list.ItemIndex());

  // Fewer items: a selection past the end is dropped.
  list.SetItems(Numbered(3));
  EXPECT_EQ(list.ItemIndex(), -1);
}

TEST(ListBox, MouseSelectsExistingRowsAndDoubleClickNotifies) {
  TCustomListBox list;
  list.SetItemHeight(20);
  list.resize(100, 104);
  list.SetItems(Numbered(3));
  int dbl = 0;
  list.OnDblClick = [&](QObject*) { ++dbl; };
  QWidget* vp = list.viewport();
  // In 20-pixel rows y 45 is row 2, the last of three; y 90 would be row 4, which has no item.
  QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(10, 45));
  EXPECT_EQ(list.ItemIndex(), 2);
  QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(10, 90));  // below the last row
  EXPECT_EQ(list.ItemIndex(), 2);
  QTest::mouseClick(vp, Qt::RightButton, {}, QPoint(10, 5));
  EXPECT_EQ(list.ItemIndex(), 2);
  QTest::mouseDClick(vp, Qt::LeftButton, {}, QPoint(10, 25));
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(dbl, 1);
  EXPECT_EQ(list.ItemAtPos(TPoint{10, 90}), -1);
  EXPECT_EQ(list.ItemAtPos(TPoint{10, 0}), 0);
}

TEST(ListBox, IntegralHeightShowsOnlyWholeRows) {
  QWidget host;
  TCustomListBox& list = *new TCustomListBox(&host);
  list.SetItemHeight(48);
  list.resize(241, 244);
  host.show();
  const int frame = 2 * list.frameWidth();
  list.SetIntegralHeight(true);
  // 47 spare pixels do not make a fourth row, and 10 pixels still leave one.
  struct Case {
    int asked, rows;
  } cases[] = {{244, (244 - frame) / 48}, {48 * 3 + frame, 3}, {48 * 3 + frame + 47, 3}, {10, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    list.resize(241, c.asked);
    EXPECT_EQ(list.height(), c.rows * 48 + frame);
    QApplication::processEvents();
    EXPECT_EQ(list.viewport()->height() % 48, 0);
  }
  list.SetItemHeight(30);  // a new row height snaps again
  EXPECT_EQ((list.height() - frame) % 30, 0);
}
