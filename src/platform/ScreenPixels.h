#pragma once
// Colors of screen pixels, in desktop coordinates: 0,0 is the top-left corner of the
// whole virtual desktop (every monitor), one unit per device pixel.
//
// On X11 pixels are read straight from the root window, one request per read (of one
// pixel or of a whole block), and the pointer is asked for and moved there in device
// pixels too. Where
// the display server does not let programs read the screen (Wayland), CanRead says so
// and the desktop's own color picker is asked instead (PickColor). Tests install their
// own screen through SetScreenPixels.

#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"

class QScreen;

enum class TPickOutcome { poPicked, poCancelled, poUnavailable };

class TScreenPixels {
 public:
  virtual ~TScreenPixels() = default;
  // True when Pixel reads real screen contents. When false, Reason holds a sentence
  // for the user saying why.
  virtual bool CanRead(QString& Reason) const;
  // The color (0x00BBGGRR) of the pixel at desktop point (X, Y), or CLR_INVALID.
  virtual TColor Pixel(int X, int Y);
  // The W x H pixels whose top-left corner is desktop point (X, Y), row by row, with
  // CLR_INVALID where no pixel can be read. The base reads pixel by pixel.
  virtual std::vector<TColor> Area(int X, int Y, int W, int H);
  // The desktop point (device pixels) under the pointer's hot spot. Logical is where
  // Qt last saw the pointer (global logical coordinates), Through the screen whose
  // scaling Qt applied to it; the base converts it, X11 asks the server.
  virtual TPoint PointerPos(const QPointF& Logical, const QScreen* Through);
  // Puts the pointer's hot spot on desktop point (X, Y).
  virtual void MovePointer(int X, int Y);
  // Lets the user choose one pixel with the desktop's own picker (Wayland); blocks in
  // a nested event loop until the answer. On poUnavailable, Error says why.
  virtual TPickOutcome PickColor(TColor& Color, QString& Error);
};

// The desktop portal's color picker over the D-Bus connection named BusName (see
// QDBusConnection; empty for the session bus), waiting at most WaitMs for the user's
// answer. Only answers from the portal itself are taken.
TPickOutcome PortalPickColor(const QString& BusName, int WaitMs, TColor& Color, QString& Error);

// Qt's logical global coordinates against desktop device pixels, through the scaling
// of screen Through (the screen Qt mapped an event's position with; null: the primary
// one). A logical screen keeps its device origin and scales what lies beyond it.
TPoint DevicePoint(const QPointF& Logical, const QScreen* Through);
QPointF LogicalPoint(TPoint Device, const QScreen* Through);
// The same for a screen whose logical (and device) origin is Origin, scaled by Ratio.
TPoint DevicePoint(const QPointF& Logical, const QPointF& Origin, qreal Ratio);
QPointF LogicalPoint(TPoint Device, const QPointF& Origin, qreal Ratio);

// The screen in use.
TScreenPixels& ScreenPixels();
// Replaces the screen in use (tests); returns the previous one. Null restores the real one.
std::unique_ptr<TScreenPixels> SetScreenPixels(std::unique_ptr<TScreenPixels> Value);
