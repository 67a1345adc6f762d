// The slider base: geometry of strip and arrows, mouse, keys, wheel, hint and the
// rules for OnChange, on a probe slider whose value is its ArrowPos.
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "pickers/mbTrackBarPicker.h"
#include "platform/SysColors.h"
#include "support/WidgetTestUtils.h"

namespace {

// A slider reduced to one number. The base turns mouse, key and wheel input into a SliderAction
// and hands it to DoAction; the probe records it and updates value, which the base reads back
// through CurrentArrowPos. The tests can thus check both the action chosen and its effect.
class ProbeSlider : public TmbTrackBarPicker {
 public:
  int value = 0;  // in pixels: CurrentArrowPos shows it
  std::vector<SliderAction> actions;
  int hintTextCalls = 0;

  using TmbTrackBarPicker::CMHintShow;
  using TmbTrackBarPicker::CNKeyDown;

 protected:
  // Mouse actions copy the position the base has already computed. Right and wheel-up add
  // Increment() but stop at 20. Other actions are recorded and leave value alone, so a test of
  // those keys must look at actions, not at value.
  void DoAction(SliderAction a) override {
    actions.push_back(a);
    switch (a) {
      case saMouseDown:
      case saMouseMove:
      case saMouseUp: value = ArrowPos(); break;
      case saKeyRight:
      case saWheelUp: value = std::min(value + Increment(), 20); break;
      default: break;
    }
  }
  int CurrentArrowPos() const override { return value; }
  QString BuildHintText() const override {
    // BuildHintText is const, so counting its calls needs the cast. The probes are created as
    // non-const objects, which keeps the write well defined.
    ++const_cast<ProbeSlider*>(this)->hintTextCalls;
    return QStringLiteral("v=%1").arg(value);
  }
};

using Poly = std::vector<TPoint>;

// One arrangement of the slider and the geometry expected from it. arrowPos is the requested
// offset along the strip and may lie beyond its end. arrows is compared polygon by polygon and
// point by point, so the order matters; it is empty for the rectangle indicator.
struct GeometryCase {
  const char* name;
  int w, h;
  TTrackBarLayout layout;
  TSliderPlacement placement;
  bool newStyle;
  TSelIndicator indicator;
  TRect strip;
  int arrowPos;
  std::vector<Poly> arrows;
};

class SliderGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(SliderGeometry, StripAndArrows) {
  const GeometryCase& g = GetParam();
  ProbeSlider s;
  s.resize(g.w, g.h);
  s.SetLayout(g.layout);
  s.SetArrowPlacement(g.placement);
  s.SetNewArrowStyle(g.newStyle);
  s.SetSelectionIndicator(g.indicator);
  // Called after the setters because the strip depends on layout, placement, arrow style and
  // indicator together.
  s.CalcStripRect();
  EXPECT_EQ(s.StripRect(), g.strip);
  const auto arrows = s.ArrowPolygons(g.arrowPos);
  // The size checks are ASSERTs because the loops below index both lists with the same counters.
  ASSERT_EQ(arrows.size(), g.arrows.size());
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    ASSERT_EQ(arrows[i].size(), g.arrows[i].size()) << "arrow " << i;
    for (std::size_t k = 0; k < arrows[i].size(); ++k) {
      EXPECT_EQ(arrows[i][k].X, g.arrows[i][k].X) << "arrow " << i << " point " << k;
      EXPECT_EQ(arrows[i][k].Y, g.arrows[i][k].Y) << "arrow " << i << " point " << k;
    }
  }
}

// In the first case the strip runs from 6 to 267 - 6 = 261 and ends 10 above the bottom, at 12.
// Position 0 puts the tip at x = 6, three pixels below the strip, with the base at 21 and four
// pixels to each side. VerticalPlainAfter does the same along y: 6 + 10 = 16. Position 1000 stops
// at the strip's end, 261.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SliderGeometry,
    ::testing::Values(
        GeometryCase{"DefaultHorizontal", 267, 22, lyHorizontal, spAfter, false, siArrows, {6, 0, 261, 12}, 0,
                     {{{6, 15}, {2, 21}, {10, 21}}}},
        GeometryCase{"NewStyleHorizontal", 267, 22, lyHorizontal, spAfter, true, siArrows, {8, 0, 259, 11}, 0,
                     {{{8, 13}, {4, 17}, {4, 19}, {5, 20}, {11, 20}, {12, 19}, {12, 17}}}},
        GeometryCase{"HorizontalArrowStopsAtTheEnd", 267, 22, lyHorizontal, spBefore, false, siArrows,
                     {6, 10, 261, 22}, 1000, {{{261, 6}, {257, 0}, {265, 0}}}},
        // At 0 the new-style -1 is swallowed by the lower limit; far out the tip stops at 257.
        GeometryCase{"VerticalBothNewStyleAtStart", 40, 266, lyVertical, spBoth, true, siArrows, {11, 8, 29, 258}, 0,
                     {{{31, 8}, {35, 4}, {37, 4}, {38, 5}, {38, 11}, {37, 12}, {35, 12}},
                      {{8, 8}, {4, 4}, {2, 4}, {1, 5}, {1, 11}, {2, 12}, {4, 12}}}},
        GeometryCase{"VerticalBothNewStyleAtEnd", 40, 266, lyVertical, spBoth, true, siArrows, {11, 8, 29, 258}, 500,
                     {{{31, 257}, {35, 253}, {37, 253}, {38, 254}, {38, 260}, {37, 261}, {35, 261}},
                      {{8, 257}, {4, 253}, {2, 253}, {1, 254}, {1, 260}, {2, 261}, {4, 261}}}},
        GeometryCase{"VerticalPlainAfter", 22, 268, lyVertical, spAfter, false, siArrows, {0, 6, 12, 262}, 10,
                     {{{15, 16}, {21, 12}, {21, 20}}}},
        GeometryCase{"RectHorizontal", 267, 22, lyHorizontal, spBoth, true, siRect, {4, 5, 260, 17}, 0, {}},
        GeometryCase{"RectVertical", 22, 268, lyVertical, spAfter, false, siRect, {5, 4, 17, 261}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrackBarPicker, DefaultsAfterConstruction) {
  ProbeSlider s;
  EXPECT_EQ(s.Width(), 267);
  EXPECT_EQ(s.Height(), 22);
  // Read without a call to CalcStripRect, so the strip has to be valid as soon as the slider is
  // built.
  EXPECT_EQ(s.StripRect(), (TRect{6, 0, 261, 12}));
  EXPECT_EQ(s.Layout(), lyHorizontal);
  EXPECT_EQ(s.ArrowPlacement(), spAfter);
  EXPECT_EQ(s.SelectionIndicator(), siArrows);
  EXPECT_EQ(s.Increment(), 1);
  EXPECT_TRUE(s.HintFormat().isEmpty());
  EXPECT_TRUE(s.TabStop());
  EXPECT_FALSE(s.PendingChange());
}

TEST(TrackBarPicker, MouseMapsToArrowPosWithinTheStrip) {
  ProbeSlider s;
  s.CalcStripRect();
  // The position is x less the strip's left edge, 6, and does not go below 0. So 100 gives 94, and
  // the last column, 266, gives 260, which is also the ceiling for 5000.
  EXPECT_EQ(s.MouseToArrowPos(0), 0);
  EXPECT_EQ(s.MouseToArrowPos(6), 0);
  EXPECT_EQ(s.MouseToArrowPos(100), 94);
  EXPECT_EQ(s.MouseToArrowPos(s.Width() - 1), s.Width() - 7);
  EXPECT_EQ(s.MouseToArrowPos(5000), s.Width() - 7);
}

TEST(TrackBarPicker, RightClickDoesNothingAtAll) {
  ProbeSlider s;
  s.show();
  int downs = 0, changes = 0;
  s.OnMouseDown = [&](QObject*, TMouseButton, TShiftState, int, int) { ++downs; };
  s.OnChange = [&](QObject*) { ++changes; };
  QTest::mouseClick(&s, Qt::RightButton, {}, QPoint(100, 5));
  s.repaint();
  EXPECT_EQ(downs, 0);
  EXPECT_EQ(changes, 0);
  // Showing and painting may record actions of their own, so the loop only rules out the three
  // mouse actions instead of expecting an empty list.
  for (SliderAction a : s.actions) EXPECT_TRUE(a != saMouseDown && a != saMouseUp && a != saMouseMove) << a;
}

TEST(TrackBarPicker, DragRaisesOnChangeOncePerPaint) {
  ProbeSlider s;
  s.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
  // The first paint is done before the handlers are attached, so the counts below start from a
  // slider at rest.
  s.repaint();
  int changes = 0, downs = 0;
  s.OnChange = [&](QObject*) { ++changes; };
  s.OnMouseDown = [&](QObject*, TMouseButton, TShiftState, int, int) { ++downs; };
  QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(50, 5));
  // Built by hand so that the left button is reported as held, which is what makes the move a
  // drag.
  QMouseEvent move1(QEvent::MouseMove, QPointF(60, 5), QPointF(s.mapToGlobal(QPoint(60, 5))), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&s, &move1);
  QMouseEvent move2(QEvent::MouseMove, QPointF(70, 5), QPointF(s.mapToGlobal(QPoint(70, 5))), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&s, &move2);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(changes, 0);  // nothing until the paint
  EXPECT_TRUE(s.PendingChange());
  // The second move replaced the first: 70 - 6 = 64. Both moves and the press share one pending
  // change, so the handler runs once and finds the latest value.
  EXPECT_EQ(s.value, 64);
  s.repaint();
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(s.PendingChange());
  // The previous paint used up the pending change, so painting again must stay silent.
  s.repaint();
  EXPECT_EQ(changes, 1);
  QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(80, 5));
  // The release sets a new pending change, which again waits for a paint.
  s.repaint();
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(s.CursorClipped());
}

TEST(TrackBarPicker, ArrowKeysOfTheLayoutOnlyEachRaiseOnChangeAndOnKeyDownOnce) {
  ProbeSlider s;
  int changes = 0, keys = 0;
  s.OnChange = [&](QObject*) { ++changes; };
  s.OnKeyDown = [&](QObject*, int&, TShiftState) { ++keys; };
  int key = VK_UP;  // not handled on a horizontal slider
  EXPECT_FALSE(s.CNKeyDown(key, 0));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(keys, 0);
  // 20 is the probe's own limit: min(20 + 1, 20) leaves the value as it was. For arrow keys
  // OnChange reports the key press, not a difference in value, and it does not wait for a paint.
  s.value = 20;  // already at its maximum: still one OnChange
  key = VK_RIGHT;
  EXPECT_TRUE(s.CNKeyDown(key, 0));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(keys, 1);
  // OnKeyDown receives the key by reference, so the variable is set again before each call.
  key = VK_RIGHT;
  EXPECT_TRUE(s.CNKeyDown(key, ssCtrl | ssShift));
  // Shift held as well does not stop Ctrl from choosing the Ctrl action.
  EXPECT_EQ(s.actions.back(), saKeyCtrlRight);

  s.SetLayout(lyVertical);
  EXPECT_EQ(s.actions.back(), saRebuild);
  // Reset here so that the counts cover the vertical keys alone, whatever the layout change did.
  changes = keys = 0;
  key = VK_LEFT;
  EXPECT_FALSE(s.CNKeyDown(key, 0));
  key = VK_DOWN;
  EXPECT_TRUE(s.CNKeyDown(key, 0));
  EXPECT_EQ(s.actions.back(), saKeyDown);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(keys, 1);
}

TEST(TrackBarPicker, KeysDoNotMoveTheFocusAway) {
  QWidget form;
  auto* s = new ProbeSlider;
  s->setParent(&form);
  // A second focusable slider gives the arrow key somewhere to move the focus to; without it the
  // test could pass by accident. The form owns both sliders as their parent.
  auto* other = new ProbeSlider;
  other->setParent(&form);
  other->move(0, 40);
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  s->setFocus();
  QTest::keyClick(s, Qt::Key_Right);
  EXPECT_TRUE(s->hasFocus());
  EXPECT_EQ(s->actions.back(), saKeyRight);
}

TEST(TrackBarPicker, WheelNotchesActAndRaiseOnChangeUnlessTheFormTakesTheWheel) {
  ProbeSlider s;
  s.show();
  int changes = 0;
  s.OnChange = [&](QObject*) { ++changes; };
  // Qt counts 120 per wheel notch, so 240 is two notches in one event. Each notch is a separate
  // action with its own OnChange, raised without waiting for a paint as a drag does.
  QWheelEvent up(QPointF(50, 5), QPointF(s.mapToGlobal(QPoint(50, 5))), QPoint(), QPoint(0, 240), Qt::NoButton,
                 Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&s, &up);
  EXPECT_EQ(s.value, 2);
  EXPECT_EQ(changes, 2);
  int formCalls = 0;
  // Handled is asked for per notch, hence two calls for the same event. Setting it keeps the
  // slider from acting, so value stays at 2.
  s.OnMouseWheelUp = [&](QObject*, TShiftState, TPoint, bool& Handled) {
    ++formCalls;
    Handled = true;
  };
  QApplication::sendEvent(&s, &up);
  EXPECT_EQ(formCalls, 2);
  EXPECT_EQ(s.value, 2);
}

TEST(TrackBarPicker, HintShowsBesideTheStripWithItsTimeouts) {
  ProbeSlider s;
  s.value = 7;
  THintInfo info;
  info.CursorPos = TPoint{40, 5};
  ASSERT_TRUE(s.CMHintShow(info));
  EXPECT_EQ(info.HintStr, QStringLiteral("v=7"));
  EXPECT_EQ(info.ReshowTimeout, 1);
  EXPECT_EQ(info.HideTimeout, 5000);
  ASSERT_TRUE(info.HintPos.has_value());
  // The hint position is in screen coordinates. In the slider's own, it is 8 left of the pointer's
  // 40 and 2 below the control's height of 22.
  const QPoint expected = s.mapToGlobal(QPoint(32, 24));
  EXPECT_EQ(info.HintPos->X, expected.x());
  EXPECT_EQ(info.HintPos->Y, expected.y());

  s.SetShowHint(false);
  const int calls = s.hintTextCalls;
  THintInfo none;
  EXPECT_FALSE(s.CMHintShow(none));
  // With hints off the request is refused before any text is built, so the call counter stands
  // still.
  EXPECT_EQ(s.hintTextCalls, calls);
}

TEST(TrackBarPicker, LookSettersRepaintWithoutOnChange) {
  ProbeSlider s;
  int changes = 0;
  s.OnChange = [&](QObject*) { ++changes; };
  s.SetNewArrowStyle(true);
  s.SetArrowPlacement(spBoth);
  s.SetBorderStyle(bsSingle);
  s.SetLayout(lyVertical);
  s.SetWebSafe(true);
  // A pending change would only surface at a paint, so the test paints before it checks the count.
  s.grab();
  EXPECT_EQ(changes, 0);
  // Two of the five setters ask for a rebuild, SetLayout being one of them; the others must not
  // add more.
  EXPECT_EQ(std::count(s.actions.begin(), s.actions.end(), saRebuild), 2);
}

// Pixels: the strip shows what saPaint draws, so these use a plain gray strip.
class GraySlider : public ProbeSlider {
 protected:
  // Fills the strip first, then passes the action on so that the probe still records it. The gray
  // has equal channels, so it reads the same as a TColor and as a grabbed pixel despite their
  // different byte order.
  void DoAction(SliderAction a) override {
    if (a == saPaint) {
      Canvas().Brush.Color = 0x808080;
      Canvas().FillRect(StripRect());
    }
    ProbeSlider::DoAction(a);
  }
};

TEST(TrackBarPicker, BevelWidthTwoDrawsThreeFrames) {
  GraySlider s;
  s.resize(100, 40);
  s.SetBorderStyle(bsSingle);
  s.SetBevelOuter(bvRaised);
  s.SetBevelWidth(2);
  s.SetArrowPlacement(spBefore);  // keep the arrow away from the frames' corners
  const QImage img = testutil::Grab(s);
  const TRect strip = s.StripRect();
  // Arrows placed before the strip take the 10 pixels at the top, so it reaches the bottom edge;
  // the sides stay at 6 and 100 - 6.
  ASSERT_EQ(strip, (TRect{6, 10, 94, 40}));
  const QRgb light = ColorToQRgb(cl3DLight) & 0xFFFFFFu;
  // If the system's light color were this gray, the frame checks below could not tell a frame from
  // the strip.
  ASSERT_NE(light, 0x808080u);
  // Top-left corners of the three frames carry the light edge ...
  for (int k : {1, 0, -1}) EXPECT_EQ(testutil::PixelAt(img, strip.Left + k, strip.Top + k), light) << k;
  // ... and inside them the strip is untouched.
  EXPECT_EQ(testutil::PixelAt(img, strip.Left + 2, strip.Top + 5), 0x808080u);
}

TEST(TrackBarPicker, ArrowsFollowTheFocusAndRectangleInverts) {
  GraySlider s;
  s.value = 50;
  QImage img = testutil::Grab(s);
  // Plain arrow tip below the strip at x = 56: gray without focus.
  EXPECT_EQ(testutil::PixelAt(img, 56, 15), 0x808080u);
  // Value 50 puts the tip at 6 + 50 = 56. Row 18 lies inside the arrow, between its tip at 15 and
  // its base at 21, so this checks the fill as well as the outline.
  EXPECT_EQ(testutil::PixelAt(img, 56, 18), 0x808080u);

  s.SetSelectionIndicator(siRect);
  img = testutil::Grab(s);
  // Rectangle (p+2, 2, p+7, H-2): its outline inverts the gray strip, its inside not.
  EXPECT_EQ(testutil::PixelAt(img, 52, 10), 0x7F7F7Fu);
  // The right edge, 50 + 7 = 57, is exclusive, so the outline's last column is 56. Inverting gives
  // 0xFFFFFF - 0x808080 = 0x7F7F7F.
  EXPECT_EQ(testutil::PixelAt(img, 56, 10), 0x7F7F7Fu);
  EXPECT_EQ(testutil::PixelAt(img, 54, 10), 0x808080u);
}

}  // namespace
