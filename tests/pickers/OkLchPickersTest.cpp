// The OKLCH plane and sliders: their pictures against the core's colors, the edges of
// the gamuts, and selecting by mouse and keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>

#include "PickerTestUtils.h"
#include "core/OkLchRaster.h"
#include "pickers/OkLchPlanePicker.h"
#include "pickers/OkLchSliderPicker.h"
#include "support/DarkPalette.h"

namespace {

using namespace pickertest;

TColor ColorOf(const QImage& Image, int X, int Y) {
  const QRgb p = Image.pixel(X, Y);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

int Gap(TColor A, TColor B) {
  return std::max({std::abs(GetRValue(A) - GetRValue(B)), std::abs(GetGValue(A) - GetGValue(B)),
                   std::abs(GetBValue(A) - GetBValue(B))});
}

TColor WindowColor() {
  const QColor c = QApplication::palette().color(QPalette::Window);
  return RGB(c.red(), c.green(), c.blue());
}

// A plane of 241 x 201 pixels: chroma 0.37 / 240 per column, lightness 1 / 200 per row;
// its marker parked in the bottom-left corner.
struct OkLchPlane : ::testing::Test {
  TOkLchPlanePicker plane;
  int changes = 0;
  void SetUp() override {
    plane.resize(241, 201);
    plane.SetHue(30);
    plane.SetLightness(0);
    plane.SetChroma(0);
    plane.OnChange = [this](QObject*) { ++changes; };
  }
  // The edges of sRGB and P3 in row Y, in columns.
  int Column(double C) const { return int(std::lround(C / 0.37 * 240)); }
};

TEST_F(OkLchPlane, PicturesAreBuiltOnlyForTheFirstPaint) {
  EXPECT_TRUE(plane.Buffer().Empty());
  plane.SetHue(200);
  EXPECT_TRUE(plane.Buffer().Empty());
  plane.RenderAt(1.0);
  EXPECT_EQ(plane.Buffer().Image().size(), QSize(241, 201));
}

TEST_F(OkLchPlane, ShowsSrgbAsIsP3HatchedAndBeyondAsBackground) {
  plane.HandleNeeded();
  const QImage img = plane.RenderAt(1.0);
  for (int y : {40, 80, 120, 160}) {
    SCOPED_TRACE(y);
    const double L = 1 - y / 200.0, above = 1 - (y - 1) / 200.0;
    // An edge runs from the row above's column to this row's.
    const int xs = Column(SrgbChromaLimit(L, 30)), xp = Column(P3ChromaLimit(L, 30));
    const int xs0 = std::min(xs, Column(SrgbChromaLimit(above, 30))), xs1 = std::max(xs, Column(SrgbChromaLimit(above, 30)));
    const int xp0 = std::min(xp, Column(P3ChromaLimit(above, 30))), xp1 = std::max(xp, Column(P3ChromaLimit(above, 30)));
    ASSERT_LT(xs1 + 4, xp0);
    for (int x = 0; x < xs0 - 1; ++x)
      ASSERT_EQ(ColorOf(img, x, y), GamutMapToColor({L, x * 0.37 / 240, 30})) << x;
    // The sRGB edge: black or white.
    const TColor edge = ColorOf(img, xs, y);
    EXPECT_TRUE(edge == clBlack || edge == clWhite) << std::hex << edge;
    int hatched = 0;
    for (int x = xs1 + 2; x < xp0 - 1; ++x) {
      const TColor mapped = GamutMapToColor({L, x * 0.37 / 240, 30});
      if ((x + y) % 6 == 0) {
        ++hatched;
        EXPECT_GT(Gap(ColorOf(img, x, y), mapped), 20) << x;
      } else {
        ASSERT_LE(Gap(ColorOf(img, x, y), mapped), 1) << x;
      }
    }
    EXPECT_GT(hatched, 0);
    for (int x = xp1 + 2; x < 241; ++x) ASSERT_EQ(ColorOf(img, x, y), WindowColor()) << x;
  }
}

TEST_F(OkLchPlane, BeyondP3TakesADarkPalettesBackground) {
  testutil::TDarkPalette dark;
  const QImage img = plane.RenderAt(1.0);
  EXPECT_EQ(ColorOf(img, 240, 100), RGB(0x35, 0x35, 0x35));
  // The edge lines stand out on the dark gray too: white in the dark rows.
  const int xs = Column(SrgbChromaLimit(0.3, 30));
  EXPECT_EQ(ColorOf(img, xs, 140), clWhite);
  // In a light row the P3 dashes are black against the row's colors, lined with white
  // on the page's side, where black would be lost (row 40 lies in a dash).
  const int y = 40;
  const int xp1 = std::max(Column(P3ChromaLimit(1 - y / 200.0, 30)), Column(P3ChromaLimit(1 - (y - 1) / 200.0, 30)));
  EXPECT_EQ(ColorOf(img, xp1, y), clBlack);
  EXPECT_EQ(ColorOf(img, xp1 + 1, y), clWhite);
  EXPECT_EQ(ColorOf(img, xp1 + 2, y), RGB(0x35, 0x35, 0x35));
}

TEST_F(OkLchPlane, DevicePixelsShowTheColorsAtTheirCentres) {
  const QImage img = plane.RenderAt(2.0);
  ASSERT_EQ(img.size(), QSize(482, 402));
  // Device pixel (d, e) shows the logical point ((d + 0.5) / 2 - 0.5, (e + 0.5) / 2 - 0.5).
  // A plane this large is worked by two threads, rows 0-200 and 201-401: rows of both.
  for (int e : {100, 200, 201, 300})
    for (int d : {21, 60, 101}) {
      const double x = (d + 0.5) / 2 - 0.5, y = (e + 0.5) / 2 - 0.5;
      EXPECT_LE(Gap(ColorOf(img, d, e), GamutMapToColor({1 - y / 200, x * 0.37 / 240, 30})), 1) << d << "," << e;
    }
}

TEST_F(OkLchPlane, MouseAndKeysSelectByPixel) {
  plane.show();
  QApplication::setActiveWindow(&plane);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&plane));
  Press(plane, 120, 50);
  Drag(plane, 130, 60);
  Release(plane, 130, 60);
  EXPECT_EQ(changes, 3);
  EXPECT_DOUBLE_EQ(plane.Chroma(), 130 * 0.37 / 240);
  EXPECT_DOUBLE_EQ(plane.Lightness(), 1 - 60 / 200.0);
  EXPECT_EQ(plane.SelectedColor(), plane.GetColorAtPoint(130, 60));
  EXPECT_TRUE(plane.hasFocus());
  struct Key { Qt::Key key; Qt::KeyboardModifiers mods; int x, y; } keys[] = {
      {Qt::Key_Right, Qt::NoModifier, 131, 60}, {Qt::Key_Up, Qt::ControlModifier, 131, 50},
      {Qt::Key_Left, Qt::ControlModifier, 121, 50}, {Qt::Key_Down, Qt::NoModifier, 121, 51}};
  for (const Key& k : keys) {
    QTest::keyClick(&plane, k.key, k.mods);
    EXPECT_DOUBLE_EQ(plane.Chroma(), k.x * 0.37 / 240);
    EXPECT_DOUBLE_EQ(plane.Lightness(), 1 - k.y / 200.0);
    EXPECT_TRUE(plane.hasFocus());  // arrows never move the focus
  }
  EXPECT_EQ(changes, 7);
  // Out at the edges the values stop at the range's ends.
  for (int i = 0; i < 30; ++i) QTest::keyClick(&plane, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(plane.Lightness(), 1.0);
  Press(plane, 0, 200);
  EXPECT_EQ(plane.Chroma(), 0.0);
  EXPECT_EQ(plane.Lightness(), 0.0);
}

TEST_F(OkLchPlane, TakesAColorsOwnValuesQuietlyAndAGrayKeepsTheHue) {
  plane.SetSelectedColor(RGB(255, 0, 0));
  EXPECT_NEAR(plane.Lightness(), 0.6279553639, 1e-9);
  EXPECT_NEAR(plane.Chroma(), 0.2576833038, 1e-9);
  EXPECT_NEAR(plane.Hue(), 29.2338802796, 1e-7);
  EXPECT_EQ(plane.SelectedColor(), RGB(255, 0, 0));
  plane.SetSelectedColor(RGB(128, 128, 128));
  EXPECT_NEAR(plane.Hue(), 29.2338802796, 1e-7);
  EXPECT_NEAR(plane.Chroma(), 0, 1e-6);
  EXPECT_EQ(plane.SelectedColor(), RGB(128, 128, 128));
  EXPECT_EQ(changes, 0);
  plane.SetChroma(1);  // clamps
  EXPECT_EQ(plane.Chroma(), TOkLchPlanePicker::MaxChroma);
  plane.SetHue(-30);
  EXPECT_EQ(plane.Hue(), 330);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(plane.AccessibleValue(), QStringLiteral("lightness 59.99 %, chroma 0.370, hue 330.0"));
}

TEST(OkLchSlider, HueStripShowsEachHueAndHatchesWhatLeavesSrgb) {
  TOkLchSliderPicker strip(okHue);
  strip.resize(361, 16);
  strip.SetLch({0.7, 0.2, 0});  // the indicator at the left end
  const QImage img = strip.RenderAt(1.0);
  int outside = 0;
  for (int x = 4; x < 361; x += 3) {
    const TOkLch p{0.7, 0.2, double(x)};
    TOkGamut g;
    GamutMapToPixel(p, &g);
    for (int y = 0; y < 16; ++y) {
      const bool hatch = (x + y) % 6 == 0 || (g == ogBeyond && ((x - y) % 6 + 6) % 6 == 0);
      if (g == ogSrgb || !hatch) ASSERT_EQ(ColorOf(img, x, y), GamutMapToColor(p)) << x << " " << y;
      else ASSERT_NE(ColorOf(img, x, y), GamutMapToColor(p)) << x << " " << y;
    }
    outside += g != ogSrgb;
  }
  EXPECT_GT(outside, 10);
  // The indicator: black, white, black, white, black around its column.
  const QImage moved = (strip.SetValue(180), strip.RenderAt(1.0));
  EXPECT_EQ(ColorOf(moved, 180, 8), clBlack);
  EXPECT_EQ(ColorOf(moved, 179, 8), clWhite);
  EXPECT_EQ(ColorOf(moved, 178, 8), clBlack);
}

TEST(OkLchSlider, EndsAreTheRangesEndsAndKeysStepByPixel) {
  TOkLchSliderPicker slider(okChroma);
  slider.resize(101, 16);
  slider.show();
  QApplication::setActiveWindow(&slider);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&slider));
  int changes = 0;
  slider.OnChange = [&](QObject*) { ++changes; };
  Press(slider, 100, 5);
  EXPECT_DOUBLE_EQ(slider.Value(), TOkLchPlanePicker::MaxChroma);
  Release(slider, 0, 5);
  EXPECT_EQ(slider.Value(), 0.0);
  QTest::keyClick(&slider, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(slider.Value(), 10 * 0.37 / 100);
  QTest::keyClick(&slider, Qt::Key_Left);
  EXPECT_DOUBLE_EQ(slider.Value(), 9 * 0.37 / 100);
  EXPECT_EQ(changes, 4);
  // Setting the other channels is quiet; the reader hears the value in the fields' units.
  slider.SetLch({0.5, 0.1, 200});
  EXPECT_EQ(changes, 4);
  int v = 0, lo = 0, hi = 0;
  ASSERT_TRUE(slider.AccessibleRange(v, lo, hi));
  EXPECT_EQ(v, 100);
  EXPECT_EQ(hi, 370);
  EXPECT_EQ(slider.AccessibleValue(), QStringLiteral("0.100"));
}

}  // namespace
