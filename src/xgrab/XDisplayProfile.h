#pragma once
// The display profiles a color manager announces on the X server, and a pick's pixels
// turned into the colors the display shows through them.
//
// Per monitor the RandR output's _ICC_PROFILE property; for the whole screen the root
// window's _ICC_PROFILE (_ICC_PROFILE_n on screen n > 0). Both hold the profile's bytes
// (type CARDINAL, format 8). A monitor without one of its own uses the screen's.

#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ColorValue.h"
#include "core/DisplayProfile.h"
#include "core/Geometry.h"

struct TX11ProfileProperty {
  TRect Place;                     // the output's monitor (empty for the root's)
  std::vector<std::uint8_t> Bytes; // at most kMaxDisplayProfileSize + 1
};

struct TX11DisplayProfiles {
  std::vector<TX11ProfileProperty> Outputs;  // outputs that are on and announce a profile
  bool RootAnnounced = false;
  TX11ProfileProperty Root;
  // The property that holds for the monitor at P (root coordinates), or null.
  const TX11ProfileProperty* At(TPoint P) const;
};

// Reads the announced profiles of screen ScreenNumber, whose root window is Root.
TX11DisplayProfiles ReadX11DisplayProfiles(xcb_connection_t* Conn, xcb_window_t Root, int ScreenNumber);

// One pick's conversion from pixels to colors: the profiles are read when the pick
// starts (Start), each set of bytes parsed once per process. Raw (the user's choice, or
// --raw) leaves pixels as they are. A profile that cannot be used is said once, through
// Warn, and its monitor's pixels are taken as sRGB.
class TPickColors {
 public:
  using TWarn = std::function<void(const std::string& Text)>;
  void Start(xcb_connection_t* Conn, xcb_window_t Root, int ScreenNumber, bool Raw, const TWarn& Warn);
  // The same with profiles already read.
  void StartWith(TX11DisplayProfiles Profiles, bool Raw, const TWarn& Warn);
  // The profile in use for the monitor at P, or null (no profile, raw, unusable).
  const TDisplayProfile* ProfileAt(TPoint P);
  // The color of the pixel at P.
  TColorValue ValueAt(TPoint P, TColor Pixel);

 private:
  TX11DisplayProfiles profiles_;
  bool raw_ = true;
  TWarn warn_;
  // The last property looked up, and what it gave (the loupe asks at every move).
  const TX11ProfileProperty* lastProperty_ = nullptr;
  std::shared_ptr<const TDisplayProfile> lastProfile_;
  bool looked_ = false;
  TColor lastPixel_ = CLR_INVALID;
  const TDisplayProfile* lastPixelProfile_ = nullptr;
  TColorValue lastValue_;
};
