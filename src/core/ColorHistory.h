#pragma once
// The history of the colors the user took, newest first: a color taken again moves to
// the front, and the oldest ones go once there are more than Capacity. Plain colors
// only (0x00BBGGRR); markers and system colors are never recorded.
//
// The history file is text: a first line "Tintora color history 1", then one
// "#rrggbb" a line, newest first.

#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"

inline constexpr int kDefaultHistorySize = 100;
inline constexpr int kMaxHistorySize = 1000;

class TColorHistory {
 public:
  explicit TColorHistory(int Capacity = kDefaultHistorySize);

  const std::vector<TColor>& Colors() const { return colors_; }
  int Count() const { return static_cast<int>(colors_.size()); }
  // 1..kMaxHistorySize; a smaller capacity drops the oldest entries at once.
  int Capacity() const { return capacity_; }
  void SetCapacity(int Value);

  // Puts Color at the front (moved there when already recorded). Returns whether the
  // history changed; a color that is no plain RGB value is refused.
  bool Add(TColor Color);
  // Removes the entry at Index (0 is the newest); false when there is none.
  bool RemoveAt(int Index);
  void Clear() { colors_.clear(); }
  // Replaces the entries (duplicates after the first and non-colors dropped, capped).
  void Assign(const std::vector<TColor>& Colors);

 private:
  void Trim();
  std::vector<TColor> colors_;
  int capacity_;
};

// The file text of a history, newest first.
std::string HistoryFileText(const std::vector<TColor>& Colors);

struct THistoryParse {
  std::vector<TColor> Colors;  // newest first; empty when the text is not a history
  bool Valid = false;
  int BadLine = 0;             // 1-based line that made the text invalid; 0 when valid
};
// Reads a history file's text. An empty text is a valid empty history; a text
// without the first line, or with any line that is not "#rrggbb" (blank lines and a
// missing last line end aside), is not a history at all.
THistoryParse ParseHistoryFile(std::string_view Text);

// What to write when the file may have been changed by another writer (a pick from
// the command line) since this process read or wrote it (Base): colors that appeared
// on Disk and are not in Base come first, newest first, then Ours; capped to Capacity.
// Entries this process removed stay removed.
std::vector<TColor> MergeHistory(const std::vector<TColor>& Ours, const std::vector<TColor>& Base,
                                 const std::vector<TColor>& Disk, int Capacity);
