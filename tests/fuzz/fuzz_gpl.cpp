// GIMP palettes from anywhere: every input either reads or raises the program's own
// error, and what reads comes back the same through the writer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Exceptions.h"
#include "core/GplFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TPalette palette;
  try {
    palette = ParseGpl(std::string_view(reinterpret_cast<const char*>(Data), Size));
  } catch (const Exception&) {
    return 0;
  }
  const TPalette back = ParseGpl(FormatGpl(palette));
  if (back.Colors.size() != palette.Colors.size()) __builtin_trap();
  for (std::size_t i = 0; i < palette.Colors.size(); ++i)
    if (back.Colors[i].Value != palette.Colors[i].Value || back.Colors[i].Name != palette.Colors[i].Name)
      __builtin_trap();
  return 0;
}
