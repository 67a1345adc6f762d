/*
 * Runs a color pick directly on an X connection, from grabbing the input to giving it back. Open
 * must succeed before Run, which makes the cursor and the hold window, takes both grabs, and then
 * handles events until a pick, a cancel or a lost connection. Motion and arrow keys go through
 * MoveTo, which stores the hot spot and reads the pixels around it; DrawLoupe shows them, and Zoom
 * redraws the same pixels at another size. Picked reads the final pixel anew, so it works without
 * a loupe.
 */
#include "xgrab/XEyedropper.h"

#include <unistd.h>
#include <xcb/randr.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/GrabRules.h"
#include "core/PickerCursorShape.h"
#include "xgrab/DesktopScale.h"
#include "xgrab/XLoupeWindow.h"

namespace {


// These are X keysym values, compared with the first keysym of a key as KeysymOf returns it.
constexpr xcb_keysym_t ksSpace = 0x0020, ksReturn = 0xff0d, ksEscape = 0xff1b, ksLeft = 0xff51, ksUp = 0xff52,
                       ksRight = 0xff53, ksDown = 0xff54, ksKPEnter = 0xff8d, ksKPLeft = 0xff96, ksKPUp = 0xff97,
                       ksKPRight = 0xff98, ksKPDown = 0xff99, ksControlL = 0xffe3, ksControlR = 0xffe4,
                       ksAltL = 0xffe9, ksAltR = 0xffea, ksAltGr = 0xfe03;

template <class T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;
template <class T>
TReply<T> Reply(T* R) {
  return TReply<T>(R, &std::free);
}

// The top bit only marks events sent by another client, so it is masked off. Errors arrive with
// type 0, match no branch in Run and are simply freed.
int EventType(const xcb_generic_event_t* E) { return E->response_type & 0x7f; }

// A 1-bit picture of the cursor's rows in the server's bitmap layout.
std::vector<std::uint8_t> CursorBitmap(const xcb_setup_t* Setup, bool MaskRows) {
  // The server states in its setup how bitmap data must be laid out: the unit size, the row
  // padding, and the order of bits and of bytes. Ignoring any of these would scramble the cursor
  // on some servers.
  const int unitBits = std::max<int>(Setup->bitmap_format_scanline_unit, 8);
  const int padBits = std::max<int>(Setup->bitmap_format_scanline_pad, unitBits);
  // Rounds a row up to whole pads, then to bytes: a row of 20 dots padded to 32 bits gives (20 +
  // 31) / 32 * 32 / 8 = 4 bytes.
  const int stride = (kPickerCursorSize + padBits - 1) / padBits * padBits / 8;
  const bool lsbBits = Setup->bitmap_format_bit_order == XCB_IMAGE_ORDER_LSB_FIRST;
  const bool lsbBytes = Setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
  const int unitBytes = unitBits / 8;
  std::vector<std::uint8_t> data(static_cast<std::size_t>(stride) * kPickerCursorSize, 0);
  for (int y = 0; y < kPickerCursorSize; ++y) {
    const std::uint32_t row = MaskRows ? kPickerCursorRows[y].Mask : kPickerCursorRows[y].Shape;
    for (int x = 0; x < kPickerCursorSize; ++x) {
      // Bit 0 of a row is its leftmost dot.
      if (!(row >> x & 1u)) continue;
      // The dot's bit within its scanline unit, then the unit's byte that holds it.
      const int unit = x / unitBits, inUnit = x % unitBits;
      // For dot 0 of a 32-bit unit with the highest bit first, bit is 31. With the low byte first
      // that is byte 3, with the high byte first byte 0, and in both cases bit 7 of that byte.
      const int bit = lsbBits ? inUnit : unitBits - 1 - inUnit;
      const int byteInUnit = lsbBytes ? bit / 8 : unitBytes - 1 - bit / 8;
      data[static_cast<std::size_t>(y * stride + unit * unitBytes + byteInUnit)] |=
          static_cast<std::uint8_t>(1u << (bit % 8));
    }
  }
  return data;
}

}  // namespace

TXEyedropper::~TXEyedropper() {
  // Events set aside by NextEvent are still owned here, as no caller has received them.
  for (xcb_generic_event_t* e : pending_) std::free(e);
  if (conn_) xcb_disconnect(conn_);
}

bool TXEyedropper::Open(const char* Display) {
  int screen = 0;
  conn_ = xcb_connect(Display, &screen);
  screen_ = screen;
  // xcb_connect returns an object even when it fails, so the error must be asked for and the
  // object still be released. Resetting conn_ keeps the destructor from releasing it again.
  if (xcb_connection_has_error(conn_)) {
    xcb_disconnect(conn_);
    conn_ = nullptr;
    return false;
  }
  // When the root cannot be described, conn_ stays open and the destructor closes it.
  return DescribeX11Root(conn_, screen, root_);
}

// Builds two one-bit pixmaps, the shape first and the mask second, and joins them into the cursor.
// It must run before TakeInput, which hands cursor_ to the pointer grab.
void TXEyedropper::CreateCursor() {
  const xcb_setup_t* setup = xcb_get_setup(conn_);
  xcb_pixmap_t pixmaps[2];
  for (int i = 0; i < 2; ++i) {
    pixmaps[i] = xcb_generate_id(conn_);
    xcb_create_pixmap(conn_, 1, pixmaps[i], root_.Root, kPickerCursorSize, kPickerCursorSize);
    // A graphics context works only with drawables of its own depth, so it is made from the
    // one-bit pixmap and not from the root.
    const xcb_gcontext_t gc = xcb_generate_id(conn_);
    xcb_create_gc(conn_, gc, pixmaps[i], 0, nullptr);
    const std::vector<std::uint8_t> bits = CursorBitmap(setup, i == 1);
    xcb_put_image(conn_, XCB_IMAGE_FORMAT_XY_PIXMAP, pixmaps[i], gc, kPickerCursorSize, kPickerCursorSize, 0, 0, 0, 1,
                  static_cast<std::uint32_t>(bits.size()), bits.data());
    xcb_free_gc(conn_, gc);
  }
  cursor_ = xcb_generate_id(conn_);
  // Shape dots black, the rest of the mask white.
  xcb_create_cursor(conn_, cursor_, pixmaps[0], pixmaps[1], 0, 0, 0, 0xffff, 0xffff, 0xffff, kPickerCursorHotX,
                    kPickerCursorHotY);
  // The server lets pixmaps be freed as soon as the cursor is made from them.
  xcb_free_pixmap(conn_, pixmaps[0]);
  xcb_free_pixmap(conn_, pixmaps[1]);
}

// Makes one attempt to hold both devices and keeps either both or none. Owner-events is 0, so the
// events are reported to this client against the root window, whatever lies under the pointer.
bool TXEyedropper::TakeInput() {
  // Both requests go out before either answer is waited for.
  const auto pointer = xcb_grab_pointer(
      conn_, 0, root_.Root,
      XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE,
      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, cursor_, XCB_CURRENT_TIME);
  const auto keyboard =
      xcb_grab_keyboard(conn_, 0, root_.Root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
  const auto p = Reply(xcb_grab_pointer_reply(conn_, pointer, nullptr));
  const auto k = Reply(xcb_grab_keyboard_reply(conn_, keyboard, nullptr));
  const bool gotPointer = p && p->status == XCB_GRAB_STATUS_SUCCESS;
  const bool gotKeyboard = k && k->status == XCB_GRAB_STATUS_SUCCESS;
  if (gotPointer && gotKeyboard) return true;
  // A half success is undone, so the device that was obtained is not kept from other programs
  // while Run sleeps before its next attempt.
  if (gotPointer) xcb_ungrab_pointer(conn_, XCB_CURRENT_TIME);
  if (gotKeyboard) xcb_ungrab_keyboard(conn_, XCB_CURRENT_TIME);
  // Without the flush the ungrab could sit in the output buffer during that sleep.
  xcb_flush(conn_);
  return false;
}

// Undoes CreateCursor, CreateHoldWindow and TakeInput, and also serves when the grabs were never
// obtained, since ungrabbing a device this client does not hold does nothing. The loupe goes while
// the connection is up, because its destructor sends requests.
void TXEyedropper::ReleaseInput() {
  xcb_ungrab_pointer(conn_, XCB_CURRENT_TIME);
  xcb_ungrab_keyboard(conn_, XCB_CURRENT_TIME);
  loupe_.reset();
  xcb_destroy_window(conn_, hold_);
  xcb_free_cursor(conn_, cursor_);
  xcb_flush(conn_);
}

void TXEyedropper::CreateHoldWindow() {
  // As the window's own eyedropper does: one pixel outside the desktop, hiding nothing,
  // named so that the desktop (and its tools) can tell a pick is running.
  hold_ = xcb_generate_id(conn_);
  // Override-redirect, so a window manager does not move the window back onto the desktop or
  // decorate it.
  const std::uint32_t values[] = {1};
  xcb_create_window(conn_, XCB_COPY_FROM_PARENT, hold_, root_.Root, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    root_.Visual, XCB_CW_OVERRIDE_REDIRECT, values);
  NameX11Window(conn_, hold_, "Pick a color...");
  xcb_map_window(conn_, hold_);
}

// Copies the server's whole key table, so that each key press is resolved without a round trip. If
// the reply fails, the table is left empty and KeysymOf answers 0 for each key.
void TXEyedropper::ReadKeyboardMapping() {
  const xcb_setup_t* setup = xcb_get_setup(conn_);
  minKeycode_ = setup->min_keycode;
  const int count = setup->max_keycode - setup->min_keycode + 1;
  const auto reply = Reply(xcb_get_keyboard_mapping_reply(
      conn_, xcb_get_keyboard_mapping(conn_, setup->min_keycode, static_cast<std::uint8_t>(count)), nullptr));
  keysyms_.clear();
  keysymsPerCode_ = 0;
  if (!reply) return;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply.get());
  keysyms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(reply.get()));
  keysymsPerCode_ = reply->keysyms_per_keycode;
}

xcb_keysym_t TXEyedropper::KeysymOf(xcb_keycode_t Code) const {
  // Takes the first keysym of the key, the one without modifiers, so Shift with an arrow is still
  // that arrow. With a lowest keycode of 8 and 7 keysyms per key, keycode 9 starts at index 7. For
  // a code below the minimum the index wraps, but the test on the next line rejects it before use.
  const std::size_t at = static_cast<std::size_t>(Code - minKeycode_) * static_cast<std::size_t>(keysymsPerCode_);
  return keysymsPerCode_ > 0 && Code >= minKeycode_ && at < keysyms_.size() ? keysyms_[at] : 0;
}

// Leaves the list empty when RandR is absent, too old or gives no reply; MonitorAt then falls back
// to the whole screen.
void TXEyedropper::ReadMonitors() {
  monitors_.clear();
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(conn_, &xcb_randr_id);
  if (randr && randr->present) {
    const auto version =
        Reply(xcb_randr_query_version_reply(conn_, xcb_randr_query_version(conn_, 1, 5), nullptr));
    // The monitor list came with RandR 1.5: version 1.4 fails this test, while 1.5 and 2.0 pass.
    if (version && (version->major_version > 1 || version->minor_version >= 5)) {
      // The last argument asks for active monitors only.
      const auto reply =
          Reply(xcb_randr_get_monitors_reply(conn_, xcb_randr_get_monitors(conn_, root_.Root, 1), nullptr));
      if (reply)
        for (auto m = xcb_randr_get_monitors_monitors_iterator(reply.get()); m.rem; xcb_randr_monitor_info_next(&m))
          monitors_.push_back(Bounds(m.data->x, m.data->y, m.data->width, m.data->height));
    }
  }
}

TRect TXEyedropper::MonitorAt(TPoint P) const {
  for (const TRect& m : monitors_)
    if (m.Contains(P)) return m;
  return Bounds(0, 0, root_.Width, root_.Height);
}

double TXEyedropper::ReadDesktopScale() {
  std::string resources;
  constexpr char kName[] = "RESOURCE_MANAGER";
  const auto atom = Reply(xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 1, sizeof kName - 1, kName), nullptr));
  if (atom && atom->atom != XCB_NONE) {
    // The length is counted in 4-byte units, so this takes up to 262144 bytes.
    const auto value = Reply(xcb_get_property_reply(
        conn_, xcb_get_property(conn_, 0, root_.Root, atom->atom, XCB_ATOM_STRING, 0, 1 << 16), nullptr));
    // The value carries no terminating null, so it is copied by its length. When it is missing,
    // resources stays empty and the environment alone feeds DesktopScale.
    if (value)
      resources.assign(static_cast<const char*>(xcb_get_property_value(value.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(value.get())));
  }
  return DesktopScale(std::getenv("QT_SCALE_FACTOR"), std::getenv("QT_ENABLE_HIGHDPI_SCALING"), resources);
}

// The order matters: the cursor has to exist before the grab, and ReleaseInput expects both the
// cursor and the hold window. Once the grabs are held, each normal end leaves the loop by break
// and so reaches ReleaseInput.
TXPick TXEyedropper::Run(const std::function<bool()>& LoupeWanted) {
  CreateCursor();
  CreateHoldWindow();
  // Another client, such as an open menu, may hold the pointer or keyboard for a moment. Attempts
  // are repeated every kGrabRetryMs until the time slept reaches kGrabGiveUpMs.
  for (int waited = 0; !TakeInput(); waited += kGrabRetryMs) {
    if (waited >= kGrabGiveUpMs) {
      ReleaseInput();
      TXPick refused;
      refused.Failure = kPointerHeldText;
      return refused;
    }
    ::usleep(kGrabRetryMs * 1000);
  }
  ReadKeyboardMapping();
  // The display's profiles as they are now: a color manager may have changed them
  // since the last pick.
  colors_.Start(conn_, root_.Root, screen_, raw_, warn_);
  // Gives Enter, Space and the arrows a starting point before the mouse has moved. Without an
  // answer pointer_ keeps its former value.
  const auto where = Reply(xcb_query_pointer_reply(conn_, xcb_query_pointer(conn_, root_.Root), nullptr));
  if (where) pointer_ = TPoint{where->root_x, where->root_y};
  showLoupe_ = LoupeWanted();
  if (showLoupe_) {
    scale_ = ReadDesktopScale();
    ReadMonitors();
    // Up at once where the pointer rests, so a pick started from the keyboard shows
    // what lies under it before the first move.
    MoveTo(pointer_);
    // The first motion event is thus handled even if it reports this same place.
    pointerKnown_ = false;
  }
  // Nothing may stay buffered when the loop blocks for an event, or the cursor and the loupe might
  // not appear. The flush at the end of each round does the same.
  xcb_flush(conn_);

  TXPick result;
  // Cancelling is the default, so the cancel keys only need to break. Picked replaces the whole
  // result.
  result.Outcome = TXPick::xpCancelled;
  for (;;) {
    const auto event = Reply(NextEvent());
    if (!event) {
      result.Outcome = TXPick::xpFailed;
      result.Failure = "The connection to the X server was lost.";
      return result;  // nothing left to release
    }
    const int type = EventType(event.get());
    if (type == XCB_MOTION_NOTIFY) {
      const auto* e = reinterpret_cast<const xcb_motion_notify_event_t*>(event.get());
      const TPoint p{e->root_x, e->root_y};
      // The pointer's own jump after a nudge, or a move within the same screen pixel.
      if (!(pointerKnown_ && p == pointer_)) MoveTo(p);
    } else if (type == XCB_BUTTON_PRESS) {
      const auto* e = reinterpret_cast<const xcb_button_press_event_t*>(event.get());
      if (e->detail == 4) Zoom(1);
      if (e->detail == 5) Zoom(-1);
    } else if (type == XCB_BUTTON_RELEASE) {
      // A pick ends on the release, while the grab is still held, so the window underneath gets
      // neither half of the click.
      const auto* e = reinterpret_cast<const xcb_button_release_event_t*>(event.get());
      // The wheel's clicks (4 to 7) only zoom.
      if (e->detail < 4 || e->detail > 7) {
        result = Picked(TPoint{e->root_x, e->root_y});
        break;
      }
    } else if (type == XCB_KEY_PRESS) {
      const auto* e = reinterpret_cast<const xcb_key_press_event_t*>(event.get());
      const xcb_keysym_t key = KeysymOf(e->detail);
      const bool shift = e->state & XCB_MOD_MASK_SHIFT;
      // The keypad's arrows move only while Num Lock is off; with it on they are digits.
      const bool keypadArrows = !(e->state & XCB_MOD_MASK_2);
      const int step = shift ? kShiftNudge : 1;
      // The state holds the modifiers as they were before this event, so pressing Ctrl or Alt
      // itself does not show there and needs its own keysym test.
      if (key == ksEscape || (e->state & (XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1)) || key == ksControlL ||
          key == ksControlR || key == ksAltL || key == ksAltR || key == ksAltGr)
        break;
      if (key == ksReturn || key == ksKPEnter || key == ksSpace) {
        result = Picked(pointer_);
        break;
      }
      if (key == ksLeft || (keypadArrows && key == ksKPLeft)) Nudge(-step, 0);
      if (key == ksRight || (keypadArrows && key == ksKPRight)) Nudge(step, 0);
      if (key == ksUp || (keypadArrows && key == ksKPUp)) Nudge(0, -step);
      if (key == ksDown || (keypadArrows && key == ksKPDown)) Nudge(0, step);
    } else if (type == XCB_EXPOSE) {
      if (loupe_) loupe_->Redraw();
    } else if (type == XCB_MAPPING_NOTIFY) {
      // The layout changed during the pick, so later keycodes must be looked up in a fresh table.
      ReadKeyboardMapping();
    }
    xcb_flush(conn_);
  }
  ReleaseInput();
  return result;
}

// Returns the next event in the order of arrival, with a run of moves reduced to its last one. The
// caller frees it; null means the connection has failed.
xcb_generic_event_t* TXEyedropper::NextEvent() {
  xcb_generic_event_t* event = nullptr;
  if (!pending_.empty()) {
    event = pending_.front();
    pending_.pop_front();
  } else {
    event = xcb_wait_for_event(conn_);
  }
  if (!event || EventType(event) != XCB_MOTION_NOTIFY) return event;
  // Only the latest of the moves already here counts: the loupe keeps up with the hand.
  while (xcb_generic_event_t* next = xcb_poll_for_queued_event(conn_)) {
    // A move may replace the current one only while nothing is set aside. In move A, click, move
    // B, the click goes to pending_ and B must follow it; otherwise the pointer would be at B
    // before the click is handled.
    if (EventType(next) == XCB_MOTION_NOTIFY && pending_.empty()) {
      std::free(event);
      event = next;
    } else {
      pending_.push_back(next);
    }
  }
  return event;
}

// ValueAt comes first and leaves the property's lookup remembered, so ProfileAt for the same point
// costs no second one.
TXPick TXEyedropper::Picked(TPoint P) {
  TXPick pick;
  pick.Outcome = TXPick::xpPicked;
  pick.Color = ReadX11Area(root_, P.X, P.Y, 1, 1)[0];
  pick.Value = colors_.ValueAt(P, pick.Color);
  if (const TDisplayProfile* profile = colors_.ProfileAt(P)) pick.Profile = profile->Description();
  return pick;
}

void TXEyedropper::MoveTo(TPoint P) {
  pointer_ = P;
  pointerKnown_ = true;
  // Without a loupe only the position is kept, and no screen pixels are read until the pick.
  if (!showLoupe_) return;
  constexpr int half = kLoupeSpan / 2;
  // Starts half a span up and left, so P lands at column half and row half, the element DrawLoupe
  // takes as the centre. With a span of 15 that would be index 7 * 15 + 7 = 112.
  pixels_ = ReadX11Area(root_, P.X - half, P.Y - half, kLoupeSpan, kLoupeSpan);
  DrawLoupe();
}

void TXEyedropper::Nudge(int DX, int DY) {
  // Stays on the screen: from X = 3, a nudge of -10 gives 0, not -7. The inner max keeps the upper
  // bound from dropping below 0, where std::clamp would be undefined.
  const TPoint to{std::clamp(pointer_.X + DX, 0, std::max(root_.Width - 1, 0)),
                  std::clamp(pointer_.Y + DY, 0, std::max(root_.Height - 1, 0))};
  // With no source window and the root as destination, the coordinates are absolute.
  xcb_warp_pointer(conn_, XCB_NONE, root_.Root, 0, 0, 0, 0, static_cast<std::int16_t>(to.X),
                   static_cast<std::int16_t>(to.Y));
  // Shown now; the move event the pointer's jump brings finds it already there.
  MoveTo(to);
}

void TXEyedropper::Zoom(int Steps) {
  const int zoom = SteppedLoupeZoom(zoom_, Steps);
  // An unchanged zoom, as at the end of the range, costs no redraw. Otherwise the pixels read by
  // the last MoveTo are drawn again without reading the screen.
  if (zoom == zoom_) return;
  zoom_ = zoom;
  DrawLoupe();
}

void TXEyedropper::DrawLoupe() {
  if (!showLoupe_ || pixels_.empty()) return;
  // Made at the first drawing, so a pick without a loupe never creates the window.
  if (!loupe_) loupe_ = std::make_unique<TXLoupeWindow>(root_);
  // The text gives the color the display shows (mapped into sRGB), and which profile
  // said so; the squares stay the screen's own pixels, shown on the same display.
  const TColor centre = pixels_[static_cast<std::size_t>(kLoupeSpan / 2) * kLoupeSpan + kLoupeSpan / 2];
  // A centre that could not be read has no color to convert, so the loupe is shown without a
  // converted color and note.
  const TDisplayProfile* profile = centre == CLR_INVALID ? nullptr : colors_.ProfileAt(pointer_);
  if (!profile) {
    loupe_->Show(pixels_, zoom_, scale_, pointer_, MonitorAt(pointer_));
    return;
  }
  const TColorValue value = colors_.ValueAt(pointer_, centre);
  loupe_->Show(pixels_, zoom_, scale_, pointer_, MonitorAt(pointer_), value.Color,
               profile->Description() + (value.OutsideSrgb ? "\noutside sRGB" : ""));
}
