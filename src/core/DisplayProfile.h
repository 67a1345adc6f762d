#pragma once
// A display's ICC profile: what the pixels a program reads off the screen look like.
// A pixel's bytes are the display's own channels; through the profile they become the
// color the display shows for them.
//
// LittleCMS 2 reads the profile. It is loaded (dlopen) the first time a profile is read,
// never before: a program that picks no screen color never maps it.
//
// A matrix/TRC profile whose colorants and curves are those of a space CSS names (sRGB,
// Display P3, Adobe RGB 1998, Rec. 2020) within a small tolerance gives values in that
// space with the pixel's own channels (byte / 255): a P3 display's red pixel is exactly
// color(display-p3 1 0 0). Any other profile (other primaries, LUT profiles) goes
// through LittleCMS to XYZ and is kept as Display P3 channels, unclamped.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/ColorValue.h"

// Profiles larger than this are refused unread (a display profile with a fine LUT is a
// few hundred KiB).
inline constexpr std::size_t kMaxDisplayProfileSize = 16u << 20;

struct TDisplayProfileData;

class TDisplayProfile {
 public:
  ~TDisplayProfile();
  TDisplayProfile(const TDisplayProfile&) = delete;
  TDisplayProfile& operator=(const TDisplayProfile&) = delete;

  // The profile in Bytes, or null with Error saying why it cannot be used ("it is
  // empty", "it describes a printer, not a display", ...): a fragment to follow
  // "the display's color profile cannot be used: ".
  static std::shared_ptr<const TDisplayProfile> Read(const std::uint8_t* Bytes, std::size_t Size, std::string& Error);

  // The profile's description tag ("Display P3"), or "display profile" without one.
  const std::string& Description() const { return description_; }
  // True when its pixels are channels of a CSS space, KnownSpace() then names it.
  bool IsKnownSpace() const { return known_; }
  TValueSpace KnownSpace() const { return space_; }

  // The color the display shows for a pixel (0x00BBGGRR; CLR_INVALID passes through as
  // a plain value of CLR_INVALID).
  TColorValue ValueOf(TColor Pixel) const;

 private:
  TDisplayProfile();
  std::unique_ptr<TDisplayProfileData> data_;
  std::string description_;
  bool known_ = false;
  TValueSpace space_ = TValueSpace::Srgb;
};

// The pixel as its value: through Profile when there is one, else as an sRGB byte
// color (what a display without a profile is taken to show).
TColorValue DisplayPixelValue(const TDisplayProfile* Profile, TColor Pixel);

// Profiles read in this process, by their bytes: the same bytes are read (and LittleCMS
// asked) once. Looking up bytes that cannot be used gives null and the reason; Fresh
// is true only the first time those bytes are looked up, so the caller says so once.
struct TDisplayProfileLookup {
  std::shared_ptr<const TDisplayProfile> Profile;
  std::string Error;
  bool Fresh = false;
};
TDisplayProfileLookup LookUpDisplayProfile(const std::vector<std::uint8_t>& Bytes);

// The sentence said (once) for a profile that cannot be used.
std::string DisplayProfileErrorText(const std::string& Error);
