// The color profile a picture file carries, found in PNG, JPEG and WebP structures
// from anywhere: lengths, sequence numbers and counts come from the data, so every
// input either gives a profile from within its bytes or none.
#include <cstddef>
#include <cstdint>

#include "core/EmbeddedProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TEmbeddedProfile profile;
  if (FindEmbeddedProfile(Data, Size, profile)) {
    // What was found came out of the input: it cannot be longer than the input.
    if (profile.Bytes.size() > Size) __builtin_trap();
    if (!profile.Compressed && profile.Bytes.empty()) __builtin_trap();
  }
  return 0;
}
