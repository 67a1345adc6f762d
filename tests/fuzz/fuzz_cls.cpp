// Color-list reader: any bytes must parse without fault, and whatever was read must
// survive a write and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/ColorListFile.h"
#include "core/PaletteFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view text(reinterpret_cast<const char*>(Data), Size);
  const TColorListParse first = ParseColorList(text);
  if (!first.Complete && first.BadLine == 0) std::abort();
  // The palette dispatch reads the same entries, or stops at the same line (unless the
  // bytes declare another format, which it then reads instead).
  if (PaletteSignature(Data, Size) == TPaletteFormat::Unknown) {
    try {
      const TPackedPalette packed = ReadPackedPalette(TPaletteFormat::Cls, Data, Size);
      if (!first.Complete || packed.Colors.size() != first.Entries.size()) std::abort();
      for (std::size_t i = 0; i < packed.Colors.size(); ++i)
        if (packed.Colors[i] != first.Entries[i].Value || packed.Name(i) != first.Entries[i].Name) std::abort();
    } catch (const EColorListLine& e) {
      if (first.Complete || e.Line != first.BadLine || e.Text != first.BadText) std::abort();
    }
  }
  const TColorListParse second = ParseColorList(FormatColorList(first.Entries));
  if (!second.Complete || second.Entries.size() != first.Entries.size()) std::abort();
  for (std::size_t i = 0; i < first.Entries.size(); ++i) {
    if (second.Entries[i].Name != first.Entries[i].Name) std::abort();
    if (second.Entries[i].Value != first.Entries[i].Value) std::abort();
  }
  return 0;
}
