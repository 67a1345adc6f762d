// Color tables from anywhere: short data raises, longer data is read to 768 bytes.
#include <cstddef>
#include <cstdint>

#include "core/Exceptions.h"
#include "core/PalFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  try {
    ReadActData(Data, Size);
  } catch (const Exception&) {
  }
  return 0;
}
