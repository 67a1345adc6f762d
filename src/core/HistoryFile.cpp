/*
 * Reads, extends and rewrites a color history kept in two files: the history itself and a values
 * file beside it. Adding a color reads the history first, sets a file that does not parse aside
 * under a backup name, puts the color into the in-memory history and then writes both files. Each
 * write goes to a temporary file that is renamed over the target, so a reader finds the old
 * content or the new, not a half-written mix. Failures come back as text, and an empty string
 * means success.
 */
#include "core/HistoryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace {

// lstat looks at the link itself, so a dangling link still counts as a taken name.
bool Exists(const std::string& Path) {
  struct stat st {};
  return ::lstat(Path.c_str(), &st) == 0;
}

// Makes each prefix in turn: "a/b" gives "a", then "a/b". Errors are ignored because most prefixes
// usually exist already; a folder that is really missing shows up when mkstemp fails.
void MakeFolders(const std::string& Dir) {
  for (std::size_t i = 1; i <= Dir.size(); ++i)
    if (i == Dir.size() || Dir[i] == '/') ::mkdir(Dir.substr(0, i).c_str(), 0700);
}

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".".
std::string Folder(const std::string& Path) {
  const std::size_t slash = Path.rfind('/');
  return slash == std::string::npos ? std::string(".") : Path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

std::string WriteFileAtomicallyPosix(const std::string& Path, const std::string& Data) {
  const std::string kind = NonRegularFileKind(Path);
  if (!kind.empty()) return "it is " + kind + ", not a regular file, and is not written over";
  // A link is followed: its target is the file replaced.
  std::string target = Path;
  if (char* real = ::realpath(Path.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }
  MakeFolders(Folder(target));
  std::vector<char> temp(target.begin(), target.end());
  const char suffix[] = ".XXXXXX";
  // sizeof counts the terminating zero, which mkstemp, rename and unlink need. The name extends
  // the target's own, so both lie in one folder and rename does not cross file systems.
  temp.insert(temp.end(), suffix, suffix + sizeof suffix);
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return std::strerror(errno);
  const char* p = Data.data();
  std::size_t left = Data.size();
  int error = 0;
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes nothing without an error is treated as a full disk; otherwise the loop
      // would never end.
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // The data must be on disk before the rename, or a crash could leave the new name on an
  // incomplete file. The first error is the one kept and reported.
  if (!error && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && ::rename(temp.data(), target.c_str()) != 0) error = errno;
  if (!error) return {};
  ::unlink(temp.data());
  return std::strerror(error);
}

std::string HistoryBackupName(const std::string& Path) {
  std::string name = Path + ".bak";
  for (int n = 1; Exists(name); ++n) name = Path + "." + std::to_string(n) + ".bak";
  return name;
}

THistoryRead ReadHistoryFile(const std::string& Path, int MaxEntries) {
  THistoryRead r;
  const int fd = OpenUserFile(Path, std::numeric_limits<std::int64_t>::max(), r.File);
  if (fd < 0) return r;
  THistoryReader reader(MaxEntries);
  std::vector<char> piece(64 * 1024);
  std::int64_t scanned = 0;
  for (;;) {
    // Checked before each piece, so the scan may pass the bound by less than one piece. Finish is
    // called only at the real end of the file; both early stops take Result instead.
    if (scanned >= kMaxHistoryScan) {
      r.Parse = reader.Result();
      break;
    }
    const long long n = ReadUserFilePiece(fd, piece.data(), piece.size(), r.File);
    if (n < 0) {
      CloseUserFile(fd);
      return r;
    }
    if (n == 0) {
      r.Parse = reader.Finish();
      break;
    }
    scanned += n;
    if (!reader.Feed(std::string_view(piece.data(), static_cast<std::size_t>(n)))) {
      r.Parse = reader.Result();
      break;
    }
  }
  CloseUserFile(fd);
  // Set only once the loop has ended without a read error, so Parse is meaningful whenever the
  // status is Read.
  r.File.Status = TUserFileStatus::Read;
  if (r.Parse.Valid && !r.Parse.Entries.empty()) {
    const TUserFileRead values = ReadUserFile(HistoryValuesFileName(Path), kMaxHistoryValuesSize);
    if (values.Status == TUserFileStatus::Read) r.Values = ApplyHistoryValues(values.Bytes, r.Parse.Entries);
  }
  return r;
}

std::string WriteHistoryValuesPosix(const std::string& Path, const THistoryEntries& Entries) {
  const std::string name = HistoryValuesFileName(Path);
  const bool any = std::any_of(Entries.begin(), Entries.end(), [](const THistoryEntry& e) { return e.Value.has_value(); });
  if (any) return WriteFileAtomicallyPosix(name, HistoryValuesText(Entries));
  // A values file that is already absent is the wanted state, so ENOENT is no failure.
  if (::unlink(name.c_str()) != 0 && errno != ENOENT) return std::strerror(errno);
  return {};
}

bool AddToHistoryFile(const std::string& Path, TColor Color, int Capacity, std::string& Note, std::int64_t TimeMs) {
  return AddToHistoryFile(Path, ColorValueOf(Color), Capacity, Note, TimeMs);
}

// A missing file starts an empty history. One that exists but cannot be read, or cannot be renamed
// aside, ends the call before anything is written, so its content survives. Note may be set even
// when the result is true, after a backup was made.
bool AddToHistoryFile(const std::string& Path, const TColorValue& Value, int Capacity, std::string& Note,
                      std::int64_t TimeMs) {
  TColorHistory history(Capacity);
  const THistoryRead disk = ReadHistoryFile(Path, Capacity);
  const TUserFileRead& read = disk.File;
  if (read.Status == TUserFileStatus::Read) {
    const THistoryParse& parse = disk.Parse;
    if (parse.Valid) {
      history.Assign(parse.Entries);
    } else {
      const std::string backup = HistoryBackupName(Path);
      if (::rename(Path.c_str(), backup.c_str()) != 0) {
        Note = "the history file \"" + Path + "\" could not be read (line " + std::to_string(parse.BadLine) +
               ") nor kept aside: " + std::strerror(errno) + "; the color was not added to it.";
        return false;
      }
      Note = "the history file \"" + Path + "\" could not be read (line " + std::to_string(parse.BadLine) +
             "); it is kept as \"" + backup + "\" and a new history begins.";
    }
  } else if (read.Status != TUserFileStatus::Missing) {
    Note = "the history file \"" + Path + "\" could not be read: " + read.Reason + "; the color was not added to it.";
    return false;
  }
  history.Add(Value, TimeMs);
  // The values first: until the history names the new take, its value matches no entry.
  WriteHistoryValuesPosix(Path, history.Entries());
  const std::string error = WriteFileAtomicallyPosix(Path, HistoryFileText(history.Entries()));
  if (error.empty()) return true;
  Note = "the color was not added to the history \"" + Path + "\": " + error + ".";
  return false;
}
