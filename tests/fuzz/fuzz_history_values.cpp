// Values file reader: any bytes must apply without fault, give a value only to an
// entry of its color and time, never one whose color differs from the entry's, and
// whatever was applied must survive a write and a second read unchanged. The entries
// it applies to are the colors of the first bytes' history.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/ColorHistory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view text(reinterpret_cast<const char*>(Data), Size);
  // Entries for every color a line names, at the time it names, so lines can match.
  THistoryEntries entries;
  THistoryParse names = ParseHistoryFile("Tintora color history 2\n#00e547 1000\n#000000 5\n#ffffff 1\n");
  entries = names.Entries;
  const THistoryEntries before = entries;
  const THistoryValuesParse r = ApplyHistoryValues(text, entries);
  if (r.BadLine < 0 || r.Applied < 0 || r.Applied > static_cast<int>(entries.size())) std::abort();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].Color != before[i].Color || entries[i].Time != before[i].Time) std::abort();
    if (entries[i].Value && (entries[i].Value->Color != entries[i].Color || IsPlainColorValue(*entries[i].Value)))
      std::abort();
  }
  THistoryEntries again = before;
  ApplyHistoryValues(HistoryValuesText(entries), again);
  if (again != entries) std::abort();
  return 0;
}
