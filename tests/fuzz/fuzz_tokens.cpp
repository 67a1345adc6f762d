// Design tokens files from anywhere: every input either reads or raises the program's own
// error (the JSON reader's ceilings keep its depth and size bounded), and what reads
// comes back the same through the writer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
  // Names may change on the way (made valid, made unique), and a group's colors are
  // written together (a file may name a group twice, or a group inside a token name's
  // path); the colors themselves may not change.
  const auto colors = [](const TPalette& P) {
    std::vector<int> values;
    for (const auto& c : P.Colors) values.push_back(c.Value);
    std::sort(values.begin(), values.end());
    return values;
  };
  if (colors(back) != colors(palette)) __builtin_trap();
  return 0;
}
