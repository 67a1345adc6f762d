#pragma once
// The eyedropper straight on the X server, in device pixels: it holds the pointer (with
// the dropper cursor) and the keyboard, shows the loupe beside the pointer, and ends
// with the pixel under the hot spot when a mouse button is released or Enter or Space
// is pressed. Escape, or any key with Alt or Ctrl, cancels. The arrow keys move the
// pointer by one pixel (ten with Shift); the wheel zooms the loupe.

#include <xcb/xcb.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/LoupeLayout.h"
#include "xgrab/XDisplayProfile.h"
#include "xgrab/XLoupeWindow.h"
#include "xgrab/XRoot.h"

struct TXPick {
  enum TOutcome { xpPicked, xpCancelled, xpFailed };
  TOutcome Outcome = xpFailed;
  TColor Color = clNone;  // xpPicked: the pixel, CLR_INVALID when it could not be read
  TColorValue Value;      // xpPicked: the color the display shows for it
  std::string Profile;    // the description of the display profile Value went through
  std::string Failure;    // xpFailed: the sentence that says why
};

class TXEyedropper {
 public:
  TXEyedropper() = default;
  ~TXEyedropper();
  TXEyedropper(const TXEyedropper&) = delete;
  TXEyedropper& operator=(const TXEyedropper&) = delete;

  // Connects to Display; false when no X server answers there or its screen's pixels
  // are of a kind this eyedropper does not read.
  bool Open(const char* Display);
  // Whether pixels are taken as they are (true) or through the display's profile
  // (false, the default); Warn says once that a profile cannot be used. Set before Run.
  void SetRawColors(bool Value) { raw_ = Value; }
  void SetWarn(const TPickColors::TWarn& Warn) { warn_ = Warn; }
  // Takes the pointer and keyboard (waiting a moment while another program holds
  // them) and runs until the pick ends. LoupeWanted is asked once the input is held.
  TXPick Run(const std::function<bool()>& LoupeWanted);

 private:
  bool TakeInput();
  void ReleaseInput();
  void CreateCursor();
  void CreateHoldWindow();
  void ReadKeyboardMapping();
  xcb_keysym_t KeysymOf(xcb_keycode_t Code) const;
  double ReadDesktopScale();
  // The monitors' places (RandR), and the one the loupe stays on for the hot spot at P:
  // the whole screen where the server names none.
  void ReadMonitors();
  TRect MonitorAt(TPoint P) const;
  xcb_generic_event_t* NextEvent();
  // The hot spot is at P: the loupe shows the pixels around it.
  void MoveTo(TPoint P);
  void Nudge(int DX, int DY);
  void Zoom(int Steps);
  void DrawLoupe();
  TXPick Picked(TPoint P);

  xcb_connection_t* conn_ = nullptr;
  int screen_ = 0;
  bool raw_ = false;
  TPickColors::TWarn warn_;
  TPickColors colors_;
  TX11Root root_;
  xcb_cursor_t cursor_ = XCB_NONE;
  xcb_window_t hold_ = XCB_NONE;
  std::unique_ptr<TXLoupeWindow> loupe_;
  std::vector<TRect> monitors_;
  bool showLoupe_ = false;
  int zoom_ = kLoupeDefaultZoom;
  double scale_ = 1;
  std::vector<TColor> pixels_;
  TPoint pointer_;
  bool pointerKnown_ = false;
  std::vector<xcb_keysym_t> keysyms_;
  int minKeycode_ = 0;
  int keysymsPerCode_ = 0;
  std::deque<xcb_generic_event_t*> pending_;
};
