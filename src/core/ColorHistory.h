#pragma once
// The history of the colors the user took, newest first by the time each was taken,
// whichever process took it: a color taken again moves to the front, and the oldest
// ones go once there are more than Capacity. Plain colors only (0x00BBGGRR); markers
// and system colors are never recorded.
//
// The history file is text: a first line "Tintora color history 2", then one entry a
// line, newest first: "#rrggbb <time>", the color and when it was taken in
// milliseconds since 1970-01-01 UTC, or "#rrggbb" alone for a color whose time is not
// known. Files of version 1 (first line "Tintora color history 1", "#rrggbb" lines) are
// still read: their colors have no time and count as older than any timed entry, in
// their order.
//
// The value each color was taken with, where it says more than the color (a typed
// oklch() or color(display-p3 ...)), is kept in a second file beside it, the values
// file ("<history>.values"), so programs that know only the history file read and
// write it as before: a first line "Tintora color history values 1", then one line a
// value, "#rrggbb <time> <space> <c0> <c1> <c2>" (the space by its CSS name:
// "display-p3", "oklch", ...; the channels as ColorValue.h keeps them, written so they
// read back exactly). A line counts for the history entry of that color taken at that
// time only: a color taken again by a program that writes no values is plain again.
// A line that is no value is passed over (the color stays, as its sRGB color).
//
// A reader takes the file's first Capacity distinct colors and stops there: what lies
// after them is never read (a long file costs no more than a full history), so damage
// past that point goes unseen and the next write leaves it out. Damage before it makes
// the whole file no history.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Color.h"
#include "core/ColorValue.h"

inline constexpr int kDefaultHistorySize = 100;
inline constexpr int kMaxHistorySize = 1000;

struct THistoryEntry {
  THistoryEntry() = default;
  // A color and its time, as a history of plain colors lists them ({Color, Time}).
  THistoryEntry(TColor Color, std::int64_t Time, std::optional<TColorValue> Value = std::nullopt)
      : Color(Color), Time(Time), Value(Value) {}
  TColor Color = 0;
  std::int64_t Time = 0;  // milliseconds since the Unix epoch; 0 when not known
  // The value it was taken with, when that says more than Color (Value->Color == Color).
  std::optional<TColorValue> Value;
  // The value to copy and show: Value, else the plain value of Color.
  TColorValue ValueOrColor() const { return Value ? *Value : ColorValueOf(Color); }
  bool operator==(const THistoryEntry& o) const {
    return Color == o.Color && Time == o.Time && Value.has_value() == o.Value.has_value() &&
           (!Value || SameColorValue(*Value, *o.Value));
  }
  bool operator!=(const THistoryEntry& o) const { return !(*this == o); }
};
using THistoryEntries = std::vector<THistoryEntry>;

// The system clock in milliseconds since the Unix epoch.
std::int64_t HistoryNowMs();

class TColorHistory {
 public:
  explicit TColorHistory(int Capacity = kDefaultHistorySize);

  const THistoryEntries& Entries() const { return entries_; }
  // The entries' colors, newest first.
  const std::vector<TColor>& Colors() const { return colors_; }
  int Count() const { return static_cast<int>(entries_.size()); }
  // 1..kMaxHistorySize; a smaller capacity drops the oldest entries at once.
  int Capacity() const { return capacity_; }
  void SetCapacity(int Value);

  // Puts Color at the front, taken at TimeMs (moved there when already recorded).
  // The time recorded is later than the newest entry's even when the clock went back,
  // so a color just taken is always the newest. Returns whether the history changed
  // (a color taken again while it is the newest changes its time only); a color that
  // is no plain RGB value is refused.
  bool Add(TColor Color, std::int64_t TimeMs);
  // The same for a value: its color is recorded, with the value when it says more
  // (a color taken again takes the new value, or none).
  bool Add(const TColorValue& Value, std::int64_t TimeMs);
  // Removes the entry at Index (0 is the newest); false when there is none.
  bool RemoveAt(int Index);
  void Clear();
  // Replaces the entries: non-colors dropped, each color once at its newest time,
  // newest first (entries of equal time in their order), capped.
  void Assign(const THistoryEntries& Entries);

 private:
  void Trim();
  void SyncColors();
  THistoryEntries entries_;
  std::vector<TColor> colors_;
  int capacity_;
};

// The file text of a history, newest first.
std::string HistoryFileText(const THistoryEntries& Entries);

struct THistoryParse {
  THistoryEntries Entries;  // in the file's order; empty when the text is not a history
  bool Valid = false;
  int BadLine = 0;          // 1-based line that made the text invalid; 0 when valid
};

// Reads a history file's text piece by piece, holding no more of it than one line, and
// stops once it has MaxEntries distinct colors (a color listed again keeps its newest
// time). An empty text is a valid empty history; a text without the first line of
// either version, or with any line that is not an entry of its version (blank lines and
// a missing last line end aside), is not a history at all.
class THistoryReader {
 public:
  explicit THistoryReader(int MaxEntries = kMaxHistorySize);
  // The next bytes of the text. False once no more are needed: MaxEntries colors were
  // read or the text is no history.
  bool Feed(std::string_view Piece);
  // The end of the text: reads a last line without its line end. Feed no more after.
  THistoryParse Finish();
  // The entries read so far, the line Feed is in the middle of left unread (for a read
  // that stops before the end).
  THistoryParse Result() const;

 private:
  bool Line(std::string_view Text);
  bool Fail();

  std::size_t maxEntries_;
  int version_ = 0;  // 0 until the first line is read
  int lineNo_ = 0;
  bool done_ = false;
  std::string partial_;  // the start of a line that the last piece cut
  THistoryParse parse_;
  std::unordered_map<TColor, std::size_t> seen_;  // color -> its place in parse_.Entries
};

// The whole text at once, through THistoryReader.
THistoryParse ParseHistoryFile(std::string_view Text, int MaxEntries = kMaxHistorySize);

// The values file's name for the history file Path.
std::string HistoryValuesFileName(const std::string& Path);
// The values file's text: a line for each entry that has a value.
std::string HistoryValuesText(const THistoryEntries& Entries);

struct THistoryValuesParse {
  int Applied = 0;   // entries that took a value
  int BadLine = 0;   // 1-based first line that is no value (passed over); 0 when none
};
// Gives each entry of Entries the value Text records for its color at its time. Text
// without the first line gives nothing (BadLine 1). Lines longer than a value can be
// are bad lines; the text is read once, line by line.
THistoryValuesParse ApplyHistoryValues(std::string_view Text, THistoryEntries& Entries);

// What to write when the file may have been changed by another writer (a pick from
// the command line) since this process read or wrote it (Base). The union of Ours and
// what is on Disk, each color once at its newest time, newest first, capped to
// Capacity. Entries this process removed stay removed: a color on Disk that is in Base
// at the same time is taken only when Ours still has it, while one another writer added
// or took again (newer than in Base) comes in.
THistoryEntries MergeHistory(const THistoryEntries& Ours, const THistoryEntries& Base, const THistoryEntries& Disk,
                             int Capacity);
