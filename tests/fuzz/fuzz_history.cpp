// History file reader: any bytes must parse without fault, read whole or in pieces cut
// anywhere alike, never yield more than the entries asked for nor a color twice, and
// whatever was read must survive a write and a second read unchanged. The first two
// bytes choose how many entries are asked for and the size of the pieces; the rest is
// the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <unordered_set>

#include "core/ColorHistory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 2) return 0;
  static const int kCapacities[] = {1, 2, 3, 10, 100, kMaxHistorySize};
  const int capacity = kCapacities[Data[0] % 6];
  const std::size_t pieceSize = 1 + Data[1];
  const std::string_view text(reinterpret_cast<const char*>(Data) + 2, Size - 2);

  const THistoryParse whole = ParseHistoryFile(text, capacity);
  if (whole.Valid != (whole.BadLine == 0)) std::abort();
  if (!whole.Valid && !whole.Entries.empty()) std::abort();
  if (whole.Entries.size() > static_cast<std::size_t>(capacity)) std::abort();
  std::unordered_set<TColor> seen;
  for (const THistoryEntry& e : whole.Entries)
    if (e.Color < 0 || e.Color > 0xFFFFFF || e.Time < 0 || !seen.insert(e.Color).second) std::abort();

  THistoryReader reader(capacity);
  for (std::size_t at = 0; at < text.size(); at += pieceSize)
    if (!reader.Feed(text.substr(at, pieceSize))) break;
  const THistoryParse pieces = reader.Finish();
  if (pieces.Valid != whole.Valid || pieces.BadLine != whole.BadLine || pieces.Entries != whole.Entries) std::abort();

  const THistoryParse again = ParseHistoryFile(HistoryFileText(whole.Entries), capacity);
  if (!again.Valid || again.Entries != whole.Entries) std::abort();

  // What a window makes of it: sorted and capped, and a merge with itself changes nothing.
  TColorHistory history(capacity);
  history.Assign(whole.Entries);
  if (MergeHistory(history.Entries(), whole.Entries, whole.Entries, capacity) != history.Entries()) std::abort();
  for (std::size_t i = 1; i < history.Entries().size(); ++i)
    if (history.Entries()[i - 1].Time < history.Entries()[i].Time) std::abort();
  return 0;
}
