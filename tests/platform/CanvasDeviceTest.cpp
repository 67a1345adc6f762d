// The canvas on an image of device pixels: rectangles snap to whole device pixels,
// shapes are antialiased, pictures are sampled at device pixel centres.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "platform/Canvas.h"

namespace {

constexpr QRgb kBack = 0x102030u;

QImage Blank(int LogicalSide, double Ratio) {
  const int side = int(std::ceil(LogicalSide * Ratio));
  QImage img(side, side, QImage::Format_RGB32);
  img.fill(0xFF000000u | kBack);
  img.setDevicePixelRatio(Ratio);
  return img;
}

QRgb Px(const QImage& img, int x, int y) { return img.pixel(x, y) & 0x00FFFFFFu; }

// Pixels that are neither of two colors: the blended edge of a shape.
int Blended(const QImage& img, QRgb A, QRgb B) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (Px(img, x, y) != A && Px(img, x, y) != B) ++n;
  return n;
}

}  // namespace

TEST(CanvasDevice, NeighbouringRectanglesMeetWithoutGapOrOverlapAtEveryRatio) {
  for (double ratio : {1.25, 1.5, 2.0}) {
    QImage img = Blank(20, ratio);
    TCanvas c(&img);
    c.Pen.Mode = pmXor;
    c.Pen.Color = clWhite;
    c.Pen.Style = psSolid;
    c.Brush.Style = bsClear;
    // Xor twice would cancel: every device pixel of 0..20 is covered exactly once.
    for (int x = 0; x < 20; ++x) c.Rectangle(x, 0, x + 1, 20);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        ASSERT_EQ(Px(img, x, y), kBack ^ 0xFFFFFFu) << ratio << " at " << x << "," << y;
  }
}

TEST(CanvasDevice, RectangleCoversTheDevicePixelsOfItsLogicalOnes) {
  QImage img = Blank(10, 2.0);
  TCanvas c(&img);
  c.Brush.Color = RGB(255, 0, 0);
  c.FillRect(TRect{2, 3, 5, 4});
  EXPECT_EQ(Px(img, 4, 6), 0xFF0000u);
  EXPECT_EQ(Px(img, 9, 7), 0xFF0000u);
  EXPECT_EQ(Px(img, 3, 6), kBack);
  EXPECT_EQ(Px(img, 10, 6), kBack);
  EXPECT_EQ(Px(img, 4, 8), kBack);
  // A pixel read back is the device pixel under the logical pixel's centre.
  EXPECT_EQ(c.Pixel(4, 3), RGB(255, 0, 0));
  EXPECT_EQ(c.Pixel(5, 3), RGB(0x10, 0x20, 0x30));
}

TEST(CanvasDevice, ShapesHaveAntialiasedEdgesAndSolidInsides) {
  struct Case {
    const char* name;
    void (*draw)(TCanvas&);
  };
  const Case cases[] = {
      {"ellipse", [](TCanvas& c) { c.Ellipse(4, 4, 36, 36); }},
      {"polygon", [](TCanvas& c) { c.Polygon({{20, 3}, {36, 30}, {4, 34}}); }},
  };
  for (const Case& k : cases) {
    for (double ratio : {1.5, 2.0}) {
      QImage img = Blank(40, ratio);
      TCanvas c(&img);
      c.Brush.Color = clWhite;
      c.Pen.Color = clWhite;
      k.draw(c);
      EXPECT_EQ(Px(img, int(20 * ratio), int(22 * ratio)), 0xFFFFFFu) << k.name << " " << ratio;
      EXPECT_EQ(Px(img, 0, 0), kBack) << k.name << " " << ratio;
      EXPECT_GT(Blended(img, kBack, 0xFFFFFFu), 20) << k.name << " " << ratio;
    }
    // At ratio 1 the rules stay pixel-exact: no blended pixel.
    QImage img = Blank(40, 1.0);
    TCanvas c(&img);
    c.Brush.Color = clWhite;
    c.Pen.Color = clWhite;
    k.draw(c);
    EXPECT_EQ(Blended(img, kBack, 0xFFFFFFu), 0) << k.name;
  }
}

TEST(CanvasDevice, InvertingOutlineInvertsInProportionToItsCover) {
  QImage img = Blank(20, 2.0);
  img.fill(0xFF000000u);
  TCanvas c(&img);
  c.Pen.Mode = pmNot;
  c.Brush.Style = bsClear;
  c.Ellipse(5, 5, 15, 15);
  // The ring's middle is inverted fully, its edges partly, the centre not at all.
  EXPECT_EQ(Px(img, 20, 11), 0xFFFFFFu);
  EXPECT_EQ(Px(img, 20, 20), 0u);
  EXPECT_GT(Blended(img, 0u, 0xFFFFFFu), 20);
}

TEST(CanvasDevice, PicturesAreSampledAtDevicePixelCentres) {
  // A 4-column picture stretched over 10 logical pixels: column x of ratio 1 shows
  // source x * 4 / 10; device pixel d shows it at x = (d + 0.5) / ratio - 0.5.
  QImage src(4, 1, QImage::Format_RGB32);
  for (int i = 0; i < 4; ++i) src.setPixel(i, 0, 0xFF000000u | QRgb(i + 1));
  for (double ratio : {1.0, 1.5, 2.0}) {
    QImage img = Blank(10, ratio);
    TCanvas c(&img);
    c.StretchDraw(TRect{0, 0, 10, 1}, src);
    const int devices = int(std::floor(10 * ratio + 0.5));
    for (int d = 0; d < devices; ++d) {
      const double x = (d + 0.5) / ratio - 0.5;
      const int expected = std::clamp(int(std::floor(x * 4 / 10)), 0, 3) + 1;
      EXPECT_EQ(Px(img, d, 0), QRgb(expected)) << ratio << " device " << d;
    }
  }
}
