// Text palettes from anywhere: every input either gives color lines or raises the
// program's own error, without reading outside the data.
#include <cstddef>
#include <cstdint>

#include "core/Exceptions.h"
#include "core/PalFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  try {
    ReadPalData(Data, Size);
  } catch (const Exception&) {
  }
  return 0;
}
