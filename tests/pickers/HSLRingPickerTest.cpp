// The HSL ring composite: layout, pass-through properties and how its OnChange
// follows the ring and the square.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "PickerTestUtils.h"
#include "core/RGBHSLUtils.h"
#include "pickers/HSLRingPicker.h"

namespace {

using namespace pickertest;

struct Composite {
  THSLRingPicker c;
  int changes = 0;
  Composite() {
    c.OnChange = [this](QObject*) { ++changes; };
    c.show();
    c.HandleNeeded();
    c.grab();
    changes = 0;
  }
  // A mouse selection on the ring reports from the ring's next paint.
  void ClickRing(int x, int y) {
    Press(*c.RingPicker(), x, y);
    Release(*c.RingPicker(), x, y);
    c.RingPicker()->grab();
  }
};

}  // namespace

TEST(HSLRingPicker, StartsRedWithTheChildrenInPlace) {
  THSLRingPicker c;
  EXPECT_EQ(c.Width(), 245);
  EXPECT_EQ(c.SelectedColor(), clRed);
  EXPECT_EQ(c.Hue(), 0);
  EXPECT_EQ(c.Saturation(), 255);
  EXPECT_EQ(c.Luminance(), 255);
  EXPECT_EQ(c.RingPicker()->Saturation(), 255);
  EXPECT_EQ(c.RingPicker()->Value(), 255);
  EXPECT_EQ(c.RingPicker()->geometry(), QRect(0, 0, 245, 245));
  EXPECT_EQ(c.SLPicker()->geometry(), QRect(63, 63, 120, 120));
  EXPECT_EQ(c.RingPickerHintFormat(), "Hue: %h");
  EXPECT_EQ(c.SLPickerHintFormat(), "S: %s L: %l\rHex: %hex");
  EXPECT_EQ(c.SLPickerHintFormat().size(), 21);
  EXPECT_EQ(c.SLPicker()->HintFormat().size(), 155) << "the children keep their own template until written";
  c.SetSLPickerHintFormat("L %l");
  EXPECT_EQ(c.SLPicker()->HintFormat(), "L %l");
  EXPECT_EQ(HueRange, 360);
}

TEST(HSLRingPicker, LayoutFollowsTheSmallerSide) {
  struct Case {
    int w, h, band, at, side;
  } cases[] = {{245, 245, 30, 63, 120}, {270, 270, 33, 69, 132}, {300, 200, 24, 50, 96}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.w);
    Composite t;
    t.c.resize(k.w, k.h);
    QApplication::processEvents();
    EXPECT_EQ(t.c.RingPicker()->Radius(), k.band);
    EXPECT_EQ(t.c.RingPicker()->geometry(), QRect(0, 0, k.w, k.h));
    EXPECT_EQ(t.c.SLPicker()->geometry(), QRect(k.at, k.at, k.side, k.side));
  }
}

TEST(HSLRingPicker, OnChangeFollowsTheChildren) {
  // The composite is 245 wide: the ring's centre is (122, 122).
  struct Case {
    const char* name;
    std::function<void(Composite&)> act;
    int changes;
  } cases[] = {
      {"ring selection that changes the hue", [](Composite& t) { t.ClickRing(122, 0); }, 2},
      {"ring selection that changes only the saturation",
       [](Composite& t) {
         t.ClickRing(122, 0);
         t.changes = 0;
         t.ClickRing(122, 5);
       },
       1},
      {"Left on the ring", [](Composite& t) { QTest::keyClick(t.c.RingPicker(), Qt::Key_Left); }, 2},
      {"click on the square: press and release",
       [](Composite& t) {
         Press(*t.c.SLPicker(), 60, 30);
         Release(*t.c.SLPicker(), 60, 30);
       },
       2},
      {"Hue written, different", [](Composite& t) { t.c.SetHue(100); }, 2},
      {"Hue written, the same", [](Composite& t) { t.c.SetHue(0); }, 0},
      {"Saturation written, different", [](Composite& t) { t.c.SetSaturation(100); }, 1},
      {"Luminance written, different", [](Composite& t) { t.c.SetLuminance(100); }, 1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Composite t;
    t.c.SetSaturation(200);  // the square starts at saturation 0 of its own
    t.changes = 0;
    k.act(t);
    EXPECT_EQ(t.changes, k.changes);
  }
}

TEST(HSLRingPicker, ValuesFollowTheChildren) {
  Composite t;
  t.c.SetHue(400);
  EXPECT_EQ(t.c.RingPicker()->Hue(), 360);
  EXPECT_EQ(t.c.Hue(), 360) << "the chain brings the clamped hue back";

  t.c.SetSaturation(180);
  t.c.SetLuminance(90);
  t.c.SetHue(120);
  EXPECT_EQ(t.c.SelectedColor(), TripleToColor(HSLToTriple(120, 180, 90)));
  EXPECT_EQ(t.c.Saturation(), 180);
  EXPECT_EQ(t.c.Luminance(), 90);

  // Only the ring's hue counts: its saturation leaves the composite's color alone.
  const TColor before = t.c.SelectedColor();
  t.ClickRing(122, 20);  // north, inside the band: hue 90
  EXPECT_EQ(t.c.Hue(), 90);
  EXPECT_EQ(t.c.SelectedColor(), TripleToColor(HSLToTriple(90, 180, 90)));
  EXPECT_NE(t.c.SelectedColor(), before);
}

TEST(HSLRingPicker, FocusGoesToTheRingAndMovesArePassedOn) {
  Composite t;
  t.c.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&t.c));
  t.c.setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(t.c.RingPicker()->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(t.c.RingPicker()->Hue(), 359) << "Right turns clockwise";
  EXPECT_EQ(t.c.Hue(), 359);

  QObject* sender = nullptr;
  int mx = -1, my = -1;
  t.c.OnMouseMove = [&](QObject* s, TShiftState, int x, int y) {
    sender = s;
    mx = x;
    my = y;
  };
  Hover(*t.c.SLPicker(), 10, 12);
  EXPECT_EQ(sender, &t.c);
  EXPECT_EQ(mx, 10);
  EXPECT_EQ(my, 12);
  Hover(*t.c.RingPicker(), 200, 7);
  EXPECT_EQ(mx, 200);
  EXPECT_EQ(my, 7);
}

TEST(HSLRingPicker, MarkersShowWholeAndOnEveryColor) {
  Composite t;
  // A fully bright color puts the square's marker on its top edge: the half above the
  // square is drawn too, in the same two tones (black outside on this light blue,
  // white inside).
  t.c.SetSelectedColor(RGB(0x1e, 0x90, 0xff));
  QApplication::processEvents();
  TSLColorPicker& sl = *t.c.SLPicker();
  ASSERT_EQ(sl.MarkerY(), 0);
  const QImage shot = t.c.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QPoint m = sl.geometry().topLeft() + QPoint(sl.MarkerX(), sl.MarkerY());
  EXPECT_EQ(shot.pixel(m.x(), m.y() - 5) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(shot.pixel(m.x(), m.y() - 4) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(shot.pixel(m.x(), m.y() + 4) & 0xFFFFFF, 0x000000u) << "the half on the square";

  // The hue line: black where it crosses the band at a light hue, between two white
  // lines; white between black ones at a dark hue.
  const struct {
    int hue;
    QRgb core, sides;
  } lines[] = {{60, 0x000000, 0xFFFFFF}, {240, 0xFFFFFF, 0x000000}};
  for (const auto& l : lines) {
    SCOPED_TRACE(l.hue);
    t.c.SetHue(l.hue);
    QApplication::processEvents();
    const QImage img = t.c.RingPicker()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int r = t.c.RingPicker()->Width() / 2;
    const double a = -l.hue * M_PI / 180, d = r - 12;
    const int x = r + int(std::lround(d * std::cos(a))), y = r + int(std::lround(d * std::sin(a)));
    // The line is steep at these hues: its core and sides lie side by side in the row.
    int core = 0, sides = 0;
    for (int dx = -3; dx <= 3; ++dx) {
      const QRgb p = img.pixel(x + dx, y) & 0xFFFFFF;
      core += p == l.core;
      sides += p == l.sides;
    }
    EXPECT_GE(core, 1);
    EXPECT_GE(sides, 2);
  }
}
