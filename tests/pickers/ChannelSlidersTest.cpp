// The five channel sliders: defaults, position mapping both ways, keys, pictures,
// SelectedColor and hints.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>

#include "PickerTestUtils.h"
#include "core/HTMLColors.h"
#include "core/RGBHSVUtils.h"
#include "pickers/BColorPicker.h"
#include "pickers/GColorPicker.h"
#include "pickers/HColorPicker.h"
#include "pickers/RColorPicker.h"
#include "pickers/VColorPicker.h"
#include "support/WidgetTestUtils.h"

namespace {

using namespace pickertest;

// Gives tests the protected handlers of any slider.
template <class Slider>
struct Open : Slider {
  using Slider::CMHintShow;
  using Slider::CNKeyDown;
};

// One slider's expected state straight after construction. It holds a factory because parameter
// values are built and copied before the test body runs, while a widget cannot be copied and is
// better made inside the test.
struct DefaultCase {
  const char* name;
  std::function<std::unique_ptr<TChannelSliderPicker>()> make;
  int w, h;
  TTrackBarLayout layout;
  const char* hint;
  TColor selected;
  int arrowPos;
  // The picture is 12 pixels across the strip and has one pixel for each channel step along it,
  // whatever the widget's size.
  int pictureW, pictureH;
};

class SliderDefaults : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(SliderDefaults, SizeLayoutHintColorAndPicture) {
  const DefaultCase& d = GetParam();
  int changes = 0;
  auto s = d.make();
  // Attached after construction, so the count stays at zero only if neither the getters nor the
  // painting raise the event.
  s->OnChange = [&](QObject*) { ++changes; };
  EXPECT_EQ(s->Width(), d.w);
  EXPECT_EQ(s->Height(), d.h);
  EXPECT_EQ(s->Layout(), d.layout);
  EXPECT_EQ(s->HintFormat(), QString::fromUtf8(d.hint));
  EXPECT_EQ(s->SelectedColor(), d.selected);
  EXPECT_EQ(s->ArrowPos(), d.arrowPos);
  EXPECT_EQ(s->GradientBitmap().Width(), d.pictureW);
  EXPECT_EQ(s->GradientBitmap().Height(), d.pictureH);
  s->grab();
  EXPECT_EQ(changes, 0);
}

// The picture lengths follow from the ranges: hues 0 to 359 make 360, channels 0 to 255 make 256,
// and values 255 down to 1 make 255. A TColor keeps red in its lowest byte, so hue 0 is 0x0000FF.
// The last argument names each test after its case, so the names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Sliders, SliderDefaults,
    ::testing::Values(
        DefaultCase{"Hue", [] { return std::make_unique<THColorPicker>(); }, 267, 22, lyHorizontal, "Hue: %h",
                    0x0000FF, 0, 360, 12},
        DefaultCase{"Red", [] { return std::make_unique<TRColorPicker>(); }, 22, 268, lyVertical, "Red: %r",
                    RGB(255, 122, 122), 0, 12, 256},
        DefaultCase{"Green", [] { return std::make_unique<TGColorPicker>(); }, 22, 268, lyVertical, "Green: %g",
                    RGB(122, 255, 122), 0, 12, 256},
        DefaultCase{"Blue", [] { return std::make_unique<TBColorPicker>(); }, 22, 268, lyVertical, "Blue: %b",
                    RGB(122, 122, 255), 0, 12, 256},
        DefaultCase{"Value", [] { return std::make_unique<TVColorPicker>(); }, 22, 267, lyVertical, "Value: %v",
                    0xFFFFFF, 0, 12, 255}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelSliders, PositionsOfValuesAndValuesOfPositions) {
  THColorPicker hue;  // 267 wide: 255 pixels for 360 degrees
  EXPECT_EQ(hue.ChannelToPos(180), 128);  // 127.5 rounds to even
  EXPECT_EQ(hue.ChannelToPos(360), 255);
  // 254 * 360 / 255 = 358.6, which rounds to 359; far beyond the end the result stops at 360.
  EXPECT_EQ(hue.PosToChannel(254), 359);
  EXPECT_EQ(hue.PosToChannel(10000), 360);

  TRColorPicker red;  // 268 high, 255 at the top
  // Of the 268 pixels 12 are not travel, which leaves positions 0 to 256. A vertical strip counts
  // down from 255 at the top; the horizontal one below counts up.
  EXPECT_EQ(red.ChannelToPos(255), 0);
  EXPECT_EQ(red.ChannelToPos(0), 256);
  EXPECT_EQ(red.PosToChannel(0), 255);
  EXPECT_EQ(red.PosToChannel(261), 0);  // clamped
  red.SetLayout(lyHorizontal);
  red.resize(268, 22);
  EXPECT_EQ(red.ChannelToPos(255), 256);
  EXPECT_EQ(red.PosToChannel(0), 0);

  // Too short to map anything: position 0 and value 0.
  red.resize(12, 22);
  // At 12 pixels no travel is left, so the scale would be zero and must not be divided by.
  EXPECT_EQ(red.ChannelToPos(200), 0);
  EXPECT_EQ(red.PosToChannel(5), 0);
}

// The steps are worked out in extended precision and that value is rounded: on
// these lengths the exact result is a half, which the extended step misses by a
// hair, so the rounding goes to the side the hair points to, not to the even
// neighbour.
TEST(ChannelSliders, PositionsRoundTheExtendedValue) {
  TVColorPicker value;  // 258 pixels for 255 steps
  value.resize(40, 270);
  // 270 - 12 = 258 pixels of travel. 255 - 215 * 255 / 258 is exactly 42.5; rounding to even would
  // give 42.
  EXPECT_EQ(value.PosToChannel(215), 43);

  THColorPicker hue;  // 258 pixels for 360 degrees
  hue.SetLayout(lyVertical);
  hue.resize(40, 270);
  // 150 * 258 / 360 is exactly 107.5; rounding to even would give 108.
  EXPECT_EQ(hue.ChannelToPos(150), 107);
}

TEST(ChannelSliders, MousePressesSelectAtTheNextPaint) {
  THColorPicker hue;
  hue.show();
  // The event is raised while painting, so the widget has to be on the screen before repaint() can
  // bring it.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hue));
  int changes = 0;
  hue.OnChange = [&](QObject*) { ++changes; };
  // The arrow's position is the mouse's less 6: 260 - 6 = 254, which maps to hue 359.
  Press(hue, 260, 5);
  EXPECT_EQ(hue.Hue(), 359);
  // The channel has changed already, but the event waits for the next paint.
  EXPECT_EQ(changes, 0);
  hue.repaint();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(hue.ArrowPos(), hue.ChannelToPos(359));

  TRColorPicker red;
  red.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&red));
  Press(red, 5, 6);
  EXPECT_EQ(red.Red(), 255);
  // 267 - 6 = 261 lies past the last position, 256, and is clamped to it, giving 0.
  Press(red, 5, 267);
  EXPECT_EQ(red.Red(), 0);
  Drag(red, 5, 140);
  EXPECT_EQ(red.Red(), 122);  // ArrowPos 134: Round(255 - 134 / (256 / 255))
}

TEST(ChannelSliders, SettersClampAndNotifyOnlyOnChange) {
  TRColorPicker red;
  int changes = 0;
  red.OnChange = [&](QObject*) { ++changes; };
  red.SetRed(300);
  EXPECT_EQ(red.Red(), 255);
  EXPECT_EQ(changes, 0);  // was 255 already
  red.SetRed(-5);
  EXPECT_EQ(red.Red(), 0);
  EXPECT_EQ(red.ArrowPos(), 256);
  red.SetGreen(999);
  red.SetGreen(255);
  // SetRed(-5) is the first change. SetGreen(999) is clamped to 255 and is the second; setting 255
  // again changes nothing.
  EXPECT_EQ(changes, 2);
  // The own channel moves the arrow only; a fixed channel redraws the picture.
  EXPECT_EQ(red.GradientBitmap().ScanLine(0)[0] & 0xFFFFFFu, 0xFFFF7Au);
  red.SetBlue(0);
  // The top row stands for red 255 with the fixed green 255, so blue going from 122 to 0 turns
  // FFFF7A into FFFF00. The mask drops the pixel's top byte.
  EXPECT_EQ(red.GradientBitmap().ScanLine(0)[0] & 0xFFFFFFu, 0xFFFF00u);

  THColorPicker hue;
  hue.SetHue(400);
  // The hue's upper limit is 360, although the picture ends at 359.
  EXPECT_EQ(hue.Hue(), 360);
  hue.SetSaturation(300);
  EXPECT_EQ(hue.Saturation(), 255);
}

TEST(ChannelSliders, SelectedColorRaisesOnChangeOnceEvenWhenUnchanged) {
  TGColorPicker green;
  int changes = 0;
  green.OnChange = [&](QObject*) { ++changes; };
  green.SetSelectedColor(green.SelectedColor());
  EXPECT_EQ(changes, 1);
  green.SetSelectedColor(RGB(10, 20, 30));
  // Three channels changed, but the event comes once for the whole color.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(green.Red(), 10);
  EXPECT_EQ(green.Green(), 20);
  EXPECT_EQ(green.Blue(), 30);

  TVColorPicker value;
  // Blue alone at 128 converts to hue 240, full saturation and value 128.
  value.SetSelectedColor(RGB(0, 0, 128));
  EXPECT_EQ(value.Hue(), 240);
  EXPECT_EQ(value.Saturation(), 255);
  EXPECT_EQ(value.Value(), 128);
  EXPECT_EQ(value.SelectedColor(), HSVToColor(240, 255, 128));
}

TEST(ChannelSliders, WebSafeSnapsColorAndPicture) {
  TBColorPicker blue;
  blue.SetWebSafe(true);
  blue.SetSelectedColor(0x808080);
  // Web-safe channels are multiples of 51. 128 lies between 102 and 153 and is one step nearer to
  // 153.
  EXPECT_EQ(blue.Red(), 153);
  EXPECT_EQ(blue.Green(), 153);
  EXPECT_EQ(blue.Blue(), 153);
  const TBitmap32& g = blue.GradientBitmap();
  for (int y = 0; y < g.Height(); ++y) {
    const TColor c = PixelToColor(g.ScanLine(y)[0]);
    // Snapping a color that is web-safe already leaves it as it is, so equality proves the row was
    // snapped.
    ASSERT_EQ(SnapToWebSafe(c), c) << y;
  }
  blue.SetBlue(100);
  // 100 snaps to 102, the nearest multiple of 51; the other two channels keep their snapped 153.
  EXPECT_EQ(blue.SelectedColor(), RGB(153, 153, 102));
}

struct PictureCase {
  const char* name;
  std::function<std::unique_ptr<TChannelSliderPicker>()> make;
  int index;      // along the strip
  TColor color;
};

class SliderPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(SliderPicture, GradientPixel) {
  auto s = GetParam().make();
  const TBitmap32& g = s->GradientBitmap();
  const bool horizontal = s->Layout() == lyHorizontal;
  const int k = GetParam().index;
  // The index runs along a scan line for a horizontal strip and down the rows for a vertical one.
  // The second sample is the last of the 12 pixels across.
  const std::uint32_t first = horizontal ? g.ScanLine(0)[k] : g.ScanLine(k)[0];
  const std::uint32_t last = horizontal ? g.ScanLine(11)[k] : g.ScanLine(k)[11];
  // Bitmap pixels and TColor order their channels differently, so the pixel is converted before
  // comparing.
  EXPECT_EQ(PixelToColor(first), GetParam().color);
  EXPECT_EQ(last, first);  // the same across the strip
}

// Vertical channel strips count down, so index 55 is 255 - 55 = 200, while the horizontal red
// strip has 200 at index 200. The value strip's last index, 254, is 255 - 254 = 1, so black does
// not appear in it.
INSTANTIATE_TEST_SUITE_P(
    Sliders, SliderPicture,
    ::testing::Values(
        PictureCase{"HueStart", [] { return std::make_unique<THColorPicker>(); }, 0, HSVToColor(0, 255, 255)},
        PictureCase{"HueEndsAt359", [] { return std::make_unique<THColorPicker>(); }, 359, HSVToColor(359, 255, 255)},
        PictureCase{"HueVerticalTopIsZero",
                    [] {
                      auto h = std::make_unique<THColorPicker>();
                      h->SetLayout(lyVertical);
                      return h;
                    },
                    120, HSVToColor(120, 255, 255)},
        PictureCase{"RedTop", [] { return std::make_unique<TRColorPicker>(); }, 0, RGB(255, 122, 122)},
        PictureCase{"RedBottom", [] { return std::make_unique<TRColorPicker>(); }, 255, RGB(0, 122, 122)},
        PictureCase{"RedHorizontal",
                    [] {
                      auto r = std::make_unique<TRColorPicker>();
                      r->SetLayout(lyHorizontal);
                      return r;
                    },
                    200, RGB(200, 122, 122)},
        PictureCase{"GreenMiddle", [] { return std::make_unique<TGColorPicker>(); }, 55, RGB(122, 200, 122)},
        PictureCase{"BlueMiddle", [] { return std::make_unique<TBColorPicker>(); }, 55, RGB(122, 122, 200)},
        PictureCase{"ValueEndsAtOne",
                    [] {
                      // Saturation and hue are set so that the expected color depends on both of
                      // them, not just on the value.
                      auto v = std::make_unique<TVColorPicker>();
                      v->SetSaturation(255);
                      v->SetHue(120);
                      return v;
                    },
                    254, HSVToColor(120, 255, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelSliders, ArrowKeysFollowTheDirectionOfTheStrip) {
  Open<THColorPicker> hue;
  hue.SetLayout(lyVertical);
  hue.SetHue(100);
  Open<TRColorPicker> red;
  red.SetRed(100);
  Open<TVColorPicker> value;
  int key = VK_UP;
  hue.CNKeyDown(key, 0);
  // The key is passed by reference, so this also relies on the hue slider leaving it unchanged.
  red.CNKeyDown(key, 0);
  EXPECT_EQ(hue.Hue(), 99);   // hue 0 is at the top
  EXPECT_EQ(red.Red(), 101);  // red 255 is at the top
  key = VK_DOWN;
  // Ctrl jumps to the end the arrow points at: the bottom is 360 for hue but 0 for value.
  hue.CNKeyDown(key, ssCtrl);
  value.CNKeyDown(key, ssCtrl);
  EXPECT_EQ(hue.Hue(), 360);
  EXPECT_EQ(value.Value(), 0);
  key = VK_UP;
  // A step larger than the range is clamped: 101 + 500 stops at 255.
  red.SetIncrement(500);
  red.CNKeyDown(key, 0);
  EXPECT_EQ(red.Red(), 255);

  // At a bound a key still raises OnChange once.
  int changes = 0;
  red.OnChange = [&](QObject*) { ++changes; };
  red.CNKeyDown(key, 0);
  EXPECT_EQ(changes, 1);
}

TEST(ChannelSliders, HintReplacesOnlyTheSlidersPlaceholder) {
  Open<TGColorPicker> green;
  green.SetGreen(200);
  THintInfo info;
  ASSERT_TRUE(green.CMHintShow(info));
  EXPECT_EQ(info.HintStr, QStringLiteral("Green: 200"));

  Open<THColorPicker> hue;
  hue.SetHue(42);
  hue.SetHintFormat(QStringLiteral("%hex / %H / %r"));
  THintInfo h;
  hue.CMHintShow(h);
  // %h is replaced in either case, even at the start of a longer word, and %r stays because it
  // belongs to another slider.
  EXPECT_EQ(h.HintStr, QStringLiteral("42ex / 42 / %r"));
}

}  // namespace
