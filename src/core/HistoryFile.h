#pragma once
// The history file on disk, for writers without Qt (a pick from the command line):
// plain POSIX, by the same rules as the window's writes.

#include <cstdint>
#include <string>

#include "core/Color.h"
#include "core/ColorHistory.h"
#include "core/UserFile.h"

// Writes Data to Path through a temporary file beside it that replaces it once all is
// on disk, creating the missing folders above it. Empty on success, else the reason.
// Only a missing or regular file is replaced (a FIFO or device is left alone).
std::string WriteFileAtomicallyPosix(const std::string& Path, const std::string& Data);

// Path + ".bak", or the first free Path + ".N.bak".
std::string HistoryBackupName(const std::string& Path);

// How far into a history file a reader goes at most, looking for its entries among
// blank lines and repeats; what lies beyond is left unread, as entries past the
// history's capacity are.
inline constexpr std::int64_t kMaxHistoryScan = kMaxUserFileSize;

// The most a values file may hold: far more than the longest history's lines.
inline constexpr std::int64_t kMaxHistoryValuesSize = std::int64_t(1) << 20;

struct THistoryRead {
  // Status and Reason as ReadUserFile gives them (Bytes stays empty; no size is refused,
  // since only the start of the file is read).
  TUserFileRead File;
  THistoryParse Parse;  // when File.Status is Read
  THistoryValuesParse Values;  // what the values file beside it gave (nothing when it cannot be read)
};
// Reads the history in Path by the rules of core/UserFile.h, piece by piece, up to its
// first MaxEntries distinct colors: time and memory stay those of a full history
// whatever the file's size. The entries take their values from the values file beside
// it; a values file that cannot be read or is too large leaves them plain.
THistoryRead ReadHistoryFile(const std::string& Path, int MaxEntries);

// Writes the values file of the history in Path for Entries: removed when no entry has
// a value (none is made for a history of plain colors). Empty on success, else the reason.
std::string WriteHistoryValuesPosix(const std::string& Path, const THistoryEntries& Entries);

// Adds Color at the front of the history in Path (at most Capacity entries), taken at
// TimeMs, written at once. A file that is no history is renamed to its backup name
// first and a new history begun; Note then says so, as it says why a write failed.
// Returns whether the color was written.
bool AddToHistoryFile(const std::string& Path, TColor Color, int Capacity, std::string& Note,
                      std::int64_t TimeMs = HistoryNowMs());
// The same for a value (a pick through the display's profile): the color with its
// value, which the values file keeps.
bool AddToHistoryFile(const std::string& Path, const TColorValue& Value, int Capacity, std::string& Note,
                      std::int64_t TimeMs = HistoryNowMs());
