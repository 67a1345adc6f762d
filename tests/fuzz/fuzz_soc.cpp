// LibreOffice palettes from anywhere: every input either reads or raises the program's
// own error (however deep, long or entity-laden its XML), and what reads is written
// again and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Exceptions.h"
#include "core/SocFile.h"

namespace {

TPalette Read(std::string_view Text) { return Unpacked(ReadSocText(Text)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TPalette palette;
  try {
    palette = Read(std::string_view(reinterpret_cast<const char*>(Data), Size));
  } catch (const Exception&) {
    return 0;
  }
  const TPalette back = Read(FormatSoc(palette));
  if (back.Colors.size() != palette.Colors.size()) __builtin_trap();
  for (std::size_t i = 0; i < palette.Colors.size(); ++i)
    if (back.Colors[i].Value != palette.Colors[i].Value || back.Colors[i].Name != palette.Colors[i].Name)
      __builtin_trap();
  return 0;
}
