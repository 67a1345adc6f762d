// The honeycomb picker as a control: size rule, selection by color, mouse routing,
// keyboard navigation, intensity slider, wheel, hints and the painted picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include "core/Color.h"
#include "core/Contrast.h"
#include "core/Scanlines.h"
#include "pickers/HexaColorPicker.h"
#include "platform/SysColors.h"
#include "support/WidgetTestUtils.h"

namespace {

class ProbeHexa : public THexaColorPicker {
 public:
  using THexaColorPicker::CMHintShow;
};

// Counts the events a picker raises.
struct Counter {
  int change = 0, intensity = 0, key = 0, resize = 0;
  std::vector<TColor> colors;
  void Attach(THexaColorPicker& p) {
    p.OnChange = [this, &p](QObject*) {
      ++change;
      colors.push_back(p.SelectedColor());
    };
    p.OnIntensityChange = [this](QObject*) { ++intensity; };
    // Arrow keys only: a Ctrl chord also sends the Ctrl key itself.
    p.OnKeyDown = [this](QObject*, int& Key, TShiftState) {
      if (Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN) ++key;
    };
    p.OnResize = [this](QObject*) { ++resize; };
  }
};

// A shown picker of the main window's size (radius 120).
void Show(THexaColorPicker& p, int W = 300, int H = 270) {
  p.resize(W, H);
  p.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
}

void Press(QWidget& w, QPoint at) { QTest::mousePress(&w, Qt::LeftButton, {}, at); }
void Release(QWidget& w, QPoint at) { QTest::mouseRelease(&w, Qt::LeftButton, {}, at); }
void Drag(QWidget& w, QPoint at) {
  QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w.mapToGlobal(at)), Qt::NoButton, Qt::LeftButton,
                Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}
void Hover(QWidget& w, QPoint at) {
  QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w.mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

QPoint HoneyCell(const THexaColorPicker& p, int i) {
  const TPoint o = p.Layout().HoneyOrigin();
  const CombCell& c = p.Layout().HoneyCells()[i];
  return QPoint(o.X + c.X, o.Y + c.Y);
}
QPoint GrayCell(const THexaColorPicker& p, int e) {
  const TPoint o = p.Layout().GrayOrigin();
  const CombCell& c = p.Layout().GrayCells()[e];
  return QPoint(o.X + c.X, o.Y + c.Y);
}

int NavNumberOfSelection(const THexaColorPicker& p) {
  const int s = p.SelIndex();
  if (s > 0) return p.Layout().HoneyCells()[s - 1].NavNumber;
  if (s < 0) return p.Layout().GrayCells()[-s - 1].NavNumber;
  return 0;
}

void Key(QWidget& w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(&w, k, m); }

}  // namespace

TEST(HexaColorPicker, RadiusFollowsTheSizeAndIgnoresTooSmallSizes) {
  ProbeHexa p;
  Counter n;
  n.Attach(p);
  Show(p, 204, 206);
  EXPECT_EQ(p.Layout().HoneyRadius(), 91);
  p.resize(300, 270);
  EXPECT_EQ(p.Layout().HoneyRadius(), 120);
  EXPECT_EQ(p.Layout().CellSize(), 21);
  // The control's own size constraints keep it at least 93 x 85.
  p.resize(80, 70);
  EXPECT_EQ(p.size(), QSize(93, 85));
  EXPECT_EQ(p.Layout().HoneyRadius(), 36);  // min(Round(71 / 2), Round(79 x 24 / 53))
  p.SetSliderVisible(false);
  EXPECT_EQ(p.RadiusFor(300, 270), 120);
  EXPECT_EQ(p.RadiusFor(200, 270), 95);  // Round(200 / 2 - 5)
}

TEST(HexaColorPicker, CreationSelectsBlackWithoutLosingTheOwnersColor) {
  ProbeHexa fresh;
  Counter n;
  n.Attach(fresh);
  Show(fresh);
  EXPECT_EQ(fresh.SelectedColor(), clBlack);
  EXPECT_EQ(fresh.SelIndex(), -17);  // the black end of the gray row
  EXPECT_EQ(n.colors.front(), clBlack);

  ProbeHexa early;
  early.SetSelectedColor(RGB(255, 0, 0));  // before the window exists
  Show(early);
  EXPECT_EQ(early.SelectedColor(), RGB(255, 0, 0));
  EXPECT_EQ(early.SelIndex(), 38);  // the red corner, honeycomb cell 37
}

TEST(HexaColorPicker, ColorWithoutCellIsKeptAndMarksNothing) {
  ProbeHexa p;
  Show(p);
  Counter n;
  n.Attach(p);
  p.SetSelectedColor(RGB(1, 2, 3));
  EXPECT_EQ(p.SelectedColor(), RGB(1, 2, 3));
  EXPECT_EQ(p.SelIndex(), 0);
  EXPECT_EQ(n.change, 1);
  // Writing it again raises again: there is no check for an unchanged value.
  p.SetSelectedColor(RGB(1, 2, 3));
  EXPECT_EQ(n.change, 2);

  p.SetIntensity(50);
  EXPECT_EQ(p.SelectedColor(), clNone);
  EXPECT_EQ(n.change, 3);
  EXPECT_EQ(n.intensity, 1);
}

TEST(HexaColorPicker, IntensityReselectsTheMarkedCell) {
  ProbeHexa p;
  Show(p);
  p.SetSelectedColor(RGB(255, 212, 255));  // honeycomb cell 1
  ASSERT_EQ(p.SelIndex(), 2);
  p.SetIntensity(50);
  EXPECT_EQ(p.Intensity(), 50);
  EXPECT_EQ(p.SelectedColor(), RGB(149, 106, 149));
  EXPECT_EQ(p.SelIndex(), 2);

  p.SetIntensity(100);
  p.SetSelectedColor(clWhite);  // the white gray cell comes before the center
  ASSERT_EQ(p.SelIndex(), -1);
  p.SetIntensity(30);
  EXPECT_EQ(p.SelectedColor(), clWhite);

  p.SetIntensity(250);
  EXPECT_EQ(p.Intensity(), 100);
}

TEST(HexaColorPicker, ClickOnTheCenterMarksTheWhiteGrayAndRaisesTwice) {
  ProbeHexa p;
  Show(p);
  p.SetSelectedColor(RGB(1, 2, 3));  // nothing marked
  const QImage unmarked = testutil::Grab(p);
  Counter n;
  n.Attach(p);
  const QPoint center = HoneyCell(p, 0);
  Press(p, center);
  EXPECT_EQ(n.change, 1);
  Release(p, center);
  EXPECT_EQ(n.change, 2);
  EXPECT_EQ(p.SelectedColor(), clWhite);
  EXPECT_EQ(p.SelIndex(), -1);
  EXPECT_EQ(p.NavIndex(), 0);

  // The gray cell and the center both carry a closed outline of inverted pixels, and
  // nothing else changed.
  const QImage marked = testutil::Grab(p);
  const int S = p.Layout().CellSize();
  const QPoint white = GrayCell(p, 0);
  auto near = [](QPoint a, int x, int y, int r) { return std::abs(x - a.x()) <= r && std::abs(y - a.y()) <= r; };
  int top = 0, bottom = 0, grayTop = 0;
  for (int y = 0; y < marked.height(); ++y)
    for (int x = 0; x < marked.width(); ++x) {
      const QRgb before = testutil::PixelAt(unmarked, x, y), after = testutil::PixelAt(marked, x, y);
      if (before == after) continue;
      ASSERT_EQ(after, 0xFFFFFFu & ~before) << x << "," << y;
      ASSERT_TRUE(near(center, x, y, S / 2 + 2) || near(white, x, y, S + 2)) << x << "," << y;
      if (x == center.x() && y < center.y() - S / 2 + 3) ++top;
      if (x == center.x() && y > center.y() + S / 2 - 3 && y < center.y() + S) ++bottom;
      if (x == white.x() && y < white.y() - S + 3) ++grayTop;
    }
  EXPECT_GT(top, 0);
  EXPECT_GT(bottom, 0);
  EXPECT_GT(grayTop, 0);

  Key(p, Qt::Key_Right);  // from the center (64) to 65, cell 1
  EXPECT_EQ(p.SelectedColor(), RGB(255, 212, 255));
}

TEST(HexaColorPicker, ArrowKeysWalkTheNumbersAndWrapThroughTheGrays) {
  ProbeHexa p;
  Show(p);
  Counter n;
  n.Attach(p);
  struct Case {
    TColor from;
    Qt::Key key;
    int number;
  } cases[] = {
      {RGB(255, 0, 0), Qt::Key_Right, -1},      // 127, the red corner, to the first gray
      {RGB(30, 30, 30), Qt::Key_Right, 1},      // -15 back to the top-left cell
      {RGB(0, 255, 255), Qt::Key_Left, -15},    // 1, the cyan corner, back to -15
      {RGB(225, 225, 225), Qt::Key_Left, 127},  // -1 back to 127
      {RGB(0, 0, 255), Qt::Key_Left, 6},        // 7, the blue corner, within the top row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    p.SetSelectedColor(c.from);
    Key(p, c.key);
    EXPECT_EQ(NavNumberOfSelection(p), c.number);
  }
  EXPECT_EQ(n.key, 5);

  Key(p, Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(p.SelectedColor(), clWhite);
  Key(p, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(p.SelectedColor(), clBlack);
  Key(p, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(p.Intensity(), 0);
  Key(p, Qt::Key_Up);
  EXPECT_EQ(p.Intensity(), 1);
  Key(p, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(p.Intensity(), 100);

  p.SetSliderVisible(false);
  const int keys = n.key, intensities = n.intensity;
  Key(p, Qt::Key_Down);
  Key(p, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(p.Intensity(), 100);
  EXPECT_EQ(n.intensity, intensities);
  EXPECT_EQ(n.key, keys + 2);
}

TEST(HexaColorPicker, SliderTracksTheDragAboveAndBelowItsEnds) {
  ProbeHexa p;
  Show(p);
  Counter n;
  n.Attach(p);
  const TRect s = p.Layout().SliderRect();  // (240, 21, 262, 204)
  const int x = s.Left + 5;
  Press(p, QPoint(x, s.Top + (s.Bottom - s.Top) / 4));
  EXPECT_EQ(p.Intensity(), 75);
  Drag(p, QPoint(x, s.Top - 40));
  EXPECT_EQ(p.Intensity(), 100);
  Drag(p, QPoint(s.Right, s.Bottom + 40));  // the right edge still counts while dragging
  EXPECT_EQ(p.Intensity(), 0);
  Drag(p, QPoint(s.Right + 1, s.Top));  // off to the side: the drag is lost
  EXPECT_EQ(p.Intensity(), 0);
  Release(p, QPoint(s.Right + 1, s.Top));
  EXPECT_EQ(n.intensity, 3);

  Press(p, QPoint(x, s.Top));
  EXPECT_EQ(p.Intensity(), 100);
  Release(p, QPoint(x, s.Top));
  Press(p, QPoint(x, s.Bottom));  // the bottom edge itself belongs to the slider
  EXPECT_EQ(p.Intensity(), 0);
}

TEST(HexaColorPicker, DragStaysWithTheAreaItBeganIn) {
  ProbeHexa p;
  Show(p);
  Press(p, HoneyCell(p, 1));
  Drag(p, GrayCell(p, 5));
  EXPECT_EQ(p.SelectedColor(), RGB(255, 212, 255));
  Drag(p, HoneyCell(p, 37));
  EXPECT_EQ(p.SelectedColor(), RGB(255, 0, 0));
  Release(p, HoneyCell(p, 37));

  Press(p, GrayCell(p, 5));
  EXPECT_EQ(p.SelIndex(), -6);
  Drag(p, HoneyCell(p, 1));
  EXPECT_EQ(p.SelIndex(), -6);
  Release(p, HoneyCell(p, 1));

  // A right click selects nothing.
  QTest::mouseClick(&p, Qt::RightButton, {}, HoneyCell(p, 37));
  EXPECT_EQ(p.SelIndex(), -6);
}

TEST(HexaColorPicker, WheelStepsTheIntensityOnlyWithTheSlider) {
  ProbeHexa p;
  Show(p);
  p.SetIntensityIncrement(5);
  auto wheel = [&p](int delta) {
    QWheelEvent e(QPointF(50, 50), QPointF(p.mapToGlobal(QPoint(50, 50))), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&p, &e);
    return e.isAccepted();
  };
  EXPECT_TRUE(wheel(-120));
  EXPECT_EQ(p.Intensity(), 95);
  EXPECT_TRUE(wheel(120));
  EXPECT_TRUE(wheel(120));
  EXPECT_EQ(p.Intensity(), 100);
  p.SetSliderVisible(false);
  EXPECT_FALSE(wheel(-120));
  EXPECT_EQ(p.Intensity(), 100);
}

TEST(HexaColorPicker, HintsShowTheCellColorOrTheIntensity) {
  ProbeHexa p;
  Show(p);
  p.SetHint("plain");
  auto ask = [&p](QPoint at) {
    Hover(p, at);
    THintInfo info;
    info.CursorPos = TPoint{at.x(), at.y()};
    info.HintStr = p.Hint();
    const bool show = p.CMHintShow(info);
    return std::make_pair(show, info);
  };

  auto [shown, cell] = ask(HoneyCell(p, 1));
  EXPECT_TRUE(shown);
  EXPECT_EQ(cell.HintStr, QString("RGB(255, 212, 255)\rHex: #FFD4FF"));
  EXPECT_EQ(cell.ReshowTimeout, 1);
  EXPECT_EQ(cell.HideTimeout, 5000);
  EXPECT_FALSE(cell.HintPos.has_value());

  EXPECT_EQ(ask(GrayCell(p, 16)).second.HintStr, QString("RGB(0, 0, 0)\rHex: #000000"));

  // Between the cells nothing is said beyond the ordinary hint.
  const auto [gapShown, gap] = ask(QPoint(2, 2));
  EXPECT_TRUE(gapShown);
  EXPECT_EQ(gap.HintStr, QString("plain"));
  EXPECT_EQ(gap.ReshowTimeout, 0);

  p.SetIntensity(75);
  const TRect s = p.Layout().SliderRect();
  const auto [sliderShown, slider] = ask(QPoint(s.Left + 3, 100));
  EXPECT_TRUE(sliderShown);
  EXPECT_EQ(slider.HintStr, QString("Intensity: 75%"));
  ASSERT_TRUE(slider.HintPos.has_value());
  const QPoint expected = p.mapToGlobal(QPoint(s.Right, 100 - 8));
  EXPECT_EQ(slider.HintPos->X, expected.x());
  EXPECT_EQ(slider.HintPos->Y, expected.y());

  p.SetShowHint(false);
  EXPECT_FALSE(ask(HoneyCell(p, 1)).first);
}

TEST(HexaColorPicker, SliderMarkersAreDrawnBesideTheBar) {
  ProbeHexa p;
  Show(p);
  p.SetIntensity(50);
  const TRect s = p.Layout().SliderRect();
  const int h = s.Bottom - s.Top - 1;
  const int x = s.Left + p.SliderWidth() + 1;
  const int y = s.Top + h / 2 + (h % 2);  // Round(0.5 * h), half to even
  QImage img = testutil::Grab(p);
  // The bar runs from white at the top to black at the bottom.
  EXPECT_EQ(testutil::PixelAt(img, s.Left, s.Top), 0xFFFFFFu);
  EXPECT_EQ(testutil::PixelAt(img, s.Left + p.SliderWidth() - 1, s.Bottom - 1), 0x000000u);
  EXPECT_EQ(testutil::PixelAt(img, x, y), 0x000000u);  // the arrow's tip
  EXPECT_EQ(testutil::PixelAt(img, x + 5, y), 0x000000u);

  p.SetNewArrowStyle(true);
  img = testutil::Grab(p);
  EXPECT_EQ(testutil::PixelAt(img, x + 5, y), 0xFFFFFFu);  // filled white

  p.SetSliderMarker(smRect);
  img = testutil::Grab(p);
  const QRgb frame = testutil::PixelAt(img, s.Left - 3, y);  // 3 pixels left of the bar
  const QRgb back = testutil::PixelAt(img, s.Left - 4, y);
  EXPECT_EQ(frame, 0xFFFFFFu & ~back);
}

TEST(HexaColorPicker, SliderWidthResizesTheControl) {
  ProbeHexa p;
  Show(p);
  p.SetSliderWidth(20);
  EXPECT_EQ(p.width(), p.Layout().SliderRect().Right + 2);
  EXPECT_EQ(p.Layout().SliderRect().Width(), 30);
  p.SetSliderVisible(false);
  const int w = p.width();
  p.SetSliderWidth(12);  // ignored while the slider is hidden
  EXPECT_EQ(p.SliderWidth(), 20);
  EXPECT_EQ(p.width(), w);
}

TEST(HexaColorPicker, EveryMarkAndCellShowsOnItsBackground) {
  ProbeHexa p;
  Show(p);
  // A middle gray: inverting it gives a gray of the same lightness, so its outline is
  // drawn in black or white instead; nothing but the outline changes.
  int mid = 0;
  for (int e = 0; e < THexaLayout::GrayCellCount; ++e)
    if (std::abs(int(GetRValue(p.Layout().GrayCells()[e].Color)) - 128) <
        std::abs(int(GetRValue(p.Layout().GrayCells()[mid].Color)) - 128))
      mid = e;
  const TColor gray = p.Layout().GrayCells()[mid].Color;
  ASSERT_LT(std::abs(int(GetRValue(gray)) - 128), 10);
  p.SetSelectedColor(RGB(1, 2, 3));
  const QImage unmarked = testutil::Grab(p);
  p.SetSelectedColor(gray);
  const QImage marked = testutil::Grab(p);
  int changed = 0;
  for (int y = 0; y < marked.height(); ++y)
    for (int x = 0; x < marked.width(); ++x) {
      const QRgb after = testutil::PixelAt(marked, x, y);
      if (after == testutil::PixelAt(unmarked, x, y)) continue;
      ++changed;
      ASSERT_EQ(after, 0u) << "the outline of " << std::hex << gray << " at " << std::dec << x << "," << y;
    }
  EXPECT_GT(changed, 20);

  // The white cell of the gray row on a light window: its edge stands out at 3:1.
  const QPoint white = GrayCell(p, 0);
  const TColor back = FromQColor(p.palette().color(QPalette::Window));
  ASSERT_LT(ContrastRatio(clWhite, back), 1.5);
  int y = white.y();
  while (y > 0 && testutil::PixelAt(unmarked, white.x(), y) == 0xFFFFFFu) --y;
  const TColor edge = PixelToColor(testutil::PixelAt(unmarked, white.x(), y));
  EXPECT_GE(ContrastRatio(edge, back), 3.0) << std::hex << edge;
}
