#pragma once
// The history file on disk, for writers without Qt (a pick from the command line):
// plain POSIX, by the same rules as the window's writes.

#include <string>

#include "core/Color.h"

// Writes Data to Path through a temporary file beside it that replaces it once all is
// on disk, creating the missing folders above it. Empty on success, else the reason.
// Only a missing or regular file is replaced (a FIFO or device is left alone).
std::string WriteFileAtomicallyPosix(const std::string& Path, const std::string& Data);

// Path + ".bak", or the first free Path + ".N.bak".
std::string HistoryBackupName(const std::string& Path);

// Adds Color at the front of the history in Path (at most Capacity entries), written
// at once. A file that is no history is renamed to its backup name first and a new
// history begun; Note then says so, as it says why a write failed. Returns whether the
// color was written.
bool AddToHistoryFile(const std::string& Path, TColor Color, int Capacity, std::string& Note);
