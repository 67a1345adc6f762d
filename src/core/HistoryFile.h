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

struct THistoryRead {
  // Status and Reason as ReadUserFile gives them (Bytes stays empty; no size is refused,
  // since only the start of the file is read).
  TUserFileRead File;
  THistoryParse Parse;  // when File.Status is Read
};
// Reads the history in Path by the rules of core/UserFile.h, piece by piece, up to its
// first MaxEntries distinct colors: time and memory stay those of a full history
// whatever the file's size.
THistoryRead ReadHistoryFile(const std::string& Path, int MaxEntries);

// Adds Color at the front of the history in Path (at most Capacity entries), taken at
// TimeMs, written at once. A file that is no history is renamed to its backup name
// first and a new history begun; Note then says so, as it says why a write failed.
// Returns whether the color was written.
bool AddToHistoryFile(const std::string& Path, TColor Color, int Capacity, std::string& Note,
                      std::int64_t TimeMs = HistoryNowMs());
