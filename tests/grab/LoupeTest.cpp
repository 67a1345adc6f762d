// The loupe and the keyboard during a grab: what the loupe shows and where it goes,
// the wheel's zoom, nudging the pointer by screen pixels, Enter and Space picking, and
// desktop points at any scale.
#include <gtest/gtest.h>
#include <memory>

#include "GrabTestSupport.h"
#include "core/HTMLColors.h"
#include "grab/Loupe.h"
#include "support/DisplayProfileFixtures.h"

using namespace grabtest;

namespace {

// Checks the loupe and the keyboard side of a grab on a fake screen whose colors follow from their
// coordinates, so that every square of the loupe's picture can be predicted. The fixture logs
// single reads, block reads and pointer moves separately, which lets a test tell how a color was
// obtained and not just which one it was. Scripts run inside RunGrab, and a grab they leave open
// is cancelled there, adding a final clNone to the reports. Placement and the conversion between
// logical and device points are tested without a grab.
class LoupeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto screen = std::make_unique<TFakeScreen>();
    screen->Reads = &reads;
    screen->AreaReads = &areas;
    screen->PointerMoves = &moves;
    fake = screen.get();
    oldScreen = SetScreenPixels(std::move(screen));
    // Must be set before the grab starts; with it off the overlay has no loupe and Loupe() is
    // null.
    button.SetShowLoupe(true);
    button.OnSelColorChange = [this](QObject*) { reports.push_back(button.SelectedColor()); };
  }
  void TearDown() override { SetScreenPixels(std::move(oldScreen)); }

  TmbDeskPickerButton button;
  TFakeScreen* fake = nullptr;
  std::vector<TPoint> reads;
  std::vector<TRect> areas;
  std::vector<TPoint> moves;
  std::vector<TColor> reports;
  std::unique_ptr<TScreenPixels> oldScreen;
};

QColor QtColor(TColor C) { return QColor(GetRValue(C), GetGValue(C), GetBValue(C)); }

// Every square of the loupe's picture against the screen around Centre.
void ExpectLoupeShows(TLoupe& Loupe, TPoint Centre) {
  // Takes the picture as painted, so this checks the drawing and not just the stored pixels.
  const QImage img = Loupe.grab().toImage();
  // With a span of 15 this is 7, so the squares run from Centre - 7 to Centre + 7 in both
  // directions.
  const int half = TLoupe::kSpan / 2;
  for (int row = 0; row < TLoupe::kSpan; ++row)
    for (int col = 0; col < TLoupe::kSpan; ++col) {
      // The middle of a square is sampled to keep clear of its edges and of the ring around the
      // centre square.
      const QPoint mid = Loupe.CellRect(col, row).center();
      ASSERT_EQ(img.pixelColor(mid), QtColor(ColorAt(Centre.X - half + col, Centre.Y - half + row)))
          << "square " << col << "," << row << " at zoom " << Loupe.Zoom();
    }
}

TEST_F(LoupeTest, ShowsTheSquareAroundTheHotSpotFromOneReadPerMove) {
  RunGrab(button, [&](TScreenForm& f) {
    ASSERT_NE(f.Loupe(), nullptr);
    EXPECT_TRUE(f.Loupe()->isVisible()) << "up before the first move";
    EXPECT_TRUE(reports.empty()) << "showing the loupe reports nothing";
    // Forget whatever was read while the loupe came up, so that the next check counts the move
    // alone.
    areas.clear();
    MoveTo(f, {100, 50});
    ASSERT_EQ(areas.size(), 1u);
    // The block starts 7 pixels before the hot spot and is 15 wide: 100 - 7 = 93 and 93 + 15 =
    // 108, 50 - 7 = 43 and 43 + 15 = 58. The right and bottom edges are exclusive.
    EXPECT_EQ(areas[0], (TRect{93, 43, 108, 58}));
    EXPECT_TRUE(reads.empty()) << "the centre comes from the same request";
    ExpectLoupeShows(*f.Loupe(), {100, 50});
    // The centre's ring stands out: white around a dark pixel, black around a light one.
    const auto ring = [&] {
      const QRect mid = f.Loupe()->CellRect(TLoupe::kSpan / 2, TLoupe::kSpan / 2);
      const QImage img = f.Loupe()->grab().toImage();
      // One pixel outside the centre square on the left and on the right, where the ring is drawn.
      return std::pair{img.pixelColor(mid.left() - 1, mid.center().y()), img.pixelColor(mid.right() + 1, mid.top())};
    };
    EXPECT_EQ(ring(), (std::pair{QColor(Qt::white), QColor(Qt::white)}));
    MoveTo(f, {250, 240});
    EXPECT_EQ(ring(), (std::pair{QColor(Qt::black), QColor(Qt::black)}));
    Release(f, {250, 240}, Qt::LeftButton);
    EXPECT_FALSE(f.Loupe()->isVisible());
  });
  // The last color appears twice because the move to that point reports it and the release there
  // reports it again.
  EXPECT_EQ(reports, (std::vector<TColor>{ColorAt(100, 50), ColorAt(250, 240), ColorAt(250, 240)}));
}

TEST_F(LoupeTest, OffTheScreenSquaresShowNoColorAndTheHexLineSaysNone) {
  // A non-empty Bounds makes the fake answer CLR_INVALID for points outside it.
  fake->Bounds = QRect(0, 0, 800, 600);
  RunGrab(button, [&](TScreenForm& f) {
    // Around 2, 599 the block covers x from -5 to 9 and y from 592 to 606, so it hangs over the
    // left and bottom edges. Pixels are stored row by row: index 0 is -5, 592, row 8 column 7 is
    // 2, 600, and row 7 column 5 is 0, 599, the first column on the screen.
    MoveTo(f, {2, 599});
    const std::vector<TColor>& px = f.Loupe()->Pixels();
    EXPECT_EQ(px[0], CLR_INVALID);                                   // left of the screen
    EXPECT_EQ(px[7 * TLoupe::kSpan + 7], ColorAt(2, 599));            // the hot spot
    EXPECT_EQ(px[8 * TLoupe::kSpan + 7], CLR_INVALID);                // below the screen
    EXPECT_EQ(px[7 * TLoupe::kSpan + 5], ColorAt(0, 599));
  });
}

TEST_F(LoupeTest, TheWheelZoomsInStepsAndIsStillPassedOn) {
  int ups = 0, downs = 0;
  button.OnSelMouseWheelUp = [&](QObject*, TShiftState, TPoint, bool&) { ++ups; };
  button.OnSelMouseWheelDown = [&](QObject*, TShiftState, TPoint, bool&) { ++downs; };
  RunGrab(button, [&](TScreenForm& f) {
    TLoupe& loupe = *f.Loupe();
    MoveTo(f, {300, 200});
    EXPECT_EQ(loupe.Zoom(), 8);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
      Wheel(f, {300, 200}, 120);
      seen.push_back(loupe.Zoom());
    }
    for (int i = 0; i < 5; ++i) {
      Wheel(f, {300, 200}, -120);
      seen.push_back(loupe.Zoom());
    }
    // Four turns up from 8 reach 24 and stay there; five turns down end at 4 and stay there.
    EXPECT_EQ(seen, (std::vector<int>{12, 16, 24, 24, 16, 12, 8, 4, 4}));
    EXPECT_EQ(loupe.size(), loupe.SizeForZoom());
    // The distance between neighbouring squares equals the zoom, so no gap is added between them.
    EXPECT_EQ(loupe.CellRect(1, 0).left() - loupe.CellRect(0, 0).left(), 4);
    ExpectLoupeShows(loupe, {300, 200});
    Wheel(f, {300, 200}, 120);
    Wheel(f, {300, 200}, 120);
    Wheel(f, {300, 200}, 120);
    EXPECT_EQ(loupe.Zoom(), 16);
    ExpectLoupeShows(loupe, {300, 200});
  });
  // Four and three turns up, five down: turns that cannot zoom any further are counted too, so
  // they are passed on as well.
  EXPECT_EQ(ups, 7);
  EXPECT_EQ(downs, 5);
}

TEST_F(LoupeTest, ArrowsNudgeByAScreenPixelOrTenWithShift) {
  std::vector<int> keys;
  button.OnScreenKeyDown = [&](QObject*, int& Key, TShiftState) { keys.push_back(Key); };
  RunGrab(button, [&](TScreenForm& f) {
    MoveTo(f, {100, 50});
    PressKey(f, Qt::Key_Right);
    PressKey(f, Qt::Key_Down, Qt::ShiftModifier);
    PressKey(f, Qt::Key_Left);
    PressKey(f, Qt::Key_Up, Qt::ShiftModifier);
    PressKey(f, Qt::Key_Up);
    // From 100, 50: right 1, down 10, left 1, up 10, up 1. Each nudge starts from where the last
    // one ended, without a mouse move in between.
    EXPECT_EQ(moves, (std::vector<TPoint>{{101, 50}, {101, 60}, {100, 60}, {100, 50}, {100, 49}}));
    EXPECT_EQ(f.Loupe()->CentreColor(), ColorAt(100, 49));
    // The move the pointer's jump brings is no new move.
    MoveTo(f, {100, 49});
    EXPECT_TRUE(f.Grabbing());
  });
  // One move, five nudges and the clNone of RunGrab's cancel. A second entry for 100, 49 would
  // mean that the pointer's own jump was reported as a new move.
  EXPECT_EQ(reports, (std::vector<TColor>{ColorAt(100, 50), ColorAt(101, 50), ColorAt(101, 60), ColorAt(100, 60),
                                          ColorAt(100, 50), ColorAt(100, 49), clNone}));
  EXPECT_EQ(keys.size(), 5u) << "every key is passed on";
}

TEST_F(LoupeTest, ANudgeStopsAtTheDesktopsEdge) {
  RunGrab(button, [&](TScreenForm& f) {
    MoveTo(f, {0, 0});
    PressKey(f, Qt::Key_Left, Qt::ShiftModifier);
    PressKey(f, Qt::Key_Up);
  });
  // Ten left and one up from 0, 0 both come back to 0, 0, and the pointer is still told to move
  // each time.
  EXPECT_EQ(moves, (std::vector<TPoint>{{0, 0}, {0, 0}}));
}

TEST_F(LoupeTest, EnterAndSpaceTakeThePixelUnderThePointer) {
  for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    reports.clear();
    std::vector<bool> grabbingAtKey;
    button.OnScreenKeyDown = [&](QObject*, int&, TShiftState) {
      grabbingAtKey.push_back(button.ScreenForm() && button.ScreenForm()->Grabbing());
    };
    const bool left = RunGrab(button, [&](TScreenForm& f) {
      MoveTo(f, {40, 30});
      PressKey(f, Qt::Key_Right);
      PressKey(f, key);
    });
    EXPECT_FALSE(left) << "the key ends the grab";
    EXPECT_EQ(reports.back(), ColorAt(41, 30));
    EXPECT_EQ(button.SelectedColor(), ColorAt(41, 30));
    // Two keys arrive: the arrow while the grab is running, then the picking key after its end.
    EXPECT_EQ(grabbingAtKey, (std::vector<bool>{true, false})) << "passed on after the grab has ended";
  }
}

TEST_F(LoupeTest, WithTheLoupeOffNoneShowsAndEachMoveReadsOnePixel) {
  button.SetShowLoupe(false);
  RunGrab(button, [&](TScreenForm& f) {
    EXPECT_EQ(f.Loupe(), nullptr);
    MoveTo(f, {10, 20});
    PressKey(f, Qt::Key_Down);
  });
  EXPECT_TRUE(areas.empty());
  // One read for the move and one for the nudge, so the arrows work without the loupe.
  EXPECT_EQ(reads.size(), 2u);
  EXPECT_EQ(reports, (std::vector<TColor>{ColorAt(10, 20), ColorAt(10, 21), clNone}));
}

TEST(LoupePlace, StaysOnTheScreenAndOffThePixelsItShows) {
  TLoupe loupe;
  // The second screen starts away from 0, 0, which catches placement that forgets a screen's
  // origin.
  const QRect screens[] = {QRect(0, 0, 1280, 1024), QRect(1280, 200, 1920, 1080)};
  for (const QRect& screen : screens)
    for (int zoomSteps = 0; zoomSteps < 5; ++zoomSteps) {
      // The same loupe serves all rounds, so go down to the smallest zoom first; ZoomOut returns
      // false there. Zero to four steps in then give 4, 8, 12, 16 and 24.
      while (loupe.ZoomOut()) {
      }
      for (int i = 0; i < zoomSteps; ++i) loupe.ZoomIn();
      const QPoint c = screen.center();
      // The centre, the corners and the middles of the edges: near the right and bottom edges the
      // usual place below and right of the pointer has no room.
      const QPoint points[] = {c,
                               screen.topLeft(),
                               screen.topRight(),
                               screen.bottomLeft(),
                               screen.bottomRight(),
                               {c.x(), screen.top()},
                               {c.x(), screen.bottom()},
                               {screen.left(), c.y()},
                               {screen.right(), c.y()}};
      for (const QPoint& p : points) {
        const QRect place = loupe.PlaceFor(p, screen);
        SCOPED_TRACE(testing::Message() << "zoom " << loupe.Zoom() << " pointer " << p.x() << "," << p.y());
        EXPECT_TRUE(screen.contains(place)) << place.x() << "," << place.y();
        // A 17 by 17 square around the pointer reaches 8 pixels each way, one more than the 7 the
        // loupe shows, so the loupe cannot cover its own subject.
        EXPECT_FALSE(place.intersects(QRect(p - QPoint(8, 8), QSize(17, 17))));
        EXPECT_EQ(place.size(), loupe.SizeForZoom());
      }
    }
  // Away from the edges it sits below and right of the pointer.
  EXPECT_EQ(loupe.PlaceFor({100, 100}, screens[0]).topLeft(), QPoint(100 + TLoupe::kOffset, 100 + TLoupe::kOffset));
}

TEST(DesktopPoints, LogicalPositionsMapToTheDevicePixelUnderThem) {
  struct Row {
    QPointF logical, origin;
    qreal ratio;
    TPoint device;
  };
  // Only the offset within the monitor is scaled: 1290.5 is 10.5 past the origin 1280, times 2 is
  // 21, giving 1301. A half device pixel, 150.25 * 2 = 300.5, belongs to pixel 300.
  const Row rows[] = {
      {{200.5, 150}, {0, 0}, 2, {401, 300}},      // an odd device pixel at scale 2
      {{200, 150.25}, {0, 0}, 2, {400, 300}},
      {{100.0 + 2.0 / 3.0, 10}, {0, 0}, 1.5, {151, 15}},
      {{1290.5, 7}, {1280, 0}, 2, {1301, 14}},    // a second monitor keeps its origin
      {{12, 34}, {0, 0}, 1, {12, 34}},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(DevicePoint(r.logical, r.origin, r.ratio), r.device) << r.logical.x() << "," << r.logical.y();
  }
  // Going to logical points and back must return the same pixel at fractional scales too, where
  // the division leaves inexact values that could slip to a neighbour.
  for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
    for (int d = 0; d < 1000; ++d) {
      const TPoint p{1280 + d, d};
      ASSERT_EQ(DevicePoint(LogicalPoint(p, QPointF(1280, 0), ratio), QPointF(1280, 0), ratio), p) << ratio;
    }
}

}  // namespace

// A grab on a display announced as Display P3: the value is the pixel's own channels in
// P3, the color reported (and the loupe's text) the sRGB color CSS maps it to, and the
// loupe names the profile; taken as the pixels are, nothing changes.
TEST_F(LoupeTest, ThroughTheDisplaysProfileTheGrabTakesTheColorItShows) {
  // Passed by address below, so it has to stay alive until the profile is reset with nullptr.
  const std::vector<std::uint8_t> p3 = fixtures::DisplayP3Profile();
  SetScreenProfileForTests(&p3);
  const QPoint at(255, 0);  // pixel 255, 0, 7
  TColorValue expected;
  ASSERT_TRUE(MakeColorValue(TValueSpace::DisplayP3, 1, 0, 7 / 255.0, expected));
  // The note's second line is expected only for such a color, so make sure first that the sample
  // is one.
  ASSERT_TRUE(expected.OutsideSrgb);
  RunGrab(button, [&](TScreenForm& f) {
    MoveTo(f, at);
    ASSERT_NE(f.Loupe(), nullptr);
    EXPECT_EQ(f.Loupe()->Text(), QLatin1Char('#') + QString::fromStdString(ColorToHex(expected.Color)));
    EXPECT_EQ(f.Loupe()->Note(), QStringLiteral("Test Display P3\noutside sRGB"));
    Release(f, at, Qt::LeftButton);
  });
  EXPECT_EQ(button.SelectedColor(), expected.Color);
  EXPECT_EQ(button.SelectedValue().Space, TValueSpace::DisplayP3);
  EXPECT_EQ(button.SelectedValue().C[0], 1.0);
  EXPECT_EQ(button.ProfileName(), QStringLiteral("Test Display P3"));

  // From here the channels are taken as they are, so the same pixel must give 255, 0, 7 and no
  // note.
  button.SetRawColors(true);
  RunGrab(button, [&](TScreenForm& f) {
    MoveTo(f, at);
    EXPECT_TRUE(f.Loupe()->Note().isEmpty());
    Release(f, at, Qt::LeftButton);
  });
  SetScreenProfileForTests(nullptr);
  EXPECT_EQ(button.SelectedColor(), ColorAt(at.x(), at.y()));
  EXPECT_TRUE(IsPlainColorValue(button.SelectedValue()));
}
