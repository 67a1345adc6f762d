// Krita palettes from anywhere: the ZIP directory, the entries' sizes and packing and
// the color set's XML all come from the data, so every input either reads within its
// bytes and the ceilings or raises the program's own error; what reads is written
// again and reads back the same. As a mutation rarely keeps an entry's CRC right, each
// input is also read as the color set of an archive made around it, so the color set
// reader sees the fuzzer's XML directly.
#include <cstddef>
#include <cstdint>

#include "core/Exceptions.h"
#include "core/KplFile.h"
#include "core/ZipArchive.h"

namespace {

TPalette Read(const void* Data, std::size_t Size) { return Unpacked(ReadKplData(Data, Size)); }

void ReadAndWriteBack(const void* Data, std::size_t Size) {
  TPalette palette;
  try {
    palette = Read(Data, Size);
  } catch (const Exception&) {
    return;
  }
  const std::string bytes = FormatKpl(palette);
  const TPalette back = Read(bytes.data(), bytes.size());
  if (back.Title != palette.Title || (palette.Columns != 0 && back.Columns != palette.Columns)) __builtin_trap();
  if (back.Colors.size() != palette.Colors.size()) __builtin_trap();
  for (std::size_t i = 0; i < palette.Colors.size(); ++i)
    if (back.Colors[i].Value != palette.Colors[i].Value || back.Colors[i].Name != palette.Colors[i].Name)
      __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  ReadAndWriteBack(Data, Size);
  const std::string_view text(reinterpret_cast<const char*>(Data), Size);
  const std::string wrapped = WriteZip({{"mimetype", "krita/x-colorset", false}, {"colorset.xml", text, false}});
  ReadAndWriteBack(wrapped.data(), wrapped.size());
  return 0;
}
