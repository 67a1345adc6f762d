// The three RGB boxes: their pictures, the channel properties, selection read back from
// the shown pixels, OnChange on every paint and marker stepping from where it was drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "core/Color.h"
#include "core/Scanlines.h"
#include "pickers/BAxisColorPicker.h"
#include "pickers/GAxisColorPicker.h"
#include "pickers/RAxisColorPicker.h"
#include "support/WidgetTestUtils.h"

namespace {

struct Events {
  std::vector<TColor> changes;
  void Attach(TRGBAxisColorPicker& p) {
    p.OnChange = [this, &p](QObject*) { changes.push_back(p.SelectedColor()); };
  }
};

void Show(QWidget& w) {
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QApplication::processEvents();
}

// Pixel of the grabbed control as a color (0x00BBGGRR).
TColor Shown(QWidget& w, int x, int y) { return PixelToColor(testutil::PixelAt(testutil::Grab(w), x, y)); }

struct BoxCase {
  const char* name;
  std::function<std::unique_ptr<TRGBAxisColorPicker>()> make;
  TColor selected;
  const char* hint;
  TColor topLeft, bottomRight;
};

class NewBox : public ::testing::TestWithParam<BoxCase> {};

}  // namespace

TEST_P(NewBox, ShowsItsSliceAndReportsItsDefault) {
  const BoxCase& c = GetParam();
  auto p = c.make();
  EXPECT_EQ(p->SelectedColor(), c.selected);
  EXPECT_EQ(p->RValue(), GetRValue(c.selected));
  EXPECT_EQ(p->GValue(), GetGValue(c.selected));
  EXPECT_EQ(p->BValue(), GetBValue(c.selected));
  EXPECT_EQ(p->HintFormat(), QString::fromUtf8(c.hint));
  EXPECT_EQ(p->HintFormat().size(), 21);
  EXPECT_EQ(p->MarkerStyle(), msCircle);
  Show(*p);
  EXPECT_EQ(Shown(*p, 0, 0), c.topLeft);
  EXPECT_EQ(Shown(*p, 255, 255), c.bottomRight);
}

INSTANTIATE_TEST_SUITE_P(
    Members, NewBox,
    ::testing::Values(
        BoxCase{"Red", [] { return std::make_unique<TRAxisColorPicker>(); }, 255, "G: %g B: %b\rHex: %hex",
                RGB(255, 255, 0), RGB(255, 0, 255)},
        BoxCase{"Green", [] { return std::make_unique<TGAxisColorPicker>(); }, 65280, "R: %r B: %b\rHex: %hex",
                RGB(255, 255, 0), RGB(0, 255, 255)},
        BoxCase{"Blue", [] { return std::make_unique<TBAxisColorPicker>(); }, 16711680, "R: %r G: %g\rHex: %hex",
                RGB(0, 255, 255), RGB(255, 0, 255)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RGBAxisColorPicker, ChannelWritesClampAndMoveTheMarker) {
  TRAxisColorPicker p;
  p.SetGValue(300);
  EXPECT_EQ(p.GValue(), 255);
  EXPECT_EQ(p.SelectedColor(), RGB(255, 255, 0));
  p.SetBValue(-4);
  EXPECT_EQ(p.BValue(), 0);
  p.SetBValue(255);
  p.SetGValue(0);
  EXPECT_EQ(p.MarkerX(), 256);  // Round(255 * (256 / 255)); the paint clamps it
  EXPECT_EQ(p.MarkerY(), 256);
  p.SetRValue(10);  // the fixed channel: a new picture
  Show(p);
  EXPECT_EQ(Shown(p, 0, 0), RGB(10, 255, 0));
  EXPECT_EQ(p.DrawnX(), 255);

  // Resized to 255 x 250 the marker for blue 255 lies at 255 and is drawn at 254.
  p.resize(255, 250);
  EXPECT_EQ(p.MarkerX(), 255);
  p.repaint();
  EXPECT_EQ(p.DrawnX(), 254);
  EXPECT_EQ(p.DrawnY(), 249);
}

TEST(RGBAxisColorPicker, EveryPaintRaisesOnChange) {
  TGAxisColorPicker p;
  Show(p);
  Events ev;
  ev.Attach(p);
  p.repaint();
  p.repaint();
  EXPECT_EQ(ev.changes.size(), 2u);
  // A color write raises nothing until the paint.
  p.SetSelectedColor(RGB(1, 2, 3));
  EXPECT_EQ(ev.changes.size(), 2u);
  p.repaint();
  EXPECT_EQ(ev.changes.back(), RGB(1, 2, 3));
}

TEST(RGBAxisColorPicker, MouseSelectsTheShownPixel) {
  TRAxisColorPicker p;
  Show(p);
  QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(100, 50));
  EXPECT_EQ(p.SelectedColor(), RGB(255, 205, 100));
  EXPECT_TRUE(p.CursorClipped());
  QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(100, 50));
  EXPECT_FALSE(p.CursorClipped());
  p.repaint();
  EXPECT_EQ(p.GValue(), 205);
  EXPECT_EQ(p.BValue(), 100);

  // A right click moves the marker at once but selects only when released.
  QTest::mousePress(&p, Qt::RightButton, {}, QPoint(20, 30));
  EXPECT_EQ(p.SelectedColor(), RGB(255, 205, 100));
  EXPECT_EQ(p.MarkerX(), 20);
  QTest::mouseRelease(&p, Qt::RightButton, {}, QPoint(20, 30));
  EXPECT_EQ(p.SelectedColor(), RGB(255, 225, 20));

  // A press on the drawn marker's outline takes that (inverted) pixel.
  p.repaint();
  int ringY = -1;
  for (int y = 22; y < 30 && ringY < 0; ++y)
    if (Shown(p, 20, y) != RGB(255, 255 - y, 20)) ringY = y;
  ASSERT_GE(ringY, 0);
  const TColor ring = Shown(p, 20, ringY);
  QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(20, ringY));
  EXPECT_EQ(p.SelectedColor(), ring);
  QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(20, ringY));
}

TEST(RGBAxisColorPicker, ArrowKeysStepFromTheDrawnMarker) {
  TBAxisColorPicker p;  // red across, green up
  p.SetSelectedColor(RGB(0, 128, 255));
  Show(p);
  ASSERT_EQ(p.DrawnX(), 0);
  const int y = p.DrawnY();
  Events ev;
  ev.Attach(p);

  // At the left edge Left selects the edge pixel again.
  QTest::keyClick(&p, Qt::Key_Left);
  QApplication::processEvents();
  EXPECT_EQ(p.DrawnX(), 0);
  EXPECT_EQ(p.SelectedColor(), RGB(0, 255 - y, 255));

  // Ctrl steps ten pixels and raises OnChange twice: old color, then the new one.
  ev.changes.clear();
  QTest::keyClick(&p, Qt::Key_Right, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(p.DrawnX(), 10);
  ASSERT_EQ(ev.changes.size(), 2u);
  EXPECT_EQ(ev.changes[0], RGB(0, 255 - y, 255));
  EXPECT_EQ(ev.changes[1], RGB(10, 255 - y, 255));
}

TEST(RGBAxisColorPicker, WebSafeSnapsThePictureButNotTheStoredColor) {
  TRAxisColorPicker p;
  p.SetSelectedColor(RGB(200, 100, 30));
  Show(p);
  p.SetWebSafe(true);
  EXPECT_EQ(p.SelectedColor(), RGB(200, 100, 30));
  EXPECT_EQ(Shown(p, 40, 255 - 100), RGB(204, 102, 51));
  // Written while on, a color is snapped before it is taken apart.
  p.SetSelectedColor(RGB(25, 26, 255));
  EXPECT_EQ(p.SelectedColor(), RGB(0, 51, 255));
  EXPECT_EQ(p.GValue(), 51);
}
