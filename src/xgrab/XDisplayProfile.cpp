/*
 * Reads the color profiles announced on the X server and turns picked pixels into displayed colors
 * through them. ReadX11DisplayProfiles takes one snapshot of the root window's and the outputs'
 * properties, and TPickColors keeps that snapshot for a whole pick. A point then selects a
 * property, the property a parsed profile, and the profile a color. The last result of each step
 * is remembered, so Start or StartWith must run before a new pick to drop what belongs to the old
 * snapshot.
 */
#include "xgrab/XDisplayProfile.h"

#include <xcb/randr.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <class T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;
template <class T>
TReply<T> Reply(T* R) {
  return TReply<T>(R, &std::free);
}

// Enough 32-bit units to learn that a property is larger than any profile is taken.
constexpr std::uint32_t kPropertyUnits = kMaxDisplayProfileSize / 4 + 1;

// Asks with only-if-exists set, so a name the server does not know gives XCB_NONE and is not
// created. A failed request gives XCB_NONE as well.
xcb_atom_t Atom(xcb_connection_t* Conn, const std::string& Name) {
  const auto atom = Reply(xcb_intern_atom_reply(
      Conn, xcb_intern_atom(Conn, 1, static_cast<std::uint16_t>(Name.size()), Name.c_str()), nullptr));
  return atom ? atom->atom : XCB_NONE;
}

// A property's bytes when it is a list of 8-bit numbers (the profile announced).
bool TakeBytes(std::uint8_t Format, const void* Data, int Length, std::vector<std::uint8_t>& Bytes) {
  // A value of 16-bit or 32-bit items is refused and Bytes stays as it was. An empty value of
  // format 8 is taken and leaves Bytes empty.
  if (Format != 8) return false;
  const auto* p = static_cast<const std::uint8_t*>(Data);
  Bytes.assign(p, p + Length);
  return true;
}

}  // namespace

// The first output that contains P wins, so where two outputs show the same area the order of
// Outputs decides. The pointer leads into this object and holds only while Outputs and Root stay
// unchanged.
const TX11ProfileProperty* TX11DisplayProfiles::At(TPoint P) const {
  for (const TX11ProfileProperty& o : Outputs)
    if (o.Place.Contains(P)) return &o;
  return RootAnnounced ? &Root : nullptr;
}

TX11DisplayProfiles ReadX11DisplayProfiles(xcb_connection_t* Conn, xcb_window_t Root, int ScreenNumber) {
  TX11DisplayProfiles result;
  const xcb_atom_t rootAtom =
      Atom(Conn, ScreenNumber > 0 ? "_ICC_PROFILE_" + std::to_string(ScreenNumber) : std::string("_ICC_PROFILE"));
  if (rootAtom == XCB_NONE) return result;  // no program ever named it: nothing announced
  const auto rootValue = Reply(xcb_get_property_reply(
      Conn, xcb_get_property(Conn, 0, Root, rootAtom, XCB_GET_PROPERTY_TYPE_ANY, 0, kPropertyUnits), nullptr));
  if (rootValue && rootValue->type != XCB_NONE)
    result.RootAnnounced = TakeBytes(rootValue->format, xcb_get_property_value(rootValue.get()),
                                     xcb_get_property_value_length(rootValue.get()), result.Root.Bytes);

  // XCB owns and caches this answer, so unlike the replies it must not be freed.
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(Conn, &xcb_randr_id);
  if (!randr || !randr->present) return result;
  const xcb_atom_t outputAtom = Atom(Conn, "_ICC_PROFILE");
  // The "current" form returns what the server already knows, without the slow probing of the
  // hardware that the plain request may cause.
  const auto resources = Reply(xcb_randr_get_screen_resources_current_reply(
      Conn, xcb_randr_get_screen_resources_current(Conn, Root), nullptr));
  if (!resources) return result;
  const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
  const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
  for (int i = 0; i < count; ++i) {
    const auto value = Reply(xcb_randr_get_output_property_reply(
        Conn, xcb_randr_get_output_property(Conn, outputs[i], outputAtom, XCB_GET_PROPERTY_TYPE_ANY, 0, kPropertyUnits,
                                            0, 0),
        nullptr));
    // Tested before the output and CRTC are queried, so an output that announces nothing costs a
    // single round trip.
    if (!value || value->type == XCB_NONE) continue;
    TX11ProfileProperty property;
    if (!TakeBytes(value->format, xcb_randr_get_output_property_data(value.get()),
                   xcb_randr_get_output_property_data_length(value.get()), property.Bytes))
      continue;
    const auto info = Reply(xcb_randr_get_output_info_reply(
        Conn, xcb_randr_get_output_info(Conn, outputs[i], resources->config_timestamp), nullptr));
    if (!info || info->crtc == XCB_NONE) continue;  // off: no pixels of its own
    const auto crtc = Reply(xcb_randr_get_crtc_info_reply(
        Conn, xcb_randr_get_crtc_info(Conn, info->crtc, resources->config_timestamp), nullptr));
    if (!crtc) continue;
    property.Place = Bounds(crtc->x, crtc->y, crtc->width, crtc->height);
    result.Outputs.push_back(std::move(property));
  }
  return result;
}

void TPickColors::Start(xcb_connection_t* Conn, xcb_window_t Root, int ScreenNumber, bool Raw, const TWarn& Warn) {
  StartWith(Raw || !Conn ? TX11DisplayProfiles() : ReadX11DisplayProfiles(Conn, Root, ScreenNumber), Raw, Warn);
}

void TPickColors::StartWith(TX11DisplayProfiles Profiles, bool Raw, const TWarn& Warn) {
  raw_ = Raw;
  warn_ = Warn;
  // This pointer leads into the old profiles_, which is replaced below. Clearing looked_ as well
  // forces a fresh lookup even if a new property lands at the same address.
  lastProperty_ = nullptr;
  lastProfile_.reset();
  looked_ = false;
  lastPixel_ = CLR_INVALID;
  profiles_ = Raw ? TX11DisplayProfiles() : std::move(Profiles);
}

const TDisplayProfile* TPickColors::ProfileAt(TPoint P) {
  if (raw_) return nullptr;
  const TX11ProfileProperty* property = profiles_.At(P);
  if (!property) return nullptr;
  // Properties are compared by address, which is enough while profiles_ is unchanged. A null
  // result is remembered too, so an unusable profile is not looked up at each move on its monitor.
  if (looked_ && property == lastProperty_) return lastProfile_.get();
  const TDisplayProfileLookup found = LookUpDisplayProfile(property->Bytes);
  if (!found.Profile && found.Fresh && warn_) warn_(DisplayProfileErrorText(found.Error));
  looked_ = true;
  lastProperty_ = property;
  // Shared ownership keeps the returned plain pointer valid until a lookup for another property or
  // the next StartWith.
  lastProfile_ = found.Profile;
  return lastProfile_.get();
}

TColorValue TPickColors::ValueAt(TPoint P, TColor Pixel) {
  const TDisplayProfile* profile = ProfileAt(P);
  if (!profile) return ColorValueOf(Pixel);
  // Both must match: the same pixel value on a second monitor can give another color through that
  // monitor's profile. A run of equal pixels on one monitor is converted once.
  if (Pixel != lastPixel_ || profile != lastPixelProfile_) {
    lastValue_ = profile->ValueOf(Pixel);
    lastPixel_ = Pixel;
    lastPixelProfile_ = profile;
  }
  return lastValue_;
}

