#pragma once
// The loupe's window on the X server: created on first use beside the hot spot, kept on
// the monitor it is on, and drawn in the server's own pixel format: through memory shared
// with the server where it allows (MIT-SHM; a 24x loupe is half a megabyte a move),
// else sent in requests.

#include <xcb/xcb.h>

#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "xgrab/XRoot.h"

class TXLoupeWindow {
 public:
  explicit TXLoupeWindow(const TX11Root& Root) : root_(Root) {}
  ~TXLoupeWindow();
  TXLoupeWindow(const TXLoupeWindow&) = delete;
  TXLoupeWindow& operator=(const TXLoupeWindow&) = delete;

  // Shows the kLoupeSpan x kLoupeSpan Pixels around the hot spot at Pointer, at Zoom
  // points a pixel and Scale device pixels a point, beside the pointer on Monitor.
  // Shown is the color the text gives (clNone: the centre pixel); a Note is written
  // below it, a line for each of its lines ('\n' between them).
  void Show(const std::vector<TColor>& Pixels, int Zoom, double Scale, TPoint Pointer, const TRect& Monitor,
            TColor Shown = clNone, const std::string& Note = {});
  // Draws the last picture again (the server lost it: an Expose event).
  void Redraw();
  xcb_window_t Window() const { return window_; }

 private:
  void PutPicture();
  void PutNote();
  // Pixels to write the next picture of Size bytes into: shared memory when the server
  // takes it (once it is done with the last picture), else picture_.
  std::uint8_t* PictureBuffer(std::size_t Size);
  bool AttachShared(std::size_t Size);
  void DetachShared();

  TX11Root root_;
  xcb_window_t window_ = XCB_NONE;
  xcb_gcontext_t gc_ = XCB_NONE;
  TRect place_;
  std::vector<std::string> note_;
  int noteTop_ = 0;
  xcb_font_t font_ = XCB_NONE;
  bool fontTried_ = false;
  std::vector<std::uint8_t> picture_;  // the server's pixel format, row by row
  int stride_ = 0;
  // The shared segment, and a round trip sent after the last picture put from it.
  bool sharedTried_ = false;
  std::uint32_t segment_ = 0;
  int sharedId_ = -1;
  std::uint8_t* shared_ = nullptr;
  std::size_t sharedSize_ = 0;
  bool sharedInUse_ = false;
  unsigned int sharedDone_ = 0;
};

// Sets a window's title and class (instance "tintora", class "Tintora").
void NameX11Window(xcb_connection_t* Conn, xcb_window_t Window, const std::string& Title);
