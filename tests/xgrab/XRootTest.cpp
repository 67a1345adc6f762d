/*
 * Checks the X11 helpers that need no connection: finding the screen number in a display name,
 * writing a color as one pixel in the server's format, and the length of a pixel row in bytes. The
 * formats are TX11Root values filled in by hand, so no server has to run.
 */
#include "xgrab/XRoot.h"

#include <gtest/gtest.h>

#include "core/HTMLColors.h"

namespace {

TEST(XRootTest, TheScreenADisplayNameAsksFor) {
  // The screen is the number after the dot behind the display number. Dots in the host part do not
  // count, and a screen that is missing, not a number or as large as 999 gives 0.
  const std::pair<const char*, int> cases[] = {{":0", 0},         {":0.1", 1},   {"host:10.2", 2}, {"[::1]:0.3", 3},
                                               {":1.", 0},        {":0.x", 0},   {"", 0},          {nullptr, 0},
                                               {"unix:0.999", 0}, {"a.b:0", 0}};
  for (const auto& [name, screen] : cases) EXPECT_EQ(DisplayScreenNumber(name), screen) << (name ? name : "null");
}

TEST(XRootTest, PixelsAreWrittenInTheServersLayout) {
  TX11Root rgb32;
  rgb32.BitsPerPixel = 32;
  rgb32.Masks[0] = 0xff0000, rgb32.Masks[1] = 0x00ff00, rgb32.Masks[2] = 0x0000ff;
  TX11Root rgb565 = rgb32;
  rgb565.BitsPerPixel = 16;
  rgb565.Masks[0] = 0xf800, rgb565.Masks[1] = 0x07e0, rgb565.Masks[2] = 0x001f;
  struct TCase {
    TX11Root Root;
    bool LsbFirst;
    TColor Color;
    std::vector<std::uint8_t> Bytes;
  };
  // In 5-6-5 bits RGB(132, 130, 132) becomes the steps 16, 32 and 16, that is 0x8410, and LsbFirst
  // puts its low byte 0x10 first.
  const TCase cases[] = {
      {rgb32, true, RGB(0x1e, 0x90, 0xff), {0xff, 0x90, 0x1e, 0x00}},
      {rgb32, false, RGB(0x1e, 0x90, 0xff), {0x00, 0x1e, 0x90, 0xff}},
      {rgb565, true, RGB(255, 0, 0), {0x00, 0xf8}},
      {rgb565, false, RGB(0, 255, 0), {0x07, 0xe0}},
      {rgb565, true, RGB(0, 0, 255), {0x1f, 0x00}},
      {rgb565, true, RGB(132, 130, 132), {0x10, 0x84}},  // the nearest step of each channel
  };
  for (TCase c : cases) {
    c.Root.LsbFirst = c.LsbFirst;
    std::vector<std::uint8_t> got(c.Bytes.size() + 1, 0xaa);
    EncodeX11Pixel(c.Root, c.Color, got.data());
    EXPECT_EQ(std::vector<std::uint8_t>(got.begin(), got.end() - 1), c.Bytes) << ColorToHex(c.Color);
    EXPECT_EQ(got.back(), 0xaa);  // nothing written past the pixel
  }
  EXPECT_EQ(X11Stride(rgb32, 15), 60);
  EXPECT_EQ(X11Stride(rgb565, 15), 32);  // rows padded to 32 bits
}

}  // namespace
