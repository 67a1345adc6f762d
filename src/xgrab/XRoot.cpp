/*
 * Finds out how an X server stores the pixels of one screen, then converts between those bytes and
 * TColor values in both directions. DescribeX11Root fills a TX11Root from the connection's setup,
 * and it has to succeed before the reading and encoding functions get that structure, because they
 * shift by its masks and size their steps from its pixel width without checking again. Reading
 * clips the block, asks for it in one request and decodes pixel by pixel; encoding goes a row at a
 * time. No state is kept here between calls.
 */
#include "xgrab/XRoot.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Position of the mask's lowest set bit: 0xff00 gives 8. A zero mask gives 32, too far to shift a
// 32-bit value, so callers need the nonzero masks DescribeX11Root insists on.
int Shift(std::uint32_t Mask) {
  int shift = 0;
  while (shift < 32 && !((Mask >> shift) & 1u)) ++shift;
  return shift;
}

// One channel of a pixel value, scaled to 0..255 whatever the width of its mask.
int Channel(std::uint32_t Pixel, std::uint32_t Mask) {
  const int shift = Shift(Mask);
  const std::uint32_t max = Mask >> shift;
  const std::uint32_t v = (Pixel & Mask) >> shift;
  // Adding max / 2 rounds to the nearest step. With a 5-bit mask max is 31, so 16 becomes (4080 +
  // 15) / 31 = 132.
  return static_cast<int>((v * 255u + max / 2) / max);
}

// A 0..255 channel placed in its mask.
std::uint32_t Place(int Value, std::uint32_t Mask) {
  const int shift = Shift(Mask);
  const std::uint32_t max = Mask >> shift;
  // Rounds as Channel does, so 132 in a 5-bit mask returns to 16. A Value up to 255 gives at most
  // max and cannot spill into a neighbouring channel.
  return ((static_cast<std::uint32_t>(Value) * max + 127u) / 255u) << shift;
}

// The color of one pixel as the server lays it out in an image's data.
TColor DecodeX11Pixel(const TX11Root& R, const std::uint8_t* Data) {
  const int bytes = R.BitsPerPixel / 8;
  std::uint32_t pixel = 0;
  for (int i = 0; i < bytes; ++i) {
    // Building the number byte by byte handles three-byte pixels and does not depend on this
    // machine's own byte order. For a 16-bit pixel sent high byte first the shifts are 8, then 0.
    const int shift = R.LsbFirst ? 8 * i : 8 * (bytes - 1 - i);
    pixel |= static_cast<std::uint32_t>(Data[i]) << shift;
  }
  return RGB(Channel(pixel, R.Masks[0]), Channel(pixel, R.Masks[1]), Channel(pixel, R.Masks[2]));
}

}  // namespace

// The dot is searched for after the last colon, so dots in a host name do not count as the start
// of a screen number. A null name or one without a number means screen 0.
int DisplayScreenNumber(const char* Display) {
  if (!Display) return 0;
  const char* colon = std::strrchr(Display, ':');
  const char* dot = colon ? std::strchr(colon + 1, '.') : nullptr;
  if (!dot || !dot[1]) return 0;
  char* end = nullptr;
  const long n = std::strtol(dot + 1, &end, 10);
  // Trailing characters or a number outside 0..255 fall back to 0, so ":0.1x" gives 0.
  return (*end == '\0' && n >= 0 && n < 256) ? static_cast<int>(n) : 0;
}

// Expects a fresh R: the pixel size and the masks are written only when a matching entry is found,
// and the final test relies on their zero defaults to notice that none was. On false, R may be
// partly filled.
bool DescribeX11Root(xcb_connection_t* Conn, int ScreenNumber, TX11Root& R) {
  if (!Conn) return false;
  R.Conn = Conn;
  const xcb_setup_t* setup = xcb_get_setup(Conn);
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
  // Stops at the last screen when the number is too high: of two screens, 5 picks the second.
  for (int i = ScreenNumber; i > 0 && screens.rem > 1; --i) xcb_screen_next(&screens);
  const xcb_screen_t* screen = screens.data;
  if (!screen) return false;
  R.Root = screen->root;
  R.Visual = screen->root_visual;
  R.Depth = screen->root_depth;
  R.Width = screen->width_in_pixels;
  R.Height = screen->height_in_pixels;
  R.LsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
  // Depth counts the color bits, not the storage, so the size of a stored pixel has to come from
  // the format listed for that depth.
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
    if (f.data->depth == screen->root_depth) {
      R.BitsPerPixel = f.data->bits_per_pixel;
      R.ScanlinePad = f.data->scanline_pad;
    }
  for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d))
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
      if (v.data->visual_id == screen->root_visual && v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR) {
        R.Masks[0] = v.data->red_mask;
        R.Masks[1] = v.data->green_mask;
        R.Masks[2] = v.data->blue_mask;
      }
  return (R.BitsPerPixel == 32 || R.BitsPerPixel == 24 || R.BitsPerPixel == 16) && R.Masks[0] && R.Masks[1] &&
         R.Masks[2];
}

int X11Stride(const TX11Root& R, int Width) {
  const int pad = std::max(R.ScanlinePad, 8);
  // Rounds the row up to whole pads before turning bits into bytes: 3 pixels of 24 bits are 72
  // bits, which a pad of 32 makes 96, or 12 bytes.
  return static_cast<int>((static_cast<long>(Width) * R.BitsPerPixel + pad - 1) / pad * pad / 8);
}

// The inverse of DecodeX11Pixel, with the same byte order. Bits outside the three masks stay 0,
// and Data needs room for BitsPerPixel / 8 bytes.
void EncodeX11Pixel(const TX11Root& R, TColor Color, std::uint8_t* Data) {
  const std::uint32_t pixel = Place(GetRValue(Color), R.Masks[0]) | Place(GetGValue(Color), R.Masks[1]) |
                              Place(GetBValue(Color), R.Masks[2]);
  const int bytes = R.BitsPerPixel / 8;
  for (int i = 0; i < bytes; ++i) {
    const int shift = R.LsbFirst ? 8 * i : 8 * (bytes - 1 - i);
    Data[i] = static_cast<std::uint8_t>(pixel >> shift);
  }
}

void EncodeX11Row(const TX11Root& R, const TColor* Colors, int Count, std::uint8_t* Data) {
  // The usual case, 8 bits a channel in 32-bit little-endian pixels, without the
  // general path's shifts.
  if (R.BitsPerPixel == 32 && R.LsbFirst && R.Masks[0] == 0xff0000 && R.Masks[1] == 0xff00 && R.Masks[2] == 0xff) {
    // The low byte comes first and holds blue, hence the reversed order. The padding at the end of
    // a row is not written, so callers step rows by X11Stride.
    for (int i = 0; i < Count; ++i, Data += 4) {
      const TColor c = Colors[i];
      Data[0] = static_cast<std::uint8_t>(GetBValue(c));
      Data[1] = static_cast<std::uint8_t>(GetGValue(c));
      Data[2] = static_cast<std::uint8_t>(GetRValue(c));
      Data[3] = 0;
    }
    return;
  }
  const int bytes = R.BitsPerPixel / 8;
  for (int i = 0; i < Count; ++i, Data += bytes) EncodeX11Pixel(R, Colors[i], Data);
}

std::vector<TColor> ReadX11Area(const TX11Root& R, int X, int Y, int W, int H) {
  std::vector<TColor> out(static_cast<std::size_t>(std::max(W, 0)) * static_cast<std::size_t>(std::max(H, 0)),
                          CLR_INVALID);
  const int left = std::max(X, 0), top = std::max(Y, 0);
  // The 0x8000 limit keeps left and top within the signed 16 bits the request carries.
  const int right = std::min({X + W, R.Width, 0x8000}), bottom = std::min({Y + H, R.Height, 0x8000});
  if (left >= right || top >= bottom) return out;
  xcb_get_image_cookie_t cookie =
      xcb_get_image(R.Conn, XCB_IMAGE_FORMAT_Z_PIXMAP, R.Root, static_cast<std::int16_t>(left),
                    static_cast<std::int16_t>(top), static_cast<std::uint16_t>(right - left),
                    static_cast<std::uint16_t>(bottom - top), ~0u);
  // xcb hands over replies allocated with malloc, so free releases them on each way out.
  const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
      xcb_get_image_reply(R.Conn, cookie, nullptr), &std::free);
  if (!reply) return out;
  const std::uint8_t* data = xcb_get_image_data(reply.get());
  const long length = xcb_get_image_data_length(reply.get());
  const long stride = X11Stride(R, right - left);
  const int bytes = R.BitsPerPixel / 8;
  for (int y = top; y < bottom; ++y) {
    const long row = (y - top) * stride;
    for (int x = left; x < right; ++x) {
      const long at = row + static_cast<long>(x - left) * bytes;
      // Data shorter than the stride promises ends the row early; its remaining points keep
      // CLR_INVALID.
      if (at + bytes > length) break;
      // Indexes by the block asked for, not the clipped one: with X = -2, screen column 0 lands in
      // column 2 of the result.
      out[static_cast<std::size_t>(y - Y) * static_cast<std::size_t>(W) + static_cast<std::size_t>(x - X)] =
          DecodeX11Pixel(R, data + at);
    }
  }
  return out;
}
