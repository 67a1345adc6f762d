// The HSV wheel: marker, saturation circle, hue line, keys and the disc clipping.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "PickerTestUtils.h"
#include "core/DiscGeometry.h"
#include "core/RGBHSVUtils.h"
#include "pickers/HSVColorPicker.h"
#include "support/WidgetTestUtils.h"

namespace {

using namespace pickertest;

// OnKeyDown also comes for the Ctrl key itself; only the arrows count here.
int IsArrow(int key) { return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down; }

// The handlers capture this, so a Wheel has to stay where it was built; copying or moving it would
// leave them counting into the old object.
struct Wheel {
  THSVColorPicker wheel;
  int changes = 0, keyDowns = 0;
  Wheel() {
    wheel.OnChange = [this](QObject*) { ++changes; };
    wheel.OnKeyDown = [this](QObject*, int& key, TShiftState) { keyDowns += IsArrow(key); };
    wheel.show();
    wheel.HandleNeeded();
    // Painting can raise OnChange, as the click test shows, so a first paint is forced here,
    // before a test starts counting.
    wheel.grab();
  }
};

// Number of pixels in which two shots differ.
int Differences(const QImage& a, const QImage& b) {
  // Bounds come from a alone, so b must be at least as large.
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (testutil::PixelAt(a, x, y) != testutil::PixelAt(b, x, y)) ++n;
  return n;
}

}  // namespace

TEST(HSVColorPicker, Defaults) {
  THSVColorPicker wheel;
  EXPECT_EQ(wheel.Width(), 204);
  EXPECT_EQ(wheel.MarkerStyle(), msCrossCirc);
  EXPECT_EQ(wheel.SaturationCircleColor(), clSilver);
  EXPECT_EQ(wheel.HueLineColor(), clGray);
  EXPECT_TRUE(wheel.ShowSaturationCircle());
  EXPECT_TRUE(wheel.ShowHueLine());
  EXPECT_TRUE(wheel.ShowSelectionCircle());
  EXPECT_EQ(wheel.SelectedColor(), clNone);
  // The marker is read only once the handle exists; 102 is the middle of the 204 pixel square.
  wheel.HandleNeeded();
  EXPECT_EQ(wheel.MarkerX(), 102);
  EXPECT_EQ(wheel.MarkerY(), 102);
}

// Saturation is the distance from the centre scaled to 255, and hue runs counter-clockwise from
// east. Half way west is 51 of 102 pixels: 51 / 102 * 255 = 127.5, expected as 128, and the marker
// returns to 102 - 102 * 128 / 255 = 50.8, so 51. The centre has no direction and is expected to
// report hue 360, not 0.
TEST(HSVColorPicker, ClickMovesTheMarkerToTheSelectedValues) {
  struct Case {
    const char* name;
    int x, y, hue, sat, markerX, markerY;
  } cases[] = {
      {"centre", 102, 102, 360, 0, 102, 102},
      {"north rim", 102, 0, 90, 255, 102, 0},
      {"half way west", 51, 102, 180, 128, 51, 102},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wheel w;
    // Start values that match none of the expected ones, so a click that did nothing would fail.
    w.wheel.SetHue(45);
    w.wheel.SetSaturation(10);
    w.changes = 0;
    Press(w.wheel, c.x, c.y);
    Release(w.wheel, c.x, c.y);
    EXPECT_EQ(w.wheel.Hue(), c.hue);
    EXPECT_EQ(w.wheel.Saturation(), c.sat);
    EXPECT_EQ(w.wheel.MarkerX(), c.markerX);
    EXPECT_EQ(w.wheel.MarkerY(), c.markerY);
    // Neither press nor release raises OnChange by itself; the next paint does, once for both.
    EXPECT_EQ(w.changes, 0);
    w.wheel.grab();
    EXPECT_EQ(w.changes, 1);
  }
}

// A plain arrow steps by 1, with Ctrl by 10. Hue wraps, so 5 - 10 gives 355, while a saturation
// step that would leave 0..255 is dropped whole: 250 + 10 stays 250 and is not clamped to 255.
TEST(HSVColorPicker, ArrowKeys) {
  struct Case {
    const char* name;
    int hue, sat, key;
    bool ctrl;
    int toHue, toSat;
  } cases[] = {
      {"Left turns counter-clockwise", 0, 100, Qt::Key_Left, false, 1, 100},
      {"Ctrl+Right wraps below 0", 5, 100, Qt::Key_Right, true, 355, 100},
      {"Up at 250 by 10 is refused", 0, 250, Qt::Key_Up, true, 0, 250},
      {"Up at 250 by 1", 0, 250, Qt::Key_Up, false, 0, 251},
      {"Down at 5 by 10 is refused", 0, 5, Qt::Key_Down, true, 0, 5},
      {"Down", 0, 5, Qt::Key_Down, false, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wheel w;
    w.wheel.SetHue(c.hue);
    w.wheel.SetSaturation(c.sat);
    w.changes = 0;
    QTest::keyClick(&w.wheel, Qt::Key(c.key), c.ctrl ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_EQ(w.wheel.Hue(), c.toHue);
    EXPECT_EQ(w.wheel.Saturation(), c.toSat);
    EXPECT_EQ(w.changes, 1) << "raised whether or not the value moved";
    EXPECT_EQ(w.keyDowns, 1);
  }
}

TEST(HSVColorPicker, MarkerIsBlackWithFocusAndGrayWithout) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  // A second focusable widget, so that focus can be taken from the wheel.
  auto* other = new QLineEdit(&window);
  auto* wheel = new THSVColorPicker(&window);
  // Keeps the layout from stretching the wheel, which would move the marker: 102 + 102 * 128 / 255
  // rounds to 153.
  wheel->setFixedSize(204, 204);
  layout->addWidget(other);
  layout->addWidget(wheel);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  wheel->SetHue(0);
  wheel->SetSaturation(128);  // marker at (153, 102)
  // The hue line is gray by default and would be counted as marker pixels.
  wheel->SetShowHueLine(false);
  wheel->SetShowSaturationCircle(false);
  ASSERT_EQ(wheel->MarkerX(), 153);
  ASSERT_EQ(wheel->MarkerY(), 102);
  // Neither black nor gray occurs in the disc at full value, so around the marker
  // they can only come from the marker.
  auto count = [&](TColor c) {
    const QImage shot = testutil::Grab(*wheel);
    int n = 0;
    for (int y = 102 - 6; y <= 102 + 6; ++y)
      for (int x = 153 - 6; x <= 153 + 6; ++x) n += testutil::PixelAt(shot, x, y) == ColorToPixel(c);
    return n;
  };

  other->setFocus();
  QApplication::processEvents();
  EXPECT_GT(count(clGray), 0);
  EXPECT_EQ(count(clBlack), 0);
  wheel->setFocus();
  QApplication::processEvents();
  EXPECT_GT(count(clBlack), 0);
  EXPECT_EQ(count(clGray), 0);
}

TEST(HSVColorPicker, OverlaysFollowTheirSwitches) {
  Wheel w;
  w.wheel.SetHue(90);
  w.wheel.SetShowHueLine(false);
  w.wheel.SetShowSelectionCircle(false);
  w.wheel.SetShowSaturationCircle(false);
  // The circle is expected only strictly between the ends: 254 still draws it, 0 and 255 do not.
  struct Case {
    int sat;
    bool circle;
  } cases[] = {{0, false}, {128, true}, {254, true}, {255, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sat);
    w.wheel.SetSaturation(c.sat);
    // Taken after the saturation is set, so the switch is the sole change between the two shots.
    const QImage without = testutil::Grab(w.wheel);
    w.wheel.SetShowSaturationCircle(true);
    EXPECT_EQ(Differences(testutil::Grab(w.wheel), without) > 0, c.circle);
    w.wheel.SetShowSaturationCircle(false);
  }
  // Hiding the marker hides every style.
  w.wheel.SetSaturation(128);
  const QImage bare = testutil::Grab(w.wheel);
  for (TMarkerStyle style : {msCircle, msSquare, msCross, msCrossCirc}) {
    w.wheel.SetMarkerStyle(style);
    w.wheel.SetShowSelectionCircle(true);
    EXPECT_GT(Differences(testutil::Grab(w.wheel), bare), 0) << int(style);
    w.wheel.SetShowSelectionCircle(false);
    EXPECT_EQ(Differences(testutil::Grab(w.wheel), bare), 0) << int(style);
  }
}

TEST(HSVColorPicker, OverlaysAreCutAtTheRim) {
  Wheel w;
  w.wheel.SetHue(45);
  w.wheel.SetSaturation(255);  // marker on the rim, half of it outside
  const QImage shot = testutil::Grab(w.wheel);
  // The corner lies outside the disc, so its pixel gives the background.
  const std::uint32_t back = testutil::PixelAt(shot, 0, 0);
  for (int y = 0; y < 204; ++y) {
    // The span is half-open: Left is inside the disc, Right is the first column past it.
    const TSpan s = EllipseRowSpan(0, 0, 204, 204, y);
    for (int x = 0; x < 204; ++x)
      if (x < s.Left || x >= s.Right) {
        ASSERT_EQ(testutil::PixelAt(shot, x, y), back) << x << "," << y;
      }
  }
}

TEST(HSVColorPicker, ResizeRecomputesPictureAndMarker) {
  Wheel w;
  w.wheel.SetHue(0);
  w.wheel.SetSaturation(255);
  EXPECT_EQ(w.wheel.MarkerX(), 204);
  w.wheel.resize(100, 120);
  QApplication::processEvents();
  EXPECT_EQ(w.wheel.Buffer().Width(), 100);
  EXPECT_EQ(w.wheel.MarkerX(), 100);
  // The disc takes the shorter side and stays at the top: radius 50 puts the centre at y 50, not
  // at 60, the middle of the height.
  EXPECT_EQ(w.wheel.MarkerY(), 50);
}
