// Pictures at device pixels: at ratios 1, 1.5 and 2 every gradient pixel is the
// picker's formula at the device pixel's centre, and shapes drawn over the pictures
// (disc edges, markers, arrows, cells) are antialiased.
#include <gtest/gtest.h>

#include <cmath>

#include "core/DiscGeometry.h"
#include "core/RGBHSLUtils.h"
#include "core/RGBHSVUtils.h"
#include "pickers/HColorPicker.h"
#include "pickers/HSVColorPicker.h"
#include "pickers/HexaColorPicker.h"
#include "pickers/SLColorPicker.h"
#include "support/WidgetTestUtils.h"

namespace {

constexpr double kRatios[] = {1.0, 1.5, 2.0};

std::uint32_t Px(const QImage& img, int x, int y) { return img.pixel(x, y) & 0x00FFFFFFu; }

// The logical coordinate of device pixel d's centre, on the grid where logical pixel
// x has its centre at x.
double Logical(int d, double ratio) { return (d + 0.5) / ratio - 0.5; }

// Pixels differing from all their four neighbours' extremes: mixes along an edge.
bool Between(std::uint32_t p, std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int v = int(p >> shift & 0xFF), lo = int(std::min(a >> shift & 0xFF, b >> shift & 0xFF)),
              hi = int(std::max(a >> shift & 0xFF, b >> shift & 0xFF));
    if (v < lo || v > hi) return false;
  }
  return p != a && p != b;
}

}  // namespace

TEST(DevicePixels, SquareGradientFollowsItsFormulaAtDevicePixelCentres) {
  TSLColorPicker sl;
  sl.resize(120, 120);
  sl.SetHue(210);
  sl.SetSaturation(0);
  sl.SetLuminance(255);  // the marker sits in the top-left corner, out of the way
  sl.HandleNeeded();
  for (double ratio : kRatios) {
    const QImage img = sl.RenderAt(ratio);
    ASSERT_EQ(img.width(), int(std::ceil(120 * ratio)));
    int checked = 0;
    for (int y = int(12 * ratio); y < img.height(); y += 3)
      for (int x = int(12 * ratio); x < img.width(); x += 3) {
        const int j = std::clamp(int(std::floor(Logical(x, ratio) * 256 / 120)), 0, 255);
        const int i = std::clamp(int(std::floor(Logical(y, ratio) * 256 / 120)), 0, 255);
        ASSERT_EQ(Px(img, x, y), HSLToQuad(210, j, 255 - i).AsInteger()) << ratio << " at " << x << "," << y;
        ++checked;
      }
    EXPECT_GT(checked, 1000);
  }
  // Ratio 1 is what the screen showed before device pixels.
  EXPECT_EQ(sl.RenderAt(1.0).convertToFormat(QImage::Format_RGB32), testutil::Grab(sl));
}

TEST(DevicePixels, WheelPixelsFollowTheDiscFormulasAndItsRimIsAntialiased) {
  THSVColorPicker wheel;
  wheel.resize(204, 204);
  wheel.SetShowHueLine(false);
  wheel.SetShowSaturationCircle(false);
  wheel.SetShowSelectionCircle(false);
  wheel.SetValue(200);
  wheel.HandleNeeded();
  const int r = 102;
  for (double ratio : kRatios) {
    const QImage img = wheel.RenderAt(ratio);
    int inside = 0;
    const std::uint32_t back = Px(img, 0, 0);
    for (int y = 0; y < img.height(); y += 2)
      for (int x = 0; x < img.width(); x += 2) {
        const long double dx = Logical(x, ratio) - r, dy = Logical(y, ratio) - r;
        const long double d = std::sqrt(dx * dx + dy * dy);
        if (d < r - 2) {
          const int s = std::min(DiscPixelSaturation(dx, dy, r), 255);
          ASSERT_EQ(Px(img, x, y), HSVToQuad(DiscPixelHue(dx, dy), s, 200).AsInteger())
              << ratio << " at " << x << "," << y;
          ++inside;
        }
      }
    EXPECT_GT(inside, 5000) << ratio;
    // On the rim, device pixels mix the background and the picture.
    int blends = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const long double dx = Logical(x, ratio) - r, dy = Logical(y, ratio) - r;
        const long double d = std::sqrt(dx * dx + dy * dy);
        if (d < r - 1.5 || d > r + 1.5) continue;
        const int s = std::min(DiscPixelSaturation(dx, dy, r), 255);
        const std::uint32_t p = Px(img, x, y), formula = HSVToQuad(DiscPixelHue(dx, dy), s, 200).AsInteger();
        if (Between(p, back, formula)) ++blends;
      }
    if (ratio == 1.0)
      EXPECT_EQ(blends, 0);
    else
      EXPECT_GT(blends, 300) << ratio;
  }
}

TEST(DevicePixels, SliderArrowIsAntialiased) {
  THColorPicker hue(nullptr);
  hue.HandleNeeded();
  for (double ratio : {1.0, 1.5, 2.0}) {
    const QImage img = hue.RenderAt(ratio);
    // The arrow under the strip: solid in its middle, blended on its slanted sides.
    const std::uint32_t back = Px(img, img.width() - 1, img.height() - 1);
    const std::uint32_t arrow = Px(img, int(6.5 * ratio), int(19.5 * ratio));
    ASSERT_NE(arrow, back) << ratio;
    int blends = 0;
    for (int y = int(13 * ratio); y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (Between(Px(img, x, y), back, arrow)) ++blends;
    if (ratio == 1.0)
      EXPECT_EQ(blends, 0);
    else
      EXPECT_GT(blends, 4) << ratio;
  }
}

TEST(DevicePixels, HexagonCellsKeepTheirColorsAndGetSmoothEdges) {
  THexaColorPicker hexa;
  hexa.HandleNeeded();
  const QImage flat = hexa.RenderAt(1.0);
  for (double ratio : {1.5, 2.0}) {
    const QImage img = hexa.RenderAt(ratio);
    // A cell's middle keeps the color it has at ratio 1.
    for (TPoint p : {TPoint{96, 92}, TPoint{60, 60}, TPoint{130, 120}}) {
      EXPECT_EQ(Px(img, int((p.X + 0.5) * ratio), int((p.Y + 0.5) * ratio)), Px(flat, p.X, p.Y))
          << ratio << " at " << p.X << "," << p.Y;
    }
    // More distinct colors than at ratio 1: the cells' edges are blended.
    QSet<std::uint32_t> colors, flatColors;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) colors.insert(Px(img, x, y));
    for (int y = 0; y < flat.height(); ++y)
      for (int x = 0; x < flat.width(); ++x) flatColors.insert(Px(flat, x, y));
    EXPECT_GT(colors.size(), flatColors.size() + 100) << ratio;
  }
}
