/*
 * Pins the geometry, colours and keyboard numbering of a picker with a honeycomb of 127 cells, a
 * row of 17 grays and an intensity slider. The radius and CalcLayout settle the rectangles, and
 * BuildCells then makes the cells, whose colours depend on the intensity. Cell positions are
 * offsets from the origin of their area, so hit tests add that origin. Cell indices, navigation
 * numbers and the results of FindColor are three different numberings and must not be mixed.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Color.h"
#include "core/HexaLayout.h"

namespace {

// The layout of the main window's 300 x 270 picker.
THexaLayout Layout120(float Intensity = 1.0f) {
  THexaLayout l;
  l.SetHoneyRadius(120);
  l.CalcLayout(true, 12);
  l.SetIntensityLevel(Intensity);
  // Comes last because the cells use the size and the intensity set above.
  l.BuildCells();
  return l;
}

}  // namespace

TEST(HexaLayout, RectanglesFollowTheRadius) {
  const THexaLayout l = Layout120();
  EXPECT_EQ(l.CellSize(), 21);
  EXPECT_EQ(l.HoneyRect(), Rect(0, -15, 240, 225));
  EXPECT_EQ(l.GrayRect(), Rect(0, 221, 281, 267));
  EXPECT_EQ(l.SliderRect(), Rect(240, 21, 262, 204));
  // The middle of the honeycomb rectangle: (0 + 240) / 2 = 120 and (-15 + 225) / 2 = 105.
  EXPECT_EQ(l.HoneyOrigin(), Point(120, 105));

  THexaLayout hidden;
  hidden.SetHoneyRadius(91);
  hidden.CalcLayout(false, 12);
  EXPECT_EQ(hidden.CellSize(), 16);
  // A hidden slider is marked by -1 on all four sides.
  EXPECT_EQ(hidden.SliderRect(), Rect(-1, -1, -1, -1));
  EXPECT_EQ(hidden.HoneyRect(), Rect(0, -11, 182, 171));
}

TEST(HexaLayout, HoneycombCellsAtFullIntensity) {
  const THexaLayout l = Layout120();
  // One centre cell and six rings of 6, 12, ... 36 cells: 1 + 6 * 21 = 127.
  ASSERT_EQ(l.HoneyCells().size(), 127u);
  struct Case {
    int index, x, y;
    TColor color;
    int nav;
  } cases[] = {
      {0, 0, 0, RGB(255, 255, 255), 64},   {1, 17, 0, RGB(255, 212, 255), 65},
      {16, 104, 0, RGB(255, 0, 255), 70},  {21, 61, 75, RGB(255, 0, 42), 120},
      {37, 52, 90, RGB(255, 0, 0), 127},   {58, -52, 90, RGB(255, 255, 0), 121},
      {79, -104, 0, RGB(0, 255, 0), 58},   {100, -52, -90, RGB(0, 255, 255), 1},
      {121, 52, -90, RGB(0, 0, 255), 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const CombCell& cell = l.HoneyCells()[c.index];
    EXPECT_EQ(cell.X, c.x);
    EXPECT_EQ(cell.Y, c.y);
    EXPECT_EQ(cell.NavNumber, c.nav);
    EXPECT_EQ(cell.Color, c.color);
  }
}

TEST(HexaLayout, HalfIntensityDarkensTheCenterButNotTheCorners) {
  const THexaLayout l = Layout120(0.5f);
  EXPECT_EQ(l.HoneyCells()[0].Color, RGB(128, 128, 128));  // 127.5 rounds to even
  // One sixth of the way from the centre at 127.5 to the magenta corner: 127.5 + 21.25 = 148.75
  // gives 149, and 127.5 * 5 / 6 = 106.25 gives 106.
  EXPECT_EQ(l.HoneyCells()[1].Color, RGB(149, 106, 149));
  // Corners run clockwise on the screen from the east. A sextant takes 21 cells, and its first
  // five rings use 15 of them, so the corner of sextant s has index 1 + 15 + 21 * s.
  const TColor corners[6] = {RGB(255, 0, 255), RGB(255, 0, 0), RGB(255, 255, 0),
                             RGB(0, 255, 0),   RGB(0, 255, 255), RGB(0, 0, 255)};
  for (int s = 0; s < 6; ++s) EXPECT_EQ(l.HoneyCells()[16 + 21 * s].Color, corners[s]) << "corner " << s;
  // Positions do not depend on the intensity.
  EXPECT_EQ(l.HoneyCells()[37].X, 52);
  EXPECT_EQ(l.HoneyCells()[37].Y, 90);
}

TEST(HexaLayout, GrayRow) {
  const THexaLayout l = Layout120();
  ASSERT_EQ(l.GrayCells().size(), 17u);
  struct Case {
    // Small cells 1 to 15 have the level 255 - 15 * (e + 1), so cell 1 is 225 and 240 does not
    // occur. Odd cells form the upper row, numbered -1 to -8, and even ones the lower row, -9 to
    // -15. The large end cells carry 0 and 64.
    int e, x, y, level, nav;
  } cases[] = {
      {0, 21, 21, 255, 0},  {1, 63, 15, 225, -1},  {2, 72, 31, 210, -9},  {3, 81, 15, 195, -2},
      {14, 180, 31, 30, -15}, {15, 189, 15, 15, -8}, {16, 228, 21, 0, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.e);
    const CombCell& cell = l.GrayCells()[c.e];
    EXPECT_EQ(cell.X, c.x);
    EXPECT_EQ(cell.Y, c.y);
    EXPECT_EQ(cell.Color, RGB(c.level, c.level, c.level));
    EXPECT_EQ(cell.NavNumber, c.nav);
  }
}

TEST(HexaLayout, NavigationNumbersFollowTheLatticeRows) {
  const THexaLayout l = Layout120();
  std::set<int> seen;
  for (const CombCell& c : l.HoneyCells()) seen.insert(c.NavNumber);
  // 127 different numbers with a lowest of 1 and a highest of 127 leave no gap, so byNumber below
  // has no null entry from 1 on.
  ASSERT_EQ(seen.size(), 127u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 127);
  // Reading order: a higher number never lies on a row above, nor left within a row.
  std::vector<const CombCell*> byNumber(128, nullptr);
  for (const CombCell& c : l.HoneyCells()) byNumber[c.NavNumber] = &c;
  int rowLength = 1;
  const int expectedRows[] = {7, 8, 9, 10, 11, 12, 13, 12, 11, 10, 9, 8, 7};
  std::vector<int> rows;
  for (int k = 2; k <= 127; ++k) {
    const CombCell& a = *byNumber[k - 1];
    const CombCell& b = *byNumber[k];
    if (b.Y == a.Y) {
      EXPECT_GT(b.X, a.X) << k;
      ++rowLength;
    } else {
      EXPECT_GT(b.Y, a.Y) << k;
      rows.push_back(rowLength);
      rowLength = 1;
    }
  }
  // No change of row follows the last one, so its length is added here.
  rows.push_back(rowLength);
  EXPECT_EQ(rows, std::vector<int>(std::begin(expectedRows), std::end(expectedRows)));
}

TEST(HexaLayout, NextAndPrevCycleThroughHoneycombThenGrays) {
  struct Case {
    // 0 can be a starting point, but the cycle does not lead back to it: 127 goes on to -1, and
    // -15 returns to 1.
    int from, next, prev;
  } cases[] = {{64, 65, 63}, {127, -1, 126}, {-1, -2, 127}, {-15, 1, -14}, {1, 2, -15}, {0, -1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(THexaLayout::NextNumber(c.from), c.next);
    EXPECT_EQ(THexaLayout::PrevNumber(c.from), c.prev);
  }
  // A full cycle visits all 127 + 15 numbers once.
  std::set<int> visited;
  int a = 1;
  do {
    // The insertion fails on a repeated number, so a cycle that closes early is reported.
    EXPECT_TRUE(visited.insert(a).second) << a;
    a = THexaLayout::NextNumber(a);
  } while (a != 1);
  EXPECT_EQ(visited.size(), 142u);
}

TEST(HexaLayout, HitTestsAreInclusiveAndFirstMatchWins) {
  const THexaLayout l = Layout120();
  const TPoint o = l.HoneyOrigin();
  const int r = l.CellSize() / 2;  // 10
  EXPECT_EQ(l.CellAt(o.X, o.Y), 0);
  EXPECT_EQ(l.CellAt(o.X + 17 + r, o.Y), 1);  // exactly S div 2 right of cell 1
  EXPECT_EQ(l.CellAt(o.X + 104 + r + 1, o.Y), -1);
  EXPECT_EQ(l.CellAt(o.X + 52, o.Y + 90), 37);
  // Between cells 0 and 1 (17 apart, both in reach of x = 8): the lower index wins.
  EXPECT_EQ(l.CellAt(o.X + 8, o.Y), 0);
  EXPECT_EQ(l.CellAt(0, 0), -1);

  const TPoint g = l.GrayOrigin();
  // Small cells reach half the cell size, 10 pixels, while the two large ones reach the full 21.
  EXPECT_EQ(l.GrayCellAt(g.X + 21 + 21, g.Y + 21), 0);  // the big white cell reaches S
  EXPECT_EQ(l.GrayCellAt(g.X + 63, g.Y + 15 + 10), 1);
  EXPECT_EQ(l.GrayCellAt(g.X + 72, g.Y + 31), 2);
  EXPECT_EQ(l.GrayCellAt(g.X + 228, g.Y + 21 + 21), 16);
  EXPECT_EQ(l.GrayCellAt(g.X + 270, g.Y + 21), -1);
}

TEST(HexaLayout, FindColorSearchesGraysFirst) {
  const THexaLayout full = Layout120();
  // The result holds index and area in one number: honeycomb index + 1 when positive, -(gray index
  // + 1) when negative, and 0 when no cell has the colour. Black is gray cell 16, hence -17.
  EXPECT_EQ(full.FindColor(clWhite), -1);  // the white gray cell, ahead of the white center
  EXPECT_EQ(full.FindColor(clBlack), -17);
  EXPECT_EQ(full.FindColor(RGB(255, 212, 255)), 2);
  EXPECT_EQ(full.FindColor(RGB(1, 2, 3)), 0);
  const THexaLayout half = Layout120(0.5f);
  EXPECT_EQ(half.FindColor(RGB(128, 128, 128)), 1);  // the center, no gray has 128
}

TEST(HexaLayout, IntensityIsClamped) {
  THexaLayout l;
  l.SetIntensityLevel(1.5f);
  EXPECT_EQ(l.IntensityLevel(), 1.0f);
  l.SetIntensityLevel(-0.2f);
  EXPECT_EQ(l.IntensityLevel(), 0.0f);
  EXPECT_EQ(l.MidColor().Green, 0.0f);
}

TEST(HexaLayout, CellPolygonIsPointedAtTopAndBottom) {
  const auto p = THexaLayout::CellPolygon(100, 50, 21);
  // Half the size is 10.5: 50 + 10.5 = 60.5 goes to 60, and 50 - 10.5 = 39.5 goes to 40. The side
  // corners lie 21 * sqrt(3) / 4 = 9.09 out and 21 / 4 = 5.25 up or down.
  EXPECT_EQ(p[0], Point(100, 60));  // 10.5 rounds to even
  EXPECT_EQ(p[3], Point(100, 40));
  EXPECT_EQ(p[1], Point(109, 55));
  EXPECT_EQ(p[4], Point(91, 45));
}
