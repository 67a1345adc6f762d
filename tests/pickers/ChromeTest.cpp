// The pickers' chrome on the desktop: slider arrows and the honeycomb's arrow stay
// readable under a dark palette (WCAG contrast of at least 3 against the background,
// measured from the pixels), backgrounds take the page's color, and a focused picker
// shows a focus ring.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <map>

#include "core/Contrast.h"
#include "pickers/HColorPicker.h"
#include "pickers/HSVColorPicker.h"
#include "pickers/HexaColorPicker.h"
#include "pickers/SLHColorPicker.h"
#include "platform/ContrastInk.h"
#include "platform/FocusRing.h"
#include "platform/SysColors.h"
#include "support/DarkPalette.h"
#include "support/WidgetTestUtils.h"

namespace {

void ShowActive(QWidget& w) {
  w.show();
  w.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

TColor ColorAt(const QImage& img, int x, int y) { return FromQColor(QColor(img.pixel(x, y))); }

// The most frequent color of an area other than Back: the shape drawn there.
TColor ShapeColor(const QImage& img, const QRect& area, TColor Back) {
  std::map<TColor, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (ColorAt(img, x, y) != Back) ++counts[ColorAt(img, x, y)];
  TColor best = clNone;
  int most = 0;
  for (const auto& [c, n] : counts)
    if (n > most) best = c, most = n;
  return best;
}

}  // namespace

TEST(Chrome, SliderArrowsStandOutOnADarkPaletteFocusedOrNot) {
  testutil::TDarkPalette dark;
  QWidget page;
  auto* hue = new THColorPicker(&page);
  auto* other = new THColorPicker(&page);
  other->move(0, 40);
  ShowActive(page);
  for (bool focused : {false, true}) {
    if (focused) hue->setFocus();
    else other->setFocus();
    QApplication::processEvents();
    const QImage img = testutil::Grab(*hue).convertToFormat(QImage::Format_RGB32);
    const TColor back = ColorAt(img, img.width() - 1, img.height() - 1);
    const TColor arrow = ShapeColor(img, QRect(0, 13, img.width(), img.height() - 13), back);
    ASSERT_NE(arrow, clNone);
    EXPECT_GE(ContrastRatio(arrow, back), 3.0) << (focused ? "focused" : "unfocused");
  }
}

TEST(Chrome, HoneycombArrowStandsOutOnADarkPalette) {
  testutil::TDarkPalette dark;
  THexaColorPicker hexa;
  hexa.show();
  const QImage img = testutil::Grab(hexa).convertToFormat(QImage::Format_RGB32);
  const TRect s = hexa.Layout().SliderRect();
  const TColor back = ColorAt(img, img.width() - 1, 0);
  const int x = s.Left + 13;  // the arrow's tip, one pixel right of the 12-pixel bar
  const TColor arrow = ShapeColor(img, QRect(x, s.Top - 5, img.width() - x, s.Bottom - s.Top + 10), back);
  ASSERT_NE(arrow, clNone);
  EXPECT_GE(ContrastRatio(arrow, back), 3.0);
}

TEST(Chrome, UnderALightPaletteTheArrowsKeepTheirExactColors) {
  QWidget page;
  auto* hue = new THColorPicker(&page);
  ShowActive(page);
  hue->setFocus();
  QApplication::processEvents();
  const QImage img = testutil::Grab(*hue).convertToFormat(QImage::Format_RGB32);
  // The arrow's tip column under the strip at ArrowPos 0 (x = 6).
  EXPECT_EQ(ColorAt(img, 6, 18), clBlack);
}

TEST(Chrome, BackgroundsTakeTheColorOfThePageTheySitOn) {
  // A widget does not own the style it is given: the style outlives it.
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  QTabWidget tabs;
  tabs.setStyle(fusion.get());
  auto* page = new QWidget;
  tabs.addTab(page, QStringLiteral("Wheel"));
  auto* wheel = new THSVColorPicker(page);
  wheel->resize(100, 120);  // room below the disc
  tabs.resize(300, 300);
  tabs.show();
  QApplication::processEvents();
  // What the page shows beside the wheel, and the wheel's own background below its disc.
  const QImage shot = tabs.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QPoint beside = page->mapTo(&tabs, QPoint(200, 50));
  const QPoint below = wheel->mapTo(&tabs, QPoint(50, 110));
  EXPECT_EQ(shot.pixel(below), shot.pixel(beside));
  // Outside a tab widget the window's color, as before.
  QWidget plain;
  auto* w2 = new THSVColorPicker(&plain);
  w2->resize(100, 120);
  plain.show();
  const QImage img = testutil::Grab(*w2).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(ColorAt(img, 50, 110), FromQColor(plain.palette().color(QPalette::Window)));
}

TEST(Chrome, FocusedPickersShowARingAroundThemOnThePage) {
  QWidget page;
  page.resize(400, 300);
  auto* hue = new THColorPicker(&page);
  hue->move(20, 20);
  auto* slh = new TSLHColorPicker(&page);
  slh->move(20, 60);
  ShowActive(page);
  hue->setFocus();
  QApplication::processEvents();
  TFocusRing* ring = TFocusRing::Of(hue);
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->isVisible());
  EXPECT_EQ(ring->geometry(), hue->geometry().adjusted(-2, -2, 2, 2));
  const QImage shot = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb highlight = page.palette().color(QPalette::Highlight).rgb();
  // Two tones, so a control of the highlight's color keeps its ring: the highlight
  // outside, black or white (on this window) next to the control.
  const QRgb ink = ContrastingInk(page.palette().color(QPalette::Window)).rgb();
  EXPECT_EQ(shot.pixel(hue->geometry().left() - 2, 30), highlight);
  EXPECT_EQ(shot.pixel(hue->geometry().left() - 1, 30), ink);
  EXPECT_EQ(shot.pixel(hue->geometry().right() + 1, 30), ink);
  EXPECT_EQ(shot.pixel(hue->geometry().right() + 2, 30), highlight);
  // Inside a composite the ring goes round the child, on the page.
  QWidget* inner = slh->focusProxy();
  ASSERT_NE(inner, nullptr);
  inner->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(ring->isVisible());
  TFocusRing* innerRing = TFocusRing::Of(inner);
  ASSERT_NE(innerRing, nullptr);
  EXPECT_EQ(innerRing->parentWidget(), &page);
  EXPECT_EQ(innerRing->geometry(), QRect(inner->mapTo(&page, QPoint(0, 0)), inner->size()).adjusted(-2, -2, 2, 2));
  // It follows the control.
  slh->move(30, 70);
  EXPECT_EQ(innerRing->geometry(), QRect(inner->mapTo(&page, QPoint(0, 0)), inner->size()).adjusted(-2, -2, 2, 2));
}
