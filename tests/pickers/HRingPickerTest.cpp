// The hue ring and, through it, what it shares with the HSV wheel: the disc picture,
// clicks mapped to hue and saturation, the selection contract and OnChange at paint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "PickerTestUtils.h"
#include "core/DiscGeometry.h"
#include "core/RGBHSVUtils.h"
#include "pickers/HRingPicker.h"
#include "support/WidgetTestUtils.h"

namespace {

using namespace pickertest;

// OnKeyDown also comes for the Ctrl key itself; only the arrows count here.
int IsArrow(int key) { return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down; }

// A shown 204 x 204 ring with its window created and its first paint done.
struct Ring {
  THRingPicker ring;
  // Counts OnChange calls from the moment the handler is set, so tests that write properties first
  // reset it to 0 before the step they measure.
  int changes = 0, keyDowns = 0;
  Ring() {
    ring.OnChange = [this](QObject*) { ++changes; };
    ring.OnKeyDown = [this](QObject*, int& key, TShiftState) { keyDowns += IsArrow(key); };
    ring.show();
    ring.HandleNeeded();
    // Gets the first paint over with, so a later Paint() reports only what the test itself
    // selected.
    ring.grab();
  }
  // A paint as the screen would ask for it.
  void Paint() { ring.grab(); }
};

// Tells whether a pixel belongs to the disc's bounding circle, row by row. The span is half-open:
// Left is inside, Right is already outside.
bool InOuterEllipse(int D, int x, int y) {
  const TSpan s = EllipseRowSpan(0, 0, D, D, y);
  return x >= s.Left && x < s.Right;
}

}  // namespace

TEST(HRingPicker, StartsWithoutASelection) {
  THRingPicker ring;
  EXPECT_EQ(ring.Width(), 204);
  EXPECT_EQ(ring.Height(), 204);
  EXPECT_EQ(ring.Hue(), 0);
  EXPECT_EQ(ring.Saturation(), 0);
  EXPECT_EQ(ring.Value(), 255);
  EXPECT_EQ(ring.Radius(), 30);
  EXPECT_EQ(ring.HueLineColor(), clGray);
  EXPECT_EQ(ring.SelectedColor(), clNone);
  ring.SetHue(120);
  EXPECT_EQ(ring.SelectedColor(), clNone) << "writing Hue alone selects nothing";
}

// Saturation grows linearly from the centre (102, 102) to the rim at 102 pixels: x = 122 is 20
// pixels out, and 20 * 255 / 102 = 50. Hue runs counterclockwise from east, and a click due east
// or on the centre gives 360, not 0. The hole shows no color but still selects.
TEST(HRingPicker, ClicksSelectHueAndSaturationAndReportAtTheNextPaint) {
  struct Case {
    const char* name;
    int x, y;
    int hue, sat;
  } cases[] = {
      {"rim east", 204, 102, 360, 255},  {"rim north", 102, 0, 90, 255}, {"rim west", 0, 102, 180, 255},
      {"rim south", 102, 204, 270, 255}, {"centre", 102, 102, 360, 0},   {"inside the hole", 122, 102, 360, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ring r;
    // 200 and 77 match none of the expected results, so each click has to change both values to
    // pass.
    r.ring.SetHue(200);
    r.ring.SetSaturation(77);
    r.changes = 0;
    Press(r.ring, c.x, c.y);
    Release(r.ring, c.x, c.y);
    EXPECT_EQ(r.ring.Hue(), c.hue);
    EXPECT_EQ(r.ring.Saturation(), c.sat);
    EXPECT_EQ(r.changes, 0) << "a mouse selection reports from the paint, not at once";
    r.Paint();
    EXPECT_EQ(r.changes, 1);
    EXPECT_EQ(r.ring.SelectedColor(), HSVToColor(c.hue, c.sat, 255));
  }
}

TEST(HRingPicker, SelectionThatChangesNothingWaitsForAPaint) {
  Ring r;
  Press(r.ring, 204, 102);
  Release(r.ring, 204, 102);
  r.Paint();
  r.changes = 0;
  // The report is owed to the selection, not to a changed value: it stays pending until some paint
  // comes, and that paint uses it up.
  Press(r.ring, 204, 102);  // same hue and saturation again: nothing to repaint
  EXPECT_EQ(r.changes, 0);
  r.Paint();
  EXPECT_EQ(r.changes, 1);
  r.Paint();
  EXPECT_EQ(r.changes, 1) << "once per selection, not once per paint";
  Release(r.ring, 204, 102);
}

// (5, 5) is about 137 pixels from the centre, beyond the radius of 102. (102, 0) is exactly 102
// away and still counts, so the rim is inclusive.
TEST(HRingPicker, OutsideTheDiscNothingIsSelectable) {
  Ring r;
  Press(r.ring, 5, 5);
  Release(r.ring, 5, 5);
  r.Paint();
  EXPECT_EQ(r.changes, 0);
  EXPECT_EQ(r.ring.SelectedColor(), clNone);
  EXPECT_EQ(r.ring.GetColorAtPoint(5, 5), clNone);
  EXPECT_EQ(r.ring.GetColorAtPoint(102, 0), HSVToColor(90, 255, 255));
}

// Left adds to the hue and Right subtracts, by 1 or with Ctrl by 10, modulo 360: 355 + 10 gives 5.
// A start at 360 acts like 0, so Left gives 1. Unlike a mouse selection, a key reports without
// waiting for a paint.
TEST(HRingPicker, LeftAndRightTurnTheHueAndWrap) {
  struct Case {
    int from;
    int key;
    bool ctrl;
    int to;
  } cases[] = {
      {0, Qt::Key_Right, false, 359}, {0, Qt::Key_Right, true, 350}, {355, Qt::Key_Left, true, 5},
      {360, Qt::Key_Left, false, 1},  {90, Qt::Key_Left, false, 91},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    Ring r;
    r.ring.SetHue(c.from);
    r.changes = 0;
    QTest::keyClick(&r.ring, Qt::Key(c.key), c.ctrl ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_EQ(r.ring.Hue(), c.to);
    EXPECT_EQ(r.changes, 1) << "one OnChange, at once";
    EXPECT_EQ(r.keyDowns, 1);
  }
  Ring r;
  QTest::keyClick(&r.ring, Qt::Key_Up);
  EXPECT_EQ(r.changes, 0) << "the ring leaves Up and Down alone";
}

// Hue, saturation and value all differ from the grey's 0, 0 and 90, yet the three writes must add
// up to a single OnChange. Notification has to be on again afterwards.
TEST(HRingPicker, SelectedColorSetsTheValuesWithOneOnChange) {
  Ring r;
  r.ring.SetHue(200);
  r.ring.SetSaturation(100);
  r.changes = 0;
  r.ring.SetSelectedColor(RGB(90, 90, 90));
  EXPECT_EQ(r.ring.Hue(), 0);
  EXPECT_EQ(r.ring.Saturation(), 0);
  EXPECT_EQ(r.ring.Value(), 90);
  EXPECT_EQ(r.changes, 1);
  EXPECT_EQ(r.ring.SelectedColor(), RGB(90, 90, 90));
  EXPECT_TRUE(r.ring.ChangeNotify());
}

TEST(HRingPicker, PicturePixels) {
  Ring r;
  const int D = 204, rad = 102;
  r.ring.SetHue(0);
  const QImage shot = testutil::Grab(r.ring);
  // The corner lies outside the disc, so it serves as the background reference for the whole
  // picture.
  const std::uint32_t back = testutil::PixelAt(shot, 0, 0);
  EXPECT_EQ(back, ColorToPixel(r.ring.ParentBackgroundColor()));
  for (int y = 0; y < D; ++y) {
    for (int x = 0; x < D; ++x) {
      const std::uint32_t p = testutil::PixelAt(shot, x, y);
      if (!InOuterEllipse(D, x, y)) {
        ASSERT_EQ(p, back) << "outside the disc at " << x << "," << y;
      }
    }
  }
  // A band pixel north-west of the centre shows the disc; the hole shows the background.
  const TDiscGeometry g(D);
  // (30, 60) is about 83 pixels from the centre, between the hole's edge at 102 - 30 = 72 and the
  // rim at 102.
  EXPECT_EQ(testutil::PixelAt(shot, 30, 60), HSVToQuad(g.Hue(30, 60), g.Saturation(30, 60), 255).AsInteger());
  EXPECT_EQ(testutil::PixelAt(shot, rad - 20, rad - 20), back);
  // The hue line at hue 0 runs east: drawn over the band, cut away in the hole.
  EXPECT_EQ(testutil::PixelAt(shot, D - 10, rad), ColorToPixel(clGray));
  // The line's pixel at 92 from the centre is in the band, while this one at 10 is in the hole.
  EXPECT_EQ(testutil::PixelAt(shot, rad + 10, rad), back);
}

TEST(HRingPicker, RadiusSetsTheBand) {
  Ring r;
  const int D = 204;
  // The hole's radius is the distance between Radius and half the size. At 0 it is 102, the whole
  // disc, so nothing of the band or the hue line remains.
  r.ring.SetRadius(0);
  QImage shot = testutil::Grab(r.ring);
  const std::uint32_t back = testutil::PixelAt(shot, 0, 0);
  for (int y = 0; y < D; ++y)
    for (int x = 0; x < D; ++x) ASSERT_EQ(testutil::PixelAt(shot, x, y), back) << x << "," << y;

  r.ring.SetRadius(D / 2);
  shot = testutil::Grab(r.ring);
  EXPECT_NE(testutil::PixelAt(shot, 110, 95), back) << "no hole: the disc shows near the centre";

  // 174 is 72 past the half size of 102, which gives the same 72-pixel hole as a Radius of 30.
  r.ring.SetRadius(D - 30);
  const QImage wide = testutil::Grab(r.ring);
  r.ring.SetRadius(30);
  EXPECT_EQ(testutil::Grab(r.ring), wide) << "past half the size the hole grows again";
}

TEST(HRingPicker, ValueRebuildsThePictureHueOnlyMovesTheLine) {
  Ring r;
  // A deep copy, so that later drawing into the buffer cannot change the reference too. The buffer
  // holds the disc without the hue line, which is why hue and saturation leave it untouched.
  const QImage before = r.ring.Buffer().Image().copy();
  r.ring.SetHue(90);
  r.ring.SetSaturation(200);
  EXPECT_EQ(r.ring.Buffer().Image(), before);
  r.changes = 0;
  r.ring.SetValue(100);
  EXPECT_EQ(r.changes, 1);
  const TDiscGeometry g(204);
  // Indexed by row, then column: the pixel at x = 30, y = 60.
  EXPECT_EQ(r.ring.Buffer().ScanLine(60)[30], HSVToQuad(g.Hue(30, 60), g.Saturation(30, 60), 100).AsInteger());
}

TEST(HRingPicker, ResizeRebuildsThePictureForTheSmallerSide) {
  Ring r;
  r.ring.resize(300, 150);
  QApplication::processEvents();
  EXPECT_EQ(r.ring.Buffer().Width(), 150);
  EXPECT_EQ(r.ring.Buffer().Height(), 150);
  // The disc keeps to the left of the wider control: its centre is (75, 75) and its radius 75, so
  // x = 150 is on the rim and x = 200 is outside.
  EXPECT_EQ(r.ring.GetColorAtPoint(150, 75), HSVToColor(360, 255, 255)) << "east rim of the 150 disc";
  EXPECT_EQ(r.ring.GetColorAtPoint(200, 75), clNone);
}

TEST(HRingPicker, WebSafePictureAndColors) {
  Ring r;
  r.ring.SetWebSafe(true);
  // A web-safe channel is a multiple of 51 (0, 51, 102 up to 255). All three channels get the same
  // test, so their order in the pixel does not matter.
  auto safe = [](std::uint32_t p) {
    for (int shift : {0, 8, 16})
      if (((p >> shift) & 0xFF) % 51 != 0) return false;
    return true;
  };
  const TDiscGeometry g(204);
  for (int y = 0; y < 204; y += 7)
    for (int x = g.RowStart(y); x < g.RowEnd(y); x += 5) ASSERT_TRUE(safe(r.ring.Buffer().ScanLine(y)[x])) << x << "," << y;
  EXPECT_TRUE(safe(ColorToPixel(r.ring.GetColorAtPoint(150, 40))));
}
