/*
 * Pins the arithmetic of a round hue and saturation picker. Hue is the angle in degrees,
 * counter-clockwise from east, and saturation is the distance from the centre scaled to 0..255.
 * Functions that map a single point are checked first against hand-worked cases. The table class
 * is then compared pixel by pixel with those functions over several sizes and scales, and its
 * painting is compared with the table. The last tests cover the pixel rows of an ellipse and of
 * the ring left when a hole is cut from a disc; their spans exclude the right end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/DiscGeometry.h"
#include "core/RGBHSVUtils.h"

TEST(DiscGeometry, ClicksMapToHueAndSaturation) {
  // Disc of a 200 x 200 control: r = 100, centre (100, 100).
  struct Case {
    const char* name;
    // Control coordinates with y growing downwards, so a click at y = 0 is north and has hue 90.
    // Clicks beyond the rim still count: (200, 0) is 141 pixels from the centre and its saturation
    // is held at 255.
    int x, y;
    int hue, sat;
  } cases[] = {
      {"centre: saturation 0, hue 360", 100, 100, 360, 0},
      {"rim east", 200, 100, 360, 255},
      {"rim north", 100, 0, 90, 255},
      {"rim west", 0, 100, 180, 255},
      {"rim south", 100, 200, 270, 255},
      {"north-east, outside the rim", 200, 0, 45, 255},
      {"half way east: MulDiv rounds 127.5 up", 150, 100, 360, 128},
      {"one pixel south of east", 199, 101, 359, 252},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HueAtPoint(c.x, c.y, 100), c.hue);
    EXPECT_EQ(SaturationAtPoint(c.x, c.y, 100), c.sat);
  }
  EXPECT_EQ(SaturationAtPoint(0, 0, 0), 255) << "a disc of radius 0 must not divide by zero";
}

TEST(DiscGeometry, PicturePixelsFollowTheScreenAngle) {
  struct Case {
    const char* name;
    // Offsets from the centre, not control coordinates. (100, -1) lies 0.57 degrees above east,
    // which rounds to hue 1.
    int dx, dy;
    int hue;
  } cases[] = {
      {"east gives 360, not 0", 100, 0, 360}, {"north", 0, -100, 90}, {"west", -100, 0, 180},
      {"south", 0, 100, 270},                 {"south-east", 5, 5, 315}, {"just north of east", 100, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DiscPixelHue(c.dx, c.dy), c.hue);
  }
  EXPECT_EQ(DiscPixelSaturation(0, 0, 100), 0);
  EXPECT_EQ(DiscPixelSaturation(100, 0, 100), 255);
  // Pixels round a half to even, whereas the click function rounds 127.5 up, so the two can differ
  // by one on exact halves.
  EXPECT_EQ(DiscPixelSaturation(3, 4, 102), 12) << "5 * 255 / 102 = 12.5 rounds to the even 12";
  // Radius 0 gives saturation 0 here but 255 in SaturationAtPoint.
  EXPECT_EQ(DiscPixelSaturation(0, 0, 0), 0);
}

TEST(DiscGeometry, WrapHueAndPointsOnTheDisc) {
  struct Wrap {
    // 360 is a valid hue and stays as it is; values below 0 or above 360 are moved by one turn.
    int in, out;
  } wraps[] = {{-1, 359}, {-10, 350}, {0, 0}, {360, 360}, {361, 1}, {365, 5}};
  for (const Wrap& w : wraps) EXPECT_EQ(WrapHue(w.in), w.out) << w.in;

  struct Point {
    const char* name;
    int hue, sat;
    // The line runs to the rim whatever the saturation, while the marker moves in with it: west at
    // 128 is 100 * 128 / 255 = 50 pixels left of the centre.
    TPoint line, marker;
  } points[] = {
      {"east", 0, 255, {200, 100}, {200, 100}},
      {"north", 90, 255, {100, 0}, {100, 0}},
      {"west", 180, 128, {0, 100}, {50, 100}},
      {"south", 270, 0, {100, 200}, {100, 100}},
  };
  for (const Point& p : points) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(HueLineEnd(p.hue, 100), p.line);
    EXPECT_EQ(HueSaturationPoint(p.hue, p.sat, 100), p.marker);
  }
}

TEST(DiscGeometry, InsideDiscIsTheClosedDisc) {
  // The second argument is the size of the disc, not its radius, so the centre is at (100, 100).
  EXPECT_TRUE(InsideDisc({100, 100}, 200));
  EXPECT_TRUE(InsideDisc({200, 100}, 200));
  EXPECT_TRUE(InsideDisc({160, 180}, 200)) << "60^2 + 80^2 = 100^2 lies on the rim";
  EXPECT_FALSE(InsideDisc({161, 180}, 200));
  EXPECT_FALSE(InsideDisc({0, 0}, 200));
}

// The precomputed table must hold exactly the pixels and values the per-pixel
// formulas give, for odd, even and degenerate sizes, also for sizes met after a
// larger one (hues are kept by offset across sizes, as a window is resized).
TEST(DiscGeometry, TableMatchesThePerPixelFormulas) {
  // Size 0 checks construction alone, as its loops have no pixels. 204 comes once before and once
  // after the larger sizes, so it is met with hues kept from smaller and from larger discs.
  for (int D : {0, 1, 2, 3, 10, 11, 204, 1001, 998, 204}) {
    SCOPED_TRACE(D);
    const TDiscGeometry g(D);
    const int r = D / 2;
    for (int y = 0; y < D; ++y) {
      for (int x = 0; x < D; ++x) {
        const bool inside = (x - r) * (x - r) + (y - r) * (y - r) <= r * r;
        const bool inSpan = x >= g.RowStart(y) && x < g.RowEnd(y);
        // Comparing both ways catches a span that is too short as well as one that is too long.
        ASSERT_EQ(inSpan, inside) << x << "," << y;
        if (!inside) continue;
        ASSERT_EQ(g.Hue(x, y), DiscPixelHue(x - r, y - r)) << x << "," << y;
        ASSERT_EQ(g.Saturation(x, y), DiscPixelSaturation(x - r, y - r, r)) << x << "," << y;
      }
    }
  }
}

// On a scaled screen every device pixel takes the formulas at its centre; the table is
// worked in double precision with the extended formulas deciding next to a rounding
// boundary, so it must still hold exactly what they give.
TEST(DiscGeometry, DevicePixelTableMatchesTheFormulasAtEveryScale) {
  for (int D : {10, 11, 204, 333}) {
    for (double scale : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
      SCOPED_TRACE(testing::Message() << D << " at " << scale);
      const TDiscGeometry g(D, scale);
      const int r = D / 2;
      // A partly covered device pixel still counts: 11 * 1.25 = 13.75 needs 14.
      ASSERT_EQ(g.PixelSize(), int(std::ceil(D * scale)));
      long inside = 0;
      for (int y = 0; y < g.PixelSize(); ++y) {
        // Takes the centre of the device pixel back to logical pixels, where whole numbers are
        // pixel centres. At scale 2 rows 0 and 1 become -0.25 and 0.25 before r is taken off.
        const long double dy = (y + 0.5L) / scale - 0.5L - r;
        for (int x = g.RowStart(y); x < g.RowEnd(y); ++x, ++inside) {
          const long double dx = (x + 0.5L) / scale - 0.5L - r;
          ASSERT_EQ(g.Hue(x, y), DiscPixelHue(dx, dy)) << x << "," << y;
          ASSERT_EQ(g.Saturation(x, y), std::min(DiscPixelSaturation(dx, dy, r), 255)) << x << "," << y;
        }
      }
      // Without this a table of empty spans would pass, since the loop above visits just the
      // pixels the spans name.
      EXPECT_GT(inside, long(3.14 * r * r * scale * scale * 0.9));
    }
  }
}

TEST(DiscGeometry, PaintWritesTheDiscAndNothingElse) {
  // 204 goes pixel by pixel, 700 through the look-up table: both must agree with
  // the sector formula and leave the corners alone.
  for (int D : {204, 700}) {
    SCOPED_TRACE(D);
    const TDiscGeometry g(D);
    // The stride counts pixels, not bytes. Three spare columns per row show a write past the right
    // edge.
    const std::ptrdiff_t stride = D + 3;
    // The largest channel of an HSV colour equals its value, here 200, so a painted pixel cannot
    // be mistaken for this one with its channels 0xCD and 0xEF.
    const std::uint32_t untouched = 0xABCDEF;
    std::vector<std::uint32_t> pixels(std::size_t(stride) * D, untouched);
    g.Paint(200, pixels.data(), stride);
    const int r = D / 2;
    for (int y = 0; y < D; ++y) {
      for (int x = 0; x < stride; ++x) {
        const std::uint32_t p = pixels[y * stride + x];
        if (x < D && (x - r) * (x - r) + (y - r) * (y - r) <= r * r) {
          ASSERT_EQ(p, HSVToQuad(g.Hue(x, y), g.Saturation(x, y), 200).AsInteger()) << x << "," << y;
        } else {
          ASSERT_EQ(p, untouched) << x << "," << y;
        }
      }
    }
  }
}

TEST(DiscGeometry, EllipseRowSpans) {
  struct Case {
    const char* name;
    int l, t, r, b, y;
    // The numbers fit sampling at pixel centres. Row 0 of the 10 circle lies 4.5 above the middle,
    // where the half width is sqrt(25 - 20.25) = 2.18, so the centres 3.5 to 6.5 are inside.
    int first, end;  // end exclusive; first >= end means empty
  } cases[] = {
      {"top row of a 10 circle", 0, 0, 10, 10, 0, 3, 7},
      {"middle row", 0, 0, 10, 10, 5, 0, 10},
      {"bottom row mirrors the top", 0, 0, 10, 10, 9, 3, 7},
      {"corners in any order", 10, 10, 0, 0, 0, 3, 7},
      {"row above the ellipse", 0, 0, 10, 10, -1, 0, 0},
      {"row below the ellipse", 0, 0, 10, 10, 10, 0, 0},
      {"empty rectangle", 5, 5, 5, 5, 5, 0, 0},
      {"offset hole", 30, 30, 174, 174, 102, 30, 174},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TSpan s = EllipseRowSpan(c.l, c.t, c.r, c.b, c.y);
    if (c.first >= c.end) {
      EXPECT_TRUE(s.Empty());
    } else {
      EXPECT_EQ(s.Left, c.first);
      EXPECT_EQ(s.Right, c.end);
    }
  }
}

namespace {
int RingPixels(int D, int Band) {
  int n = 0;
  // Goes one row past both ends so that pixels wrongly given outside the disc would be counted
  // too.
  for (int y = -1; y <= D; ++y)
    for (const TSpan& s : RingRowSpans(D, Band, y).Spans)
      if (!s.Empty()) n += s.Right - s.Left;
  return n;
}
}  // namespace

TEST(DiscGeometry, RingBandFollowsRadius) {
  const int D = 204;
  int disc = 0;
  for (int y = 0; y < D; ++y) {
    const TSpan s = EllipseRowSpan(0, 0, D, D, y);
    if (!s.Empty()) disc += s.Right - s.Left;
  }
  EXPECT_EQ(RingPixels(D, 0), 0) << "a band of 0 leaves nothing to paint";
  EXPECT_EQ(RingPixels(D, D / 2), disc) << "a band of half the size leaves no hole";
  // The hole runs from Band to D - Band: 30 to 174 for a band of 30, and 174 to 30 for a band of
  // 174. Corners count in any order, so both cut the same hole.
  EXPECT_EQ(RingPixels(D, D - 30), RingPixels(D, 30)) << "past half the size the hole grows again";
  EXPECT_LT(RingPixels(D, 30), disc);

  // Through the middle row a 30 band is two spans of 30 pixels.
  const TRingRow mid = RingRowSpans(D, 30, 102);
  EXPECT_EQ(mid.Spans[0].Left, 0);
  EXPECT_EQ(mid.Spans[0].Right, 30);
  EXPECT_EQ(mid.Spans[1].Left, 174);
  EXPECT_EQ(mid.Spans[1].Right, 204);
  // The top row lies above the hole: one span.
  EXPECT_FALSE(RingRowSpans(D, 30, 0).Spans[0].Empty());
  // A row can leave the second span empty, so code that walks the spans has to test Empty() first.
  EXPECT_TRUE(RingRowSpans(D, 30, 0).Spans[1].Empty());
}
