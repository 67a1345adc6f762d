#pragma once
// Colors of screen pixels, in desktop coordinates: 0,0 is the top-left corner of the
// whole virtual desktop (every monitor), one unit per device pixel.
//
// On X11 a pixel is read straight from the root window, one request per read. Where
// the display server does not let programs read the screen (Wayland), CanRead says so
// and the desktop's own color picker is asked instead (PickColor). Tests install their
// own screen through SetScreenPixels.

#include <QString>
#include <memory>

#include "core/Color.h"

// The value a read gives for a point where no pixel can be read (outside the desktop).
constexpr TColor CLR_INVALID = static_cast<TColor>(0xFFFFFFFFu);

enum class TPickOutcome { poPicked, poCancelled, poUnavailable };

class TScreenPixels {
 public:
  virtual ~TScreenPixels() = default;
  // True when Pixel reads real screen contents. When false, Reason holds a sentence
  // for the user saying why.
  virtual bool CanRead(QString& Reason) const;
  // The color (0x00BBGGRR) of the pixel at desktop point (X, Y), or CLR_INVALID.
  virtual TColor Pixel(int X, int Y);
  // Lets the user choose one pixel with the desktop's own picker (Wayland); blocks in
  // a nested event loop until the answer. On poUnavailable, Error says why.
  virtual TPickOutcome PickColor(TColor& Color, QString& Error);
};

// The desktop portal's color picker over the D-Bus connection named BusName (see
// QDBusConnection; empty for the session bus), waiting at most WaitMs for the user's
// answer. Only answers from the portal itself are taken.
TPickOutcome PortalPickColor(const QString& BusName, int WaitMs, TColor& Color, QString& Error);

// The screen in use.
TScreenPixels& ScreenPixels();
// Replaces the screen in use (tests); returns the previous one. Null restores the real one.
std::unique_ptr<TScreenPixels> SetScreenPixels(std::unique_ptr<TScreenPixels> Value);
