// Swatch files from anywhere: counts and name lengths come from the data, so every
// input either reads within its bytes or raises the program's own error.
#include <cstddef>
#include <cstdint>

#include "core/Exceptions.h"
#include "core/PalFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  AcoColors colors;
  try {
    ReadAcoData(Data, Size, colors);
    // What was read is consistent with itself.
    if (colors.HasNames && colors.Names.size() != colors.Colors.size()) __builtin_trap();
    if (!colors.HasNames && !colors.Names.empty()) __builtin_trap();
  } catch (const Exception&) {
  }
  return 0;
}
