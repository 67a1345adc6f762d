#include "platform/ScreenPixels.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// How the X server lays out a pixel of the root window.
struct TX11Root {
  xcb_connection_t* Conn = nullptr;
  xcb_window_t Root = 0;
  int Width = 0, Height = 0;
  int BitsPerPixel = 0;
  int ScanlinePad = 32;
  bool LsbFirst = true;
  std::uint32_t Masks[3] = {0, 0, 0};  // red, green, blue
};

// The screen number of $DISPLAY (":0.1" -> 1); Qt opens its connection on it.
int DisplayScreenNumber() {
  const QString display = qEnvironmentVariable("DISPLAY");
  const int colon = display.lastIndexOf(QLatin1Char(':'));
  const int dot = display.indexOf(QLatin1Char('.'), colon + 1);
  if (colon < 0 || dot < 0) return 0;
  bool ok = false;
  const int n = display.mid(dot + 1).toInt(&ok);
  return ok ? n : 0;
}

bool FindX11Root(TX11Root& R) {
  if (!qGuiApp) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return false;
  R.Conn = x11->connection();
  const xcb_setup_t* setup = xcb_get_setup(R.Conn);
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
  for (int i = DisplayScreenNumber(); i > 0 && screens.rem > 1; --i) xcb_screen_next(&screens);
  const xcb_screen_t* screen = screens.data;
  if (!screen) return false;
  R.Root = screen->root;
  R.Width = screen->width_in_pixels;
  R.Height = screen->height_in_pixels;
  R.LsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
    if (f.data->depth == screen->root_depth) {
      R.BitsPerPixel = f.data->bits_per_pixel;
      R.ScanlinePad = f.data->scanline_pad;
    }
  for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d))
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
      if (v.data->visual_id == screen->root_visual) {
        R.Masks[0] = v.data->red_mask;
        R.Masks[1] = v.data->green_mask;
        R.Masks[2] = v.data->blue_mask;
      }
  return (R.BitsPerPixel == 32 || R.BitsPerPixel == 24 || R.BitsPerPixel == 16) && R.Masks[0] && R.Masks[1] &&
         R.Masks[2];
}

// One channel of a pixel value, scaled to 0..255 whatever the width of its mask.
int Channel(std::uint32_t Pixel, std::uint32_t Mask) {
  int shift = 0;
  while (!((Mask >> shift) & 1u)) ++shift;
  const std::uint32_t max = Mask >> shift;
  const std::uint32_t v = (Pixel & Mask) >> shift;
  return static_cast<int>((v * 255u + max / 2) / max);
}

// The color of one pixel as the server lays it out in an image's data.
TColor DecodeX11Pixel(const TX11Root& R, const std::uint8_t* Data) {
  const int bytes = R.BitsPerPixel / 8;
  std::uint32_t pixel = 0;
  for (int i = 0; i < bytes; ++i) {
    const int shift = R.LsbFirst ? 8 * i : 8 * (bytes - 1 - i);
    pixel |= static_cast<std::uint32_t>(Data[i]) << shift;
  }
  return RGB(Channel(pixel, R.Masks[0]), Channel(pixel, R.Masks[1]), Channel(pixel, R.Masks[2]));
}

// The W x H block at (X, Y) in one request; points off the root window stay CLR_INVALID
// (the server would refuse the whole request for them).
std::vector<TColor> ReadX11Area(const TX11Root& R, int X, int Y, int W, int H) {
  std::vector<TColor> out(static_cast<std::size_t>(std::max(W, 0)) * static_cast<std::size_t>(std::max(H, 0)),
                          CLR_INVALID);
  const int left = std::max(X, 0), top = std::max(Y, 0);
  const int right = std::min({X + W, R.Width, 0x8000}), bottom = std::min({Y + H, R.Height, 0x8000});
  if (left >= right || top >= bottom) return out;
  xcb_get_image_cookie_t cookie =
      xcb_get_image(R.Conn, XCB_IMAGE_FORMAT_Z_PIXMAP, R.Root, static_cast<std::int16_t>(left),
                    static_cast<std::int16_t>(top), static_cast<std::uint16_t>(right - left),
                    static_cast<std::uint16_t>(bottom - top), ~0u);
  xcb_get_image_reply_t* reply = xcb_get_image_reply(R.Conn, cookie, nullptr);
  if (!reply) return out;
  const std::uint8_t* data = xcb_get_image_data(reply);
  const long length = xcb_get_image_data_length(reply);
  const int pad = std::max(R.ScanlinePad, 8);
  const long stride = (static_cast<long>(right - left) * R.BitsPerPixel + pad - 1) / pad * pad / 8;
  const int bytes = R.BitsPerPixel / 8;
  for (int y = top; y < bottom; ++y) {
    const long row = (y - top) * stride;
    for (int x = left; x < right; ++x) {
      const long at = row + static_cast<long>(x - left) * bytes;
      if (at + bytes > length) break;
      out[static_cast<std::size_t>(y - Y) * static_cast<std::size_t>(W) + static_cast<std::size_t>(x - X)] =
          DecodeX11Pixel(R, data + at);
    }
  }
  free(reply);
  return out;
}

// Through Qt, for platforms other than X11 (the offscreen platform of tests).
TColor ReadQtPixel(int X, int Y) {
  QScreen* screen = QGuiApplication::screenAt(QPoint(X, Y));
  if (!screen) return CLR_INVALID;
  const QPoint origin = screen->geometry().topLeft();
  const QImage img = screen->grabWindow(0, X - origin.x(), Y - origin.y(), 1, 1).toImage();
  if (img.isNull()) return CLR_INVALID;
  const QRgb p = img.pixel(0, 0);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

// A block through Qt: one grab of the screen holding its top-left corner.
std::vector<TColor> ReadQtArea(int X, int Y, int W, int H) {
  std::vector<TColor> out(static_cast<std::size_t>(std::max(W, 0)) * static_cast<std::size_t>(std::max(H, 0)),
                          CLR_INVALID);
  QScreen* screen = QGuiApplication::screenAt(QPoint(X, Y));
  if (!screen) screen = QGuiApplication::screenAt(QPoint(X + W / 2, Y + H / 2));
  if (!screen) return out;
  const QRect g = screen->geometry();
  const QImage img = screen->grabWindow(0, X - g.x(), Y - g.y(), W, H).toImage();
  for (int y = 0; y < H && y < img.height(); ++y)
    for (int x = 0; x < W && x < img.width(); ++x)
      if (g.contains(X + x, Y + y)) {
        const QRgb p = img.pixel(x, y);
        out[static_cast<std::size_t>(y) * static_cast<std::size_t>(W) + static_cast<std::size_t>(x)] =
            RGB(qRed(p), qGreen(p), qBlue(p));
      }
  return out;
}

bool IsWaylandSession() {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return true;
  // An X11 program under a Wayland compositor reads only its fellow X11 windows.
  return QGuiApplication::platformName() == QLatin1String("xcb") &&
         (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
          !qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty());
}

// The real screen.
class TDesktopPixels : public TScreenPixels {
 public:
  bool CanRead(QString& Reason) const override {
    if (!IsWaylandSession()) return true;
    Reason = QStringLiteral("This desktop does not let programs read the screen.");
    return false;
  }

  TColor Pixel(int X, int Y) override {
    if (!X11()) return ReadQtPixel(X, Y);
    const std::vector<TColor> one = ReadX11Area(root_, X, Y, 1, 1);
    return one.front();
  }

  std::vector<TColor> Area(int X, int Y, int W, int H) override {
    return X11() ? ReadX11Area(root_, X, Y, W, H) : ReadQtArea(X, Y, W, H);
  }

  TPoint PointerPos(const QPointF& Logical, const QScreen* Through) override {
    if (!X11()) return TScreenPixels::PointerPos(Logical, Through);
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(root_.Conn, xcb_query_pointer(root_.Conn, root_.Root), nullptr);
    if (!reply) return TScreenPixels::PointerPos(Logical, Through);
    const TPoint p{reply->root_x, reply->root_y};
    free(reply);
    return p;
  }

  void MovePointer(int X, int Y) override {
    if (!X11()) return TScreenPixels::MovePointer(X, Y);
    xcb_warp_pointer(root_.Conn, XCB_NONE, root_.Root, 0, 0, 0, 0, static_cast<std::int16_t>(X),
                     static_cast<std::int16_t>(Y));
    xcb_flush(root_.Conn);
  }

 private:
  bool X11() {
    if (!looked_) {
      looked_ = true;
      x11_ = FindX11Root(root_);
    }
    return x11_;
  }

  bool looked_ = false;
  bool x11_ = false;
  TX11Root root_;
};

std::unique_ptr<TScreenPixels>& Current() {
  static std::unique_ptr<TScreenPixels> screen = std::make_unique<TDesktopPixels>();
  return screen;
}

}  // namespace

TScreenPixels& ScreenPixels() { return *Current(); }

std::unique_ptr<TScreenPixels> SetScreenPixels(std::unique_ptr<TScreenPixels> Value) {
  std::unique_ptr<TScreenPixels> old = std::move(Current());
  Current() = Value ? std::move(Value) : std::make_unique<TDesktopPixels>();
  return old;
}

bool TScreenPixels::CanRead(QString&) const { return true; }

TColor TScreenPixels::Pixel(int, int) { return CLR_INVALID; }

std::vector<TColor> TScreenPixels::Area(int X, int Y, int W, int H) {
  std::vector<TColor> out;
  out.reserve(static_cast<std::size_t>(std::max(W, 0)) * static_cast<std::size_t>(std::max(H, 0)));
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) out.push_back(Pixel(X + x, Y + y));
  return out;
}

TPoint TScreenPixels::PointerPos(const QPointF& Logical, const QScreen* Through) {
  return DevicePoint(Logical, Through);
}

void TScreenPixels::MovePointer(int X, int Y) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  QCursor::setPos(LogicalPoint(TPoint{X, Y}, screen).toPoint());
}

namespace {

void ScaleOf(const QScreen* Through, QPointF& Origin, qreal& Ratio) {
  if (!Through && qGuiApp) Through = QGuiApplication::primaryScreen();
  Origin = Through ? QPointF(Through->geometry().topLeft()) : QPointF();
  Ratio = Through ? Through->devicePixelRatio() : 1.0;
}

}  // namespace

TPoint DevicePoint(const QPointF& Logical, const QScreen* Through) {
  QPointF origin;
  qreal ratio = 1;
  ScaleOf(Through, origin, ratio);
  return DevicePoint(Logical, origin, ratio);
}

QPointF LogicalPoint(TPoint Device, const QScreen* Through) {
  QPointF origin;
  qreal ratio = 1;
  ScaleOf(Through, origin, ratio);
  return LogicalPoint(Device, origin, ratio);
}

TPoint DevicePoint(const QPointF& Logical, const QPointF& Origin, qreal Ratio) {
  const QPointF d = Origin + (Logical - Origin) * Ratio;
  // A pixel covers its point and the next half-open unit; the tiny bias keeps a
  // position that scaling left a hair below a whole number on its own pixel.
  return TPoint{static_cast<int>(std::floor(d.x() + 1e-6)), static_cast<int>(std::floor(d.y() + 1e-6))};
}

QPointF LogicalPoint(TPoint Device, const QPointF& Origin, qreal Ratio) {
  return Origin + (QPointF(Device.X, Device.Y) - Origin) / Ratio;
}
