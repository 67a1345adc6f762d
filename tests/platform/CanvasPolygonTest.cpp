// Polygons: the fill meets the outline without gaps, and a wide inverting outline
// touches every pixel once.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/Canvas.h"

namespace {

constexpr QRgb kBack = 0xFF102030u;

QImage Blank() {
  QImage img(40, 40, QImage::Format_RGB32);
  img.fill(kBack);
  return img;
}

QRgb Px(const QImage& img, int x, int y) { return img.pixel(x, y) & 0x00FFFFFFu; }

const std::vector<TPoint> kHexagon = {{20, 31}, {29, 25}, {29, 15}, {20, 9}, {11, 15}, {11, 25}};

}  // namespace

TEST(CanvasPolygon, FillAndOutlineLeaveNoGaps) {
  QImage img = Blank();
  TCanvas c(&img);
  c.Brush.Color = RGB(255, 0, 0);
  c.Pen.Color = RGB(255, 0, 0);
  c.Polygon(kHexagon);
  // Every row of the shape is one unbroken run.
  for (int y = 9; y <= 31; ++y) {
    int runs = 0;
    for (int x = 0; x < 40; ++x)
      if (Px(img, x, y) != (kBack & 0xFFFFFFu) && (x == 0 || Px(img, x - 1, y) == (kBack & 0xFFFFFFu))) ++runs;
    EXPECT_EQ(runs, 1) << "row " << y;
  }
  EXPECT_EQ(Px(img, 20, 20), 0xFF0000u);
  EXPECT_EQ(Px(img, 10, 20), kBack & 0xFFFFFFu);
}

TEST(CanvasPolygon, WideInvertingOutlineTouchesEachPixelOnce) {
  const QImage before = Blank();
  QImage img = before;
  TCanvas c(&img);
  c.Brush.Style = bsClear;
  c.Pen.Mode = pmXor;
  c.Pen.Color = clWhite;
  c.Pen.Width = 2;
  c.Polygon(kHexagon);
  // Along the vertical edges both pen columns are inverted on every row.
  for (int y = 16; y < 25; ++y) {
    EXPECT_EQ(Px(img, 11, y), 0xFFFFFFu & ~Px(before, 11, y)) << y;
    EXPECT_EQ(Px(img, 12, y), 0xFFFFFFu & ~Px(before, 12, y)) << y;
    EXPECT_EQ(Px(img, 13, y), Px(before, 13, y)) << y;
  }
  c.Polygon(kHexagon);
  EXPECT_EQ(img, before);
}
