/*
 * Reads screen pixels and finds or moves the pointer, all in device pixels. ScreenPixels() hands
 * out one shared reader, which SetScreenPixels can swap for another. The default reader talks to
 * the X11 root window when Qt runs on X11 and otherwise goes through Qt or the base class.
 * DevicePoint and LogicalPoint convert between Qt's logical positions and device pixels, scaling
 * around the origin of a screen.
 */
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

#include "xgrab/XRoot.h"

namespace {

bool FindX11Root(TX11Root& R) {
  if (!qGuiApp) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return false;
  // Qt opens its connection on the screen $DISPLAY names.
  return DescribeX11Root(x11->connection(), DisplayScreenNumber(qgetenv("DISPLAY").constData()), R);
}

// Through Qt, for platforms other than X11 (the offscreen platform of tests).
TColor ReadQtPixel(int X, int Y) {
  QScreen* screen = QGuiApplication::screenAt(QPoint(X, Y));
  if (!screen) return CLR_INVALID;
  const QPoint origin = screen->geometry().topLeft();
  // With window 0 the grab counts from the screen's own corner, so the origin comes off: X 1930 on
  // a screen that starts at 1920 grabs column 10.
  const QImage img = screen->grabWindow(0, X - origin.x(), Y - origin.y(), 1, 1).toImage();
  if (img.isNull()) return CLR_INVALID;
  const QRgb p = img.pixel(0, 0);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

// A block through Qt: one grab of the screen holding its top-left corner.
std::vector<TColor> ReadQtArea(int X, int Y, int W, int H) {
  // Everything starts as CLR_INVALID, so the result has W * H entries even where nothing could be
  // read. Negative sizes count as 0.
  std::vector<TColor> out(static_cast<std::size_t>(std::max(W, 0)) * static_cast<std::size_t>(std::max(H, 0)),
                          CLR_INVALID);
  QScreen* screen = QGuiApplication::screenAt(QPoint(X, Y));
  // A block whose corner lies off every screen may still reach onto one, so its middle is tried
  // next: X -5 with W 11 tests column 0.
  if (!screen) screen = QGuiApplication::screenAt(QPoint(X + W / 2, Y + H / 2));
  if (!screen) return out;
  const QRect g = screen->geometry();
  const QImage img = screen->grabWindow(0, X - g.x(), Y - g.y(), W, H).toImage();
  // The image's own size bounds the loops too, as a failed grab gives a null image of height 0.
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
    // Reason is written only on refusal. Platforms other than Wayland and xcb, such as offscreen,
    // count as readable.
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
    // Asks the server for the pointer's place on the root window, so Logical and Through matter
    // only when there is no X11 or no reply. The reply is the caller's to free.
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(root_.Conn, xcb_query_pointer(root_.Conn, root_.Root), nullptr);
    if (!reply) return TScreenPixels::PointerPos(Logical, Through);
    const TPoint p{reply->root_x, reply->root_y};
    free(reply);
    return p;
  }

  void MovePointer(int X, int Y) override {
    if (!X11()) return TScreenPixels::MovePointer(X, Y);
    // With no source window the move is unconditional, and the target counts from the root's
    // corner. The protocol carries coordinates as 16-bit values, hence the casts.
    xcb_warp_pointer(root_.Conn, XCB_NONE, root_.Root, 0, 0, 0, 0, static_cast<std::int16_t>(X),
                     static_cast<std::int16_t>(Y));
    // xcb only queues the request; without the flush the pointer could stay put until something
    // else sends the queue.
    xcb_flush(root_.Conn);
  }

 private:
  // Looks for the root once and remembers a failure as well. root_ may be used only after this has
  // returned true.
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

// Hands the former reader to the caller, who now owns it; dropping the result destroys it, along
// with any reference taken from ScreenPixels() before. Null installs a fresh desktop reader.
std::unique_ptr<TScreenPixels> SetScreenPixels(std::unique_ptr<TScreenPixels> Value) {
  std::unique_ptr<TScreenPixels> old = std::move(Current());
  Current() = Value ? std::move(Value) : std::make_unique<TDesktopPixels>();
  return old;
}

bool TScreenPixels::CanRead(QString&) const { return true; }

TColor TScreenPixels::Pixel(int, int) { return CLR_INVALID; }

// Row by row through Pixel, so a derived class that overrides Pixel alone gets a matching Area. A
// size of 0 or less gives an empty result.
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

// Without a screen the primary one is used; without that either, origin 0 and ratio 1 make both
// conversions leave positions unscaled.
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

// The origin itself is not scaled, only the distance from it: with origin (1920, 0) and ratio 1.5,
// (1930, 10) becomes (1935, 15).
TPoint DevicePoint(const QPointF& Logical, const QPointF& Origin, qreal Ratio) {
  const QPointF d = Origin + (Logical - Origin) * Ratio;
  // A pixel covers its point and the next half-open unit; the tiny bias keeps a
  // position that scaling left a hair below a whole number on its own pixel.
  return TPoint{static_cast<int>(std::floor(d.x() + 1e-6)), static_cast<int>(std::floor(d.y() + 1e-6))};
}

// The inverse, left unrounded: (1935, 15) gives (1930, 10) again with that origin and ratio. Ratio
// must not be 0.
QPointF LogicalPoint(TPoint Device, const QPointF& Origin, qreal Ratio) {
  return Origin + (QPointF(Device.X, Device.Y) - Origin) / Ratio;
}
