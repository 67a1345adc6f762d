// The saturation/luminance square and, through it, the two-dimensional picker base.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>

#include "PickerTestUtils.h"
#include "core/HTMLColors.h"
#include "core/HintFormat.h"
#include "core/MathUtils.h"
#include "core/RGBHSLUtils.h"
#include "pickers/SLColorPicker.h"
#include "support/WidgetTestUtils.h"

namespace {

using namespace pickertest;

class ProbeSquare : public TSLColorPicker {
 public:
  int buffers = 0, webSafeChanges = 0, paints = 0;
  using TSLColorPicker::CMHintShow;
  using TSLColorPicker::CNKeyDown;
  using TSLColorPicker::SetMarkerPos;
  void CreateBuffer() override {
    ++buffers;
    TSLColorPicker::CreateBuffer();
  }

 protected:
  void WebSafeChanged() override {
    ++webSafeChanges;
    TSLColorPicker::WebSafeChanged();
  }
  void Paint() override {
    ++paints;
    TSLColorPicker::Paint();
  }
};

// A shown square with its window created and its first paint done.
struct Shown {
  ProbeSquare sq;
  int changes = 0;
  Shown() {
    sq.OnChange = [this](QObject*) { ++changes; };
    sq.show();
    QApplication::setActiveWindow(&sq);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&sq));
    sq.HandleNeeded();
    sq.repaint();
  }
  int Paints() {
    QApplication::processEvents();
    return sq.paints;
  }
};

TEST(SLColorPicker, StartsWhiteWithTheMarkerInTheCorner) {
  ProbeSquare sq;
  EXPECT_EQ(sq.Width(), 255);
  EXPECT_EQ(sq.Height(), 255);
  EXPECT_EQ(sq.SelectedColor(), 0xFFFFFF);
  EXPECT_FALSE(sq.WebSafe());
  EXPECT_EQ(sq.MarkerStyle(), msCircle);
  EXPECT_TRUE(sq.TabStop());
  EXPECT_EQ(sq.MouseX(), 0);
  EXPECT_EQ(sq.MouseY(), 0);
  EXPECT_EQ(sq.HintFormat().size(), 155);
  EXPECT_EQ(HueRange, 360);
  EXPECT_EQ(SatRange, 255);
  EXPECT_EQ(LumRange, 255);
  sq.HandleNeeded();
  EXPECT_EQ(sq.MarkerX(), 0);
  EXPECT_EQ(sq.MarkerY(), 0);
  EXPECT_EQ(sq.buffers, 1);
}

struct ClickCase {
  int x, y, saturation, luminance;
};

TEST(SLColorPicker, EveryClickSelectsFromThePointAndRaisesOnChange) {
  const ClickCase cases[] = {
      {0, 0, 0, 255}, {254, 254, 254, 1}, {128, 127, 128, 128}, {0, 254, 0, 1}, {1, 1, 1, 254},
  };
  Shown s;
  for (const ClickCase& c : cases) {
    s.changes = 0;
    Press(s.sq, c.x, c.y);
    EXPECT_EQ(s.changes, 1) << c.x << "," << c.y;
    EXPECT_TRUE(s.sq.CursorClipped());
    Release(s.sq, c.x, c.y);
    EXPECT_FALSE(s.sq.CursorClipped());
    EXPECT_EQ(s.changes, 2);
    EXPECT_EQ(s.sq.Saturation(), c.saturation) << c.x;
    EXPECT_EQ(s.sq.Luminance(), c.luminance) << c.y;
    EXPECT_EQ(s.sq.MouseX(), c.x);
  }
  // Clicking the same point again changes no value but still raises OnChange.
  s.changes = 0;
  Press(s.sq, 1, 1);
  EXPECT_EQ(s.changes, 1);
  // A right click takes the focus but selects nothing.
  s.changes = 0;
  Press(s.sq, 200, 200, Qt::RightButton);
  Release(s.sq, 200, 200, Qt::RightButton);
  EXPECT_EQ(s.changes, 0);
  EXPECT_EQ(s.sq.Saturation(), 1);
}

TEST(SLColorPicker, DragSelectsOnlyWithTheLeftButtonHeld) {
  Shown s;
  Hover(s.sq, 100, 100);
  EXPECT_EQ(s.changes, 0);
  EXPECT_EQ(s.sq.MouseX(), 100);
  Press(s.sq, 10, 10);
  Drag(s.sq, 50, 60);
  Drag(s.sq, 300, 400);  // confined to the square while the button is held
  EXPECT_EQ(s.changes, 3);
  EXPECT_EQ(s.sq.Saturation(), 254);
  EXPECT_EQ(s.sq.Luminance(), 1);
  EXPECT_EQ(s.sq.MarkerX(), 254);
  EXPECT_EQ(s.sq.MarkerY(), 254);
}

TEST(SLColorPicker, ArrowKeysStepTheMarkerAndStopShortOfTheEdge) {
  Shown s;
  int keyDowns = 0;
  // Counting arrow keys only: the test also presses Ctrl, an ordinary key.
  s.sq.OnKeyDown = [&](QObject*, int& Key, TShiftState) { keyDowns += Key != Qt::Key_Control; };
  s.sq.SetFocus();
  // From (254, 254) one more step reaches 255, the far end of both scales.
  Press(s.sq, 254, 254);
  Release(s.sq, 254, 254);
  s.changes = 0;
  QTest::keyClick(&s.sq, Qt::Key_Right);
  QTest::keyClick(&s.sq, Qt::Key_Down);
  EXPECT_EQ(s.sq.Saturation(), 255);
  EXPECT_EQ(s.sq.Luminance(), 0);
  EXPECT_EQ(s.changes, 2);
  EXPECT_EQ(keyDowns, 2);
  EXPECT_TRUE(s.sq.hasFocus());
  // Past the edge nothing moves and nothing changes, but OnKeyDown still comes.
  QTest::keyClick(&s.sq, Qt::Key_Right);
  EXPECT_EQ(s.sq.MarkerX(), 255);
  EXPECT_EQ(s.changes, 2);
  EXPECT_EQ(keyDowns, 3);

  Press(s.sq, 5, 100);
  Release(s.sq, 5, 100);
  s.changes = keyDowns = 0;
  QTest::keyClick(&s.sq, Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(s.sq.MarkerX(), 5);
  EXPECT_EQ(s.changes, 0);
  EXPECT_EQ(keyDowns, 1);
  QTest::keyClick(&s.sq, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(s.sq.MarkerY(), 90);
  EXPECT_EQ(s.sq.Luminance(), 165);
  EXPECT_EQ(s.changes, 1);
}

TEST(SLColorPicker, SettersClampCompareAndRebuildOnlyForHue) {
  Shown s;
  const int buffers = s.sq.buffers;
  s.sq.SetHue(400);
  EXPECT_EQ(s.sq.Hue(), 360);
  EXPECT_EQ(s.sq.buffers, buffers + 1);
  EXPECT_EQ(s.changes, 1);
  const QImage at360 = s.sq.Buffer().Image().copy();
  s.sq.SetHue(0);
  EXPECT_EQ(s.sq.Buffer().Image(), at360);  // 360 paints as 0
  s.sq.SetSaturation(-3);
  EXPECT_EQ(s.sq.Saturation(), 0);
  s.sq.SetLuminance(256);
  EXPECT_EQ(s.sq.Luminance(), 255);
  EXPECT_EQ(s.changes, 2);  // hue 0 again only; the others were already there

  s.sq.SetSaturation(100);
  EXPECT_EQ(s.changes, 3);
  EXPECT_EQ(s.sq.MarkerX(), 100);
  EXPECT_EQ(s.sq.buffers, buffers + 2);
  const int paints = s.Paints();
  s.sq.SetSaturation(100);
  s.sq.SetMarkerStyle(msCircle);
  s.sq.SetWebSafe(false);
  EXPECT_EQ(s.Paints(), paints);  // unchanged values neither repaint ...
  EXPECT_EQ(s.changes, 3);        // ... nor notify
  EXPECT_EQ(s.sq.webSafeChanges, 0);
  s.sq.SetMarkerStyle(msCross);
  EXPECT_EQ(s.Paints(), paints + 1);
}

struct SelectedCase {
  const char* name;
  TColor color;
  int hue, saturation, luminance;
};

TEST(SLColorPicker, SelectedColorTakesTheHsvReadingWithoutOnChange) {
  const SelectedCase cases[] = {
      {"gray", 0x808080, 0, 0, 128},   {"red", 0x0000FF, 0, 255, 255}, {"blue", 0xFF0000, 240, 255, 255},
      {"nearRed", RGB(255, 0, 1), 0, 255, 255}, {"black", 0, 0, 0, 0},
  };
  Shown s;
  for (const SelectedCase& c : cases) {
    s.sq.SetHue(90);
    s.changes = 0;
    const int buffers = s.sq.buffers;
    s.sq.SetSelectedColor(c.color);
    EXPECT_EQ(s.sq.Hue(), c.hue) << c.name;
    EXPECT_EQ(s.sq.Saturation(), c.saturation) << c.name;
    EXPECT_EQ(s.sq.Luminance(), c.luminance) << c.name;
    EXPECT_EQ(s.sq.buffers, buffers + 1) << c.name;
    EXPECT_EQ(s.changes, 0) << c.name;
    EXPECT_EQ(s.sq.MarkerX(), MulDiv(c.saturation, 255, 255));
    EXPECT_EQ(s.sq.MarkerY(), 255 - c.luminance);
  }
  s.sq.SetSelectedColor(0x0000FF);
  EXPECT_EQ(s.sq.SelectedColor(), 0x0000FF);
}

TEST(SLColorPicker, PictureCornersAndScreenAgreeWithTheBuffer) {
  Shown s;
  s.sq.SetHue(120);
  const TBitmap32& b = s.sq.Buffer();
  EXPECT_EQ(b.ScanLine(0)[0] & 0xFFFFFFu, 0xFFFFFFu);      // white
  EXPECT_EQ(b.ScanLine(0)[255] & 0xFFFFFFu, 0x00FF00u);    // pure hue
  EXPECT_EQ(b.ScanLine(255)[0] & 0xFFFFFFu, 0u);           // black bottom edge
  EXPECT_EQ(b.ScanLine(255)[255] & 0xFFFFFFu, 0u);
  s.sq.SetMarkerPos(200, 200);
  const QImage shot = testutil::Grab(s.sq);
  // Nearest-pixel stretch 256 -> 255: screen column x shows buffer column x*256/255.
  for (int y : {0, 40, 127, 254})
    for (int x : {0, 63, 128, 254})
      EXPECT_EQ(testutil::PixelAt(shot, x, y), b.ScanLine(y * 256 / 255)[x * 256 / 255] & 0xFFFFFFu) << x << "," << y;
  // The circle keeps its place (X-5..X+4) in two tones: white on this dark green, lined
  // with black. (Inverting, as before, left it unseen on the square's middle grays.)
  EXPECT_EQ(testutil::PixelAt(shot, 195, 200), 0xFFFFFFu);
  EXPECT_EQ(testutil::PixelAt(shot, 196, 200), 0u);
  EXPECT_EQ(testutil::PixelAt(shot, 194, 200), b.ScanLine(200 * 256 / 255)[194 * 256 / 255] & 0xFFFFFFu);
  // On a middle gray, where an inverted pixel differs by one step, black stands out.
  s.sq.SetHue(0);
  s.sq.SetMarkerPos(20, 110);
  const TColor under = s.sq.GetColorAtPoint(20, 110);
  ASSERT_LT(std::abs(int(GetRValue(under)) - 128), 30);
  const QImage gray = testutil::Grab(s.sq);
  EXPECT_EQ(testutil::PixelAt(gray, 15, 110), 0u);
  EXPECT_EQ(testutil::PixelAt(gray, 16, 110), 0xFFFFFFu);
}

TEST(SLColorPicker, CrossMarkerTakesTheComplementOfTheColorUnderIt) {
  Shown s;
  s.sq.SetHue(0);
  s.sq.SetMarkerStyle(msCross);
  s.sq.SetSaturation(255);  // marker at (255, 0): pure red under it
  const QImage shot = testutil::Grab(s.sq);
  EXPECT_EQ(testutil::PixelAt(shot, 247, 0), 0x00FFFFu);  // left arm, cyan
}

TEST(SLColorPicker, WebSafeSnapsPictureAndReportedColors) {
  Shown s;
  s.sq.SetHue(37);
  s.sq.SetWebSafe(true);
  EXPECT_EQ(s.sq.webSafeChanges, 1);
  auto safe = [](TColor c) { return GetRValue(c) % 51 == 0 && GetGValue(c) % 51 == 0 && GetBValue(c) % 51 == 0; };
  const TBitmap32& b = s.sq.Buffer();
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) ASSERT_TRUE(safe(PixelToColor(b.ScanLine(y)[x]))) << x << "," << y;
  s.sq.SetSelectedColor(RGB(130, 20, 240));
  EXPECT_TRUE(safe(s.sq.SelectedColor()));
  for (int p : {0, 33, 101, 254}) EXPECT_TRUE(safe(s.sq.GetColorAtPoint(p, 254 - p)));
  s.sq.SetWebSafe(true);
  EXPECT_EQ(s.sq.webSafeChanges, 1);
}

TEST(SLColorPicker, HintShowsTheColorUnderThePointer) {
  Shown s;
  s.sq.SetHue(200);
  Hover(s.sq, 70, 30);
  THintInfo info;
  info.CursorPos = TPoint{70, 30};
  ASSERT_TRUE(s.sq.CMHintShow(info));
  const TColor c = s.sq.GetColorAtPoint(70, 30);
  EXPECT_EQ(s.sq.GetColorUnderCursor(), c);
  EXPECT_EQ(info.HintStr.toStdString(), FormatHint(DefaultHintFormat, c));
  EXPECT_EQ(info.ReshowTimeout, 1);
  EXPECT_EQ(info.HideTimeout, 5000);
  EXPECT_EQ(s.sq.GetHexColorUnderCursor().toStdString(), ColorToHex(c));

  s.sq.SetHintFormat(QString());
  THintInfo empty;
  empty.HintStr = QStringLiteral("ordinary");
  s.sq.CMHintShow(empty);
  EXPECT_TRUE(empty.HintStr.isEmpty());

  // Leaving resets the pointer position.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&s.sq, &leave);
  EXPECT_EQ(s.sq.MouseX(), 0);
  EXPECT_EQ(s.sq.MouseY(), 0);
}

// The base alone: no color anywhere, so the ordinary hint stays.
TEST(ColorPickerBase, BaseReportsNoColorAndKeepsTheOrdinaryHint) {
  struct Bare : TmbColorPickerControl {
    using TmbColorPickerControl::CMHintShow;
  } bare;
  bare.SetSelectedColor(clRed);
  EXPECT_EQ(bare.SelectedColor(), clNone);
  EXPECT_EQ(bare.GetColorAtPoint(1, 1), clNone);
  bare.SetHint(QStringLiteral("plain"));
  THintInfo info;
  info.HintStr = bare.Hint();
  EXPECT_TRUE(bare.CMHintShow(info));
  EXPECT_EQ(info.HintStr, QStringLiteral("plain"));
  EXPECT_EQ(info.ReshowTimeout, 0);
}

}  // namespace

namespace {

// The square works on its own scales: a process-wide scale changed after it was built
// (by a test, or by whatever sets one later) changes neither its colors nor its picture.
TEST(SLColorPicker, KeepsItsOwnScalesWhateverTheProcessWideOnes) {
  ProbeSquare sq;
  sq.HandleNeeded();
  sq.SetHue(200);
  sq.SetSaturation(100);
  sq.SetLuminance(150);
  const TColor expected = TripleToColor(HSLToTriple(200, 100, 150, kPickerHSLScale));
  std::uint32_t row[256];
  HSLRowToPixels(200, 255 - 40, row, 256, kPickerHSLScale);
  THSLScaleGuard other(239, 240, 240);
  EXPECT_EQ(sq.SelectedColor(), expected);
  sq.CreateBuffer();
  for (int s = 0; s < 256; ++s) ASSERT_EQ(sq.Buffer().ScanLine(40)[s] & 0xFFFFFFu, row[s] & 0xFFFFFFu) << s;
}

}  // namespace
