// Swatch exchange files from anywhere: counts, lengths and names come from the data,
// so every input either reads within its bytes or raises the program's own error; what
// reads is written again in every format, and the swatch exchange file reads back the
// same.
#include <cstddef>
#include <cstdint>

#include "core/AseFile.h"
#include "core/Exceptions.h"
#include "core/PaletteFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TPalette palette;
  try {
    palette = ParseAse(Data, Size);
  } catch (const Exception&) {
    return 0;
  }
  for (TPaletteFormat f : {TPaletteFormat::Cls, TPaletteFormat::Gpl, TPaletteFormat::Css, TPaletteFormat::Aco}) {
    try {
      WritePalette(f, palette);
    } catch (const EConvertError&) {  // more colors than a swatch file counts
    }
  }
  const std::string bytes = FormatAse(palette);
  const TPalette back = ParseAse(bytes.data(), bytes.size());
  if (back.Colors.size() != palette.Colors.size()) __builtin_trap();
  for (std::size_t i = 0; i < palette.Colors.size(); ++i)
    if (back.Colors[i].Value != palette.Colors[i].Value) __builtin_trap();
  return 0;
}
