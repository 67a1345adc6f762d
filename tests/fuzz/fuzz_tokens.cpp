// Design tokens files from anywhere: every input either reads or raises the program's own
// error (the JSON reader's ceilings keep its depth and size bounded), and what reads
// comes back the same through the writer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/DesignTokens.h"
#include "core/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TPalette palette;
  try {
    palette = Unpacked(ReadDesignTokens(std::string_view(reinterpret_cast<const char*>(Data), Size)));
  } catch (const Exception&) {
    return 0;
  }
  const TPalette back = Unpacked(ReadDesignTokens(FormatDesignTokens(palette)));
  if (back.Colors.size() != palette.Colors.size()) __builtin_trap();
  // Names may change on the way (made valid, made unique); colors may not.
  for (std::size_t i = 0; i < palette.Colors.size(); ++i)
    if (back.Colors[i].Value != palette.Colors[i].Value) __builtin_trap();
  return 0;
}
