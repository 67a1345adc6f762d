// Display profiles as an X server hands them over, from any program that set the
// property: every input is either refused with a reason or gives finite colors.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/DisplayProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  std::string error;
  const auto profile = TDisplayProfile::Read(Data, Size, error);
  if (!profile) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  for (TColor pixel : {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0), RGB(17, 200, 99)}) {
    const TColorValue v = profile->ValueOf(pixel);
    for (double c : v.C)
      if (!std::isfinite(c)) __builtin_trap();
  }
  return 0;
}
