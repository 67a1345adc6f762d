/*
 * Draws the loupe's picture into a window of its own and keeps it there for repainting. Show
 * composes the picture in memory, places the window, encodes the rows in the server's pixel format
 * and sends them, with the note written on top by the server's font. PictureBuffer chooses between
 * a shared memory segment and an ordinary buffer, and PutPicture sends from the same one by
 * testing shared_. After a shared send the segment belongs to the server until the request marked
 * by sharedDone_ is answered.
 */
#include "xgrab/XLoupeWindow.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/LoupeLayout.h"
#include "xgrab/LoupeImage.h"

TXLoupeWindow::~TXLoupeWindow() {
  // Comes first, as it may have to wait for the server to finish with the segment. Without a
  // window the font and gc_ were never made either, so nothing else is left to free.
  DetachShared();
  if (window_ == XCB_NONE) return;
  if (font_ != XCB_NONE) xcb_close_font(root_.Conn, font_);
  xcb_free_gc(root_.Conn, gc_);
  xcb_destroy_window(root_.Conn, window_);
}

void TXLoupeWindow::Show(const std::vector<TColor>& Pixels, int Zoom, double Scale, TPoint Pointer,
                         const TRect& Monitor, TColor Shown, const std::string& Note) {
  xcb_connection_t* conn = root_.Conn;
  note_.clear();
  // Splits the note at line breaks: "a\nb" gives "a" and "b", and a trailing break gives an empty
  // last line. An empty note gives no lines, so no room is set aside for it.
  for (std::size_t from = 0; !Note.empty() && from <= Note.size();) {
    const std::size_t end = std::min(Note.find('\n', from), Note.size());
    note_.push_back(Note.substr(from, end - from));
    from = end + 1;
  }
  TLoupeText text;
  text.Shown = Shown;
  text.NoteLines = static_cast<int>(note_.size());
  const TLoupeImage image = DrawLoupe(Pixels, Zoom, Scale, text);
  noteTop_ = LoupeMeasures(Zoom, Scale, text.NoteLines).NoteTop;
  const TPoint at =
      PlaceLoupe(Pointer, image.Width, image.Height, Monitor, static_cast<int>(std::lround(kLoupeOffset * Scale)));
  const TRect place = Bounds(at.X, at.Y, image.Width, image.Height);
  if (window_ == XCB_NONE) {
    window_ = xcb_generate_id(conn);
    // Kept out of the window manager's hands, on top; it never takes input (the
    // pointer and keyboard are held), and the pointer is never over it.
    const std::uint32_t values[] = {0xefefef, 1, XCB_EVENT_MASK_EXPOSURE};
    // The values must stand in the order of the mask's bits: back pixel, override-redirect, event
    // mask. Exposure is asked for so that the owner's event loop can call Redraw.
    xcb_create_window(conn, XCB_COPY_FROM_PARENT, window_, root_.Root, static_cast<std::int16_t>(place.Left),
                      static_cast<std::int16_t>(place.Top), static_cast<std::uint16_t>(place.Width()),
                      static_cast<std::uint16_t>(place.Height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, root_.Visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    NameX11Window(conn, window_, "Loupe");
    gc_ = xcb_generate_id(conn);
    xcb_create_gc(conn, gc_, window_, 0, nullptr);
    xcb_map_window(conn, window_);
  } else if (place != place_) {
    // X and Y may be negative, as on a monitor left of or above the origin. The cast keeps their
    // bits, and the server reads them as signed.
    const std::uint32_t values[] = {static_cast<std::uint32_t>(place.Left), static_cast<std::uint32_t>(place.Top),
                                    static_cast<std::uint32_t>(place.Width()),
                                    static_cast<std::uint32_t>(place.Height())};
    xcb_configure_window(conn, window_,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
  }
  // Set before the drawing calls, which take the picture's size from place_.
  place_ = place;
  stride_ = X11Stride(root_, image.Width);
  // Must be asked for before any row is written, since it waits until the server has read the
  // previous picture. Writing earlier could mix two pictures on the screen.
  std::uint8_t* picture = PictureBuffer(static_cast<std::size_t>(stride_) * image.Height);
  for (int y = 0; y < image.Height; ++y)
    EncodeX11Row(root_, &image.Pixels[static_cast<std::size_t>(y) * image.Width], image.Width,
                 picture + static_cast<std::size_t>(y) * stride_);
  // The note goes second because the picture covers the whole window, its band included.
  PutPicture();
  PutNote();
}

void TXLoupeWindow::Redraw() {
  // A positive stride_ means Show has filled a buffer, which can be sent again without encoding
  // anything.
  if (window_ != XCB_NONE && stride_ > 0) {
    PutPicture();
    PutNote();
  }
}

void TXLoupeWindow::PutNote() {
  if (note_.empty()) return;
  xcb_connection_t* conn = root_.Conn;
  // Tried once per window, when the first note appears. The check costs a round trip, and after a
  // refusal notes are left out for good.
  if (!fontTried_) {
    // The server's own "fixed" font (6 x 13), which every X server has.
    fontTried_ = true;
    const xcb_font_t font = xcb_generate_id(conn);
    constexpr char kFont[] = "fixed";
    if (xcb_generic_error_t* e = xcb_request_check(conn, xcb_open_font_checked(conn, font, sizeof kFont - 1, kFont)))
      std::free(e);
    else
      font_ = font;
  }
  if (font_ == XCB_NONE) return;
  std::uint8_t black[4] = {0, 0, 0, 0}, face[4] = {0, 0, 0, 0};
  EncodeX11Pixel(root_, RGB(0, 0, 0), black);
  EncodeX11Pixel(root_, RGB(0xef, 0xef, 0xef), face);
  // Joins encoded bytes back into the number a graphics context expects. At 16 bits per pixel the
  // bytes 34 12 with the low byte first, or 12 34 with the high byte first, both give 0x1234.
  const auto pixel = [this](const std::uint8_t* P) {
    std::uint32_t v = 0;
    for (int i = 0; i < root_.BitsPerPixel / 8 && i < 4; ++i)
      v |= root_.LsbFirst ? std::uint32_t{P[i]} << (8 * i) : std::uint32_t{P[i]} << (8 * (root_.BitsPerPixel / 8 - 1 - i));
    return v;
  };
  const std::uint32_t values[] = {pixel(black), pixel(face), font_};
  xcb_change_gc(conn, gc_, XCB_GC_FOREGROUND | XCB_GC_BACKGROUND | XCB_GC_FONT, values);
  // As many characters as the band holds, the cut marked.
  constexpr int kCharWidth = 6;
  // A width of 120 leaves (120 - 6) / 6 = 19 characters. A text of 25 is cut to 16 plus the three
  // dots and starts at x = 3; one of 10 is centred at (120 - 60) / 2 = 30.
  const std::size_t room = static_cast<std::size_t>(std::max(place_.Width() - 6, kCharWidth) / kCharWidth);
  for (std::size_t line = 0; line < note_.size(); ++line) {
    std::string text = note_[line];
    if (text.size() > room) text = text.substr(0, room >= 3 ? room - 3 : 0) + "...";
    const int x = std::max(3, (place_.Width() - static_cast<int>(text.size()) * kCharWidth) / 2);
    // The y given is the text's baseline, hence the 10 pixels below the top of the band. This
    // request also fills the background behind the characters.
    xcb_image_text_8(conn, static_cast<std::uint8_t>(text.size()), window_, gc_, static_cast<std::int16_t>(x),
                     static_cast<std::int16_t>(noteTop_ + 10 + static_cast<int>(line) * kLoupeNoteLineHeight),
                     text.c_str());
  }
}

std::uint8_t* TXLoupeWindow::PictureBuffer(std::size_t Size) {
  if (sharedInUse_) {
    // The server reads the shared picture when it gets to the request: wait till it has.
    std::free(xcb_get_input_focus_reply(root_.Conn, xcb_get_input_focus_cookie_t{sharedDone_}, nullptr));
    sharedInUse_ = false;
  }
  // A segment that is large enough is reused, also for a smaller picture. When AttachShared fails,
  // shared_ is null, so PutPicture sends from picture_ as well.
  if (Size <= sharedSize_ || AttachShared(Size)) return shared_;
  picture_.resize(Size);
  return picture_.data();
}

bool TXLoupeWindow::AttachShared(std::size_t Size) {
  if (sharedTried_ && !shared_) return false;  // the server said no once
  // Packed 24-bit rows need not be a whole number of pixels wide; those go by request.
  if (root_.BitsPerPixel == 24) return false;
  // Room for the picture after the next zoom steps too.
  const std::size_t size = std::max(Size, sharedSize_ * 2);
  // DetachShared clears sharedTried_, so the flag is set after it. The other way round, a refusal
  // after growing would be forgotten and tried again at each Show.
  DetachShared();
  sharedTried_ = true;
  const xcb_query_extension_reply_t* shm = xcb_get_extension_data(root_.Conn, &xcb_shm_id);
  if (!shm || !shm->present) return false;
  sharedId_ = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
  if (sharedId_ < 0) return false;
  void* at = shmat(sharedId_, nullptr, 0);
  if (at == reinterpret_cast<void*>(-1)) {
    shmctl(sharedId_, IPC_RMID, nullptr);
    sharedId_ = -1;
    return false;
  }
  segment_ = xcb_generate_id(root_.Conn);
  // The checked call waits for the server's answer, so by the removal below the server has either
  // attached the segment or refused it.
  xcb_generic_error_t* error =
      xcb_request_check(root_.Conn, xcb_shm_attach_checked(root_.Conn, segment_, sharedId_, 0));
  // Gone from the system once both sides let go, even if this process dies.
  shmctl(sharedId_, IPC_RMID, nullptr);
  if (error) {
    // Another machine's server, or one that refuses: requests it is.
    std::free(error);
    shmdt(at);
    sharedId_ = -1;
    return false;
  }
  shared_ = static_cast<std::uint8_t*>(at);
  sharedSize_ = size;
  return true;
}

void TXLoupeWindow::DetachShared() {
  if (!shared_) return;
  // The server may still be reading the last picture, so the segment is let go only after its
  // answer.
  if (sharedInUse_) std::free(xcb_get_input_focus_reply(root_.Conn, xcb_get_input_focus_cookie_t{sharedDone_}, nullptr));
  sharedInUse_ = false;
  xcb_shm_detach(root_.Conn, segment_);
  xcb_flush(root_.Conn);
  shmdt(shared_);
  shared_ = nullptr;
  sharedSize_ = 0;
  sharedTried_ = false;
}

void TXLoupeWindow::PutPicture() {
  if (shared_) {
    // The request takes the row length in pixels, not bytes: a stride of 400 at 32 bits per pixel
    // is 100. Only the window's own width of each row is drawn.
    xcb_shm_put_image(root_.Conn, window_, gc_, static_cast<std::uint16_t>(stride_ / (root_.BitsPerPixel / 8)),
                      static_cast<std::uint16_t>(place_.Height()), 0, 0, static_cast<std::uint16_t>(place_.Width()),
                      static_cast<std::uint16_t>(place_.Height()), 0, 0, static_cast<std::uint8_t>(root_.Depth),
                      XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_, 0);
    // The server handles one client's requests in order, so the answer to this cheap question
    // proves that the picture has been read. Only its sequence number is kept, and the wait is put
    // off until the buffer is needed again.
    sharedDone_ = xcb_get_input_focus(root_.Conn).sequence;
    sharedInUse_ = true;
    return;
  }
  // In bands that fit the largest request the server takes.
  const long maxRequest = static_cast<long>(xcb_get_maximum_request_length(root_.Conn)) * 4 - 64;
  const int height = place_.Height();
  // At least one row per band, or the loop below would never advance.
  const int band = static_cast<int>(std::clamp<long>(maxRequest / stride_, 1, std::max(height, 1)));
  for (int top = 0; top < height; top += band) {
    const int rows = std::min(band, height - top);
    xcb_put_image(root_.Conn, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, static_cast<std::uint16_t>(place_.Width()),
                  static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(top), 0,
                  static_cast<std::uint8_t>(root_.Depth), static_cast<std::uint32_t>(stride_ * rows),
                  picture_.data() + static_cast<std::size_t>(top) * stride_);
  }
}

// The title is sent by its length without a null. The class property holds two strings, instance
// and class, each ended by a null, so sizeof is used to count the last one too. The caller
// flushes.
void NameX11Window(xcb_connection_t* Conn, xcb_window_t Window, const std::string& Title) {
  xcb_change_property(Conn, XCB_PROP_MODE_REPLACE, Window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      static_cast<std::uint32_t>(Title.size()), Title.data());
  constexpr char kClass[] = "tintora\0Tintora";
  xcb_change_property(Conn, XCB_PROP_MODE_REPLACE, Window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof kClass,
                      kClass);
}
