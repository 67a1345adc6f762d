// The SLH composite: anchoring, focus passed to the hue slider, and how its
// OnChange follows the square and the slider.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "PickerTestUtils.h"
#include "core/RGBHSLUtils.h"
#include "pickers/SLHColorPicker.h"

namespace {

using namespace pickertest;

// A shown composite that logs what its OnChange handler sees. Creation and the first paint run
// before the counter is zeroed, so changes holds just what the test itself causes. huesSeen is not
// emptied there; a test that compares it has to clear it first.
struct Composite {
  TSLHColorPicker c;
  int changes = 0;
  std::vector<int> huesSeen;
  Composite() {
    c.OnChange = [this](QObject*) {
      ++changes;
      huesSeen.push_back(c.Hue());
    };
    c.show();
    c.HandleNeeded();
    c.grab();
    changes = 0;
  }
};

}  // namespace

TEST(SLHColorPicker, StartsRedWithThePartsInPlace) {
  Composite t;
  // The slider takes x 257 to 297, two pixels right of the 255-wide square. The square has 8
  // pixels above and below it: 8 + 255 + 8 = 271.
  EXPECT_EQ(t.c.Width(), 297);
  EXPECT_EQ(t.c.Height(), 271);
  EXPECT_EQ(t.c.SelectedColor(), clRed);
  EXPECT_EQ(t.c.Hue(), 0);
  EXPECT_EQ(t.c.Saturation(), 255);
  EXPECT_EQ(t.c.Luminance(), 255);
  EXPECT_EQ(t.c.SLPicker()->SelectedColor(), clRed);
  EXPECT_EQ(t.c.HPicker()->geometry(), QRect(257, 0, 40, 271));
  EXPECT_EQ(t.c.SLPicker()->geometry(), QRect(0, 8, 255, 255));
  EXPECT_EQ(t.c.HPicker()->Layout(), lyVertical);
  EXPECT_EQ(t.c.HPicker()->ArrowPlacement(), spBoth);
  EXPECT_TRUE(t.c.HPicker()->NewArrowStyle());
  EXPECT_EQ(t.changes, 0);
}

TEST(SLHColorPicker, ResizeKeepsTheSliderRightAndTheSquareMargins) {
  Composite t;
  t.c.resize(300, 270);
  QApplication::processEvents();
  // The slider keeps its width, so its left edge is 300 - 40 = 260. The square takes up the
  // difference: 255 + 3 wide and 255 - 1 high.
  EXPECT_EQ(t.c.HPicker()->geometry(), QRect(260, 0, 40, 270));
  EXPECT_EQ(t.c.SLPicker()->geometry(), QRect(0, 8, 258, 254));
}

TEST(SLHColorPicker, OnChangeFollowsTheParts) {
  struct Case {
    const char* name;
    std::function<void(Composite&)> act;
    int changes;
  } cases[] = {
      {"click on the square: press and release",
       [](Composite& t) {
         Press(*t.c.SLPicker(), 100, 100);
         Release(*t.c.SLPicker(), 100, 100);
       },
       2},
      {"Down on the slider: the square's hue follows", [](Composite& t) { QTest::keyClick(t.c.HPicker(), Qt::Key_Down); },
       2},
      {"slider drag to a new hue, reported at its paint",
       [](Composite& t) {
         Press(*t.c.HPicker(), 20, 130);
         // The slider raises OnChange when it paints, so the grab forces that paint between press
         // and release.
         t.c.HPicker()->grab();
         Release(*t.c.HPicker(), 20, 130);
       },
       2},
      {"Saturation written, different", [](Composite& t) { t.c.SetSaturation(100); }, 1},
      {"Saturation written, the same", [](Composite& t) { t.c.SetSaturation(255); }, 0},
      {"Saturation 300 while the square is at 255", [](Composite& t) { t.c.SetSaturation(300); }, 0},
      {"Luminance written, different", [](Composite& t) { t.c.SetLuminance(10); }, 1},
      {"Hue written, different", [](Composite& t) { t.c.SetHue(200); }, 2},
      {"SelectedColor with a new hue", [](Composite& t) { t.c.SetSelectedColor(RGB(0, 0, 200)); }, 2},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // Each case gets a new composite, because the expected counts assume hue 0 and saturation 255
    // at the start.
    Composite t;
    k.act(t);
    EXPECT_EQ(t.changes, k.changes);
  }
}

TEST(SLHColorPicker, WritesAndTheValuesTheyLeave) {
  Composite t;
  // The square limits 300 to 255, which it already holds, so it reports no change and the
  // composite is not refreshed.
  t.c.SetSaturation(300);
  EXPECT_EQ(t.c.Saturation(), 300) << "stored as given while the square does not change";
  t.c.SetSaturation(100);
  // Going through 100 first makes this a real change for the square, from 100 to 255, and its
  // report overwrites the stored 300.
  t.c.SetSaturation(300);
  EXPECT_EQ(t.c.SLPicker()->Saturation(), 255);
  EXPECT_EQ(t.c.Saturation(), 255) << "refreshed from the square's report";

  // The square takes the new hue first, while the slider still holds the old one.
  t.huesSeen.clear();
  t.c.SetHue(200);
  // A handler that reads Hue() therefore gets 0 on the first call and 200 on the second.
  EXPECT_EQ(t.huesSeen, (std::vector<int>{0, 200}));
  EXPECT_EQ(t.c.SLPicker()->Hue(), 200);
  EXPECT_EQ(t.c.SelectedColor(), TripleToColor(HSLToTriple(200, 255, 255)));
}

TEST(SLHColorPicker, FocusGoesToTheHueSlider) {
  Composite t;
  t.c.activateWindow();
  // Keyboard focus can only be checked in an active window, so the test stops here if activation
  // fails.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&t.c));
  t.c.setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(t.c.HPicker()->hasFocus());
  // The key goes to whichever widget has the focus, not to the slider by name, so this also covers
  // the way the focus was passed on.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(t.c.HPicker()->Hue(), 1);
  EXPECT_EQ(t.c.SLPicker()->Hue(), 1);
  EXPECT_EQ(t.c.Hue(), 1);
}

TEST(SLHColorPicker, PassThroughProperties) {
  Composite t;
  EXPECT_EQ(t.c.SLPickerHintFormat(), "S: %s L: %l\rHex: %hex");
  EXPECT_EQ(t.c.HPickerHintFormat(), "Hue: %h");
  EXPECT_EQ(t.c.SLPicker()->HintFormat().size(), 155) << "the square keeps its own template until written";
  t.c.SetSLPickerHintFormat("S %s");
  EXPECT_EQ(t.c.SLPicker()->HintFormat(), "S %s");
  t.c.SetHPickerCursor(Qt::CrossCursor);
  EXPECT_EQ(t.c.HPicker()->cursor().shape(), Qt::CrossCursor);
  // WA_SetCursor is set on a widget that was given its own cursor, so this shows the square was
  // left out.
  EXPECT_FALSE(t.c.SLPicker()->testAttribute(Qt::WA_SetCursor));

  QObject* sender = nullptr;
  int mx = -1;
  t.c.OnMouseMove = [&](QObject* s, TShiftState, int x, int) {
    sender = s;
    mx = x;
  };
  // The event lands on the child, but the composite is reported as sender. The x stays in the
  // slider's coordinates: 15, not 257 + 15.
  Hover(*t.c.HPicker(), 15, 40);
  EXPECT_EQ(sender, &t.c);
  EXPECT_EQ(mx, 15);
}
