// Marker shapes, checked pixel by pixel on a small patterned image.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "pickers/SelPropUtils.h"
#include "platform/Canvas.h"

namespace {

constexpr int kSize = 40;
constexpr int kX = 20, kY = 20;

// Every pixel different, so a stray write cannot go unnoticed.
QImage Pattern() {
  QImage img(kSize, kSize, QImage::Format_RGB32);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) img.setPixel(x, y, qRgb(x * 6, y * 6, (x * 7 + y * 3) & 0xFF));
  return img;
}

QRgb Px(const QImage& img, int x, int y) { return img.pixel(x, y) & 0x00FFFFFFu; }

// The pixels that differ between two images.
std::vector<TPoint> Changed(const QImage& a, const QImage& b) {
  std::vector<TPoint> out;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (Px(a, x, y) != Px(b, x, y)) out.push_back(TPoint{x, y});
  return out;
}

struct InvertingCase {
  const char* name;
  std::function<void(TCanvas&)> draw;
};

class InvertingMarker : public ::testing::TestWithParam<InvertingCase> {};

TEST_P(InvertingMarker, InvertsOnlyInsideItsBoxAndTwiceRestores) {
  const QImage before = Pattern();
  QImage img = before;
  TCanvas c(&img);
  GetParam().draw(c);
  const auto changed = Changed(before, img);
  ASSERT_FALSE(changed.empty());
  for (const TPoint& p : changed) {
    EXPECT_TRUE(p.X >= kX - 5 && p.X <= kX + 4 && p.Y >= kY - 5 && p.Y <= kY + 4) << p.X << "," << p.Y;
    EXPECT_EQ(Px(img, p.X, p.Y), 0xFFFFFFu & ~Px(before, p.X, p.Y)) << "not inverted at " << p.X << "," << p.Y;
  }
  // The canvas is left in its normal state.
  EXPECT_EQ(c.Pen.Mode, pmCopy);
  EXPECT_EQ(c.Brush.Style, bsSolid);
  GetParam().draw(c);
  EXPECT_TRUE(Changed(before, img).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, InvertingMarker,
    ::testing::Values(InvertingCase{"Circle", [](TCanvas& c) { DrawMarkerCircle(kX, kY, c); }},
                      InvertingCase{"Square", [](TCanvas& c) { DrawMarkerSquare(kX, kY, c); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarkerShapes, SquareIsTheOutlineOfItsBoxAndCircleTouchesEverySide) {
  const QImage before = Pattern();
  QImage sq = before, ci = before;
  TCanvas cs(&sq), cc(&ci);
  DrawMarkerSquare(kX, kY, cs);
  DrawMarkerCircle(kX, kY, cc);
  for (int y = kY - 5; y <= kY + 4; ++y)
    for (int x = kX - 5; x <= kX + 4; ++x) {
      const bool border = x == kX - 5 || x == kX + 4 || y == kY - 5 || y == kY + 4;
      EXPECT_EQ(Px(sq, x, y) != Px(before, x, y), border) << x << "," << y;
    }
  // The circle reaches each side of its box at the middle and leaves the corners and
  // the centre alone.
  EXPECT_NE(Px(ci, kX - 5, kY), Px(before, kX - 5, kY));
  EXPECT_NE(Px(ci, kX + 4, kY), Px(before, kX + 4, kY));
  EXPECT_NE(Px(ci, kX, kY - 5), Px(before, kX, kY - 5));
  EXPECT_NE(Px(ci, kX, kY + 4), Px(before, kX, kY + 4));
  EXPECT_EQ(Px(ci, kX - 5, kY - 5), Px(before, kX - 5, kY - 5));
  EXPECT_EQ(Px(ci, kX, kY), Px(before, kX, kY));
}

TEST(MarkerShapes, CrossFillsExactlyItsFourArms) {
  const QImage before = Pattern();
  QImage img = before;
  TCanvas c(&img);
  c.Brush.Style = bsClear;  // a clear brush still gives solid arms
  DrawMarkerCross(kX, kY, c, clRed);
  const TRect arms[] = {{kX - 10, kY - 2, kX - 5, kY + 1},
                        {kX - 2, kY - 10, kX + 1, kY - 5},
                        {kX + 4, kY - 2, kX + 9, kY + 1},
                        {kX - 2, kY + 4, kX + 1, kY + 9}};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      bool inArm = false;
      for (const TRect& r : arms) inArm = inArm || r.Contains(x, y);
      EXPECT_EQ(Px(img, x, y), inArm ? 0xFF0000u : Px(before, x, y)) << x << "," << y;
    }
  // The marked pixel and its eight neighbours stay visible.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) EXPECT_EQ(Px(img, kX + dx, kY + dy), Px(before, kX + dx, kY + dy));
}

TEST(MarkerShapes, CrossCircleLeavesItsBandsFreeForTheRestOfThePaint) {
  QImage img(kSize, kSize, QImage::Format_RGB32);
  img.fill(Qt::white);
  TCanvas c(&img);
  DrawMarkerCrossCircle(kX, kY, c, clBlue);
  EXPECT_EQ(c.Brush.Style, bsSolid);
  auto inBands = [](int x, int y) {
    return (x >= kX - 6 && x < kX + 6 && y >= kY - 1 && y < kY + 1) ||
           (x >= kX - 1 && x < kX + 1 && y >= kY - 6 && y < kY + 6);
  };
  int ring = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (Px(img, x, y) == 0xFFFFFFu) continue;
      ++ring;
      EXPECT_EQ(Px(img, x, y), 0x0000FFu);
      EXPECT_FALSE(inBands(x, y)) << x << "," << y;
      EXPECT_TRUE(x >= kX - 5 && x <= kX + 4 && y >= kY - 5 && y <= kY + 4) << x << "," << y;
    }
  EXPECT_GT(ring, 20);  // two rings, not a few stray dots
  // Both rings: the outer touches column X-5, the inner column X-4, beside the gap.
  EXPECT_EQ(Px(img, kX - 5, kY + 1), 0x0000FFu);
  EXPECT_EQ(Px(img, kX - 4, kY + 1), 0x0000FFu);

  // Later drawing in the same paint does not reach the bands ...
  c.Brush.Color = clBlack;
  c.FillRect(TRect{0, 0, kSize, kSize});
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) EXPECT_EQ(Px(img, x, y) == 0xFFFFFFu, inBands(x, y)) << x << "," << y;
  // ... until the canvas is reset for the next paint.
  c.ResetClip();
  c.FillRect(TRect{0, 0, kSize, kSize});
  EXPECT_EQ(Px(img, kX, kY), 0u);
}

TEST(MarkerShapes, MarkersAtTheEdgeAreClipped) {
  QImage img(8, 8, QImage::Format_RGB32);
  img.fill(Qt::white);
  TCanvas c(&img);
  DrawMarkerCircle(0, 0, c);
  DrawMarkerSquare(7, 7, c);
  DrawMarkerCross(0, 7, c, clBlack);
  DrawMarkerCrossCircle(7, 0, c, clBlack);
  // Drawn where it overlaps the image (the sanitizers check nothing went outside).
  EXPECT_EQ(Px(img, 2, 2), 0u);
}

}  // namespace
