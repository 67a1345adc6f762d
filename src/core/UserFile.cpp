/*
 * Opens and reads regular files up to a size limit, reporting failures as a status and the end of
 * a sentence. OpenUserFile applies the checks and hands out a descriptor, pieces are then read
 * until 0 or -1 comes back, and the descriptor has to be closed by whoever asked for it. One
 * TUserFileRead travels through these steps and collects the size and the reason.
 */
#include "core/UserFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// An empty result means a regular file; callers test for that instead of for a flag.
std::string KindOf(mode_t Mode) {
  if (S_ISREG(Mode)) return std::string();
  if (S_ISDIR(Mode)) return "a folder";
  if (S_ISCHR(Mode)) return "a character device";
  if (S_ISBLK(Mode)) return "a block device";
  if (S_ISFIFO(Mode)) return "a FIFO (named pipe)";
  if (S_ISSOCK(Mode)) return "a socket";
  return "no regular file";
}

std::string NotRegularReason(const std::string& Kind) {
  return "it is " + Kind + ", not a regular file, and is not read";
}

std::string TooLargeReason(std::int64_t Size, std::int64_t Max) {
  return "it is too large (" + std::to_string(Size) + " bytes; files above " + ByteSizeText(Max) +
         " are not read)";
}

}  // namespace

// A larger unit is used only when it divides evenly: 65536 is "64 KiB", but 1536 stays "1536
// bytes".
std::string ByteSizeText(std::int64_t Bytes) {
  if (Bytes >= (std::int64_t(1) << 30) && Bytes % (std::int64_t(1) << 30) == 0)
    return std::to_string(Bytes >> 30) + " GiB";
  if (Bytes >= (std::int64_t(1) << 20) && Bytes % (std::int64_t(1) << 20) == 0)
    return std::to_string(Bytes >> 20) + " MiB";
  if (Bytes >= 1024 && Bytes % 1024 == 0) return std::to_string(Bytes >> 10) + " KiB";
  return std::to_string(Bytes) + " bytes";
}

std::string NonRegularFileKind(const std::string& Path) {
  struct stat st {};
  // An unreadable path also gives an empty result, so empty does not prove that a file is there.
  if (::stat(Path.c_str(), &st) != 0) return std::string();
  return KindOf(st.st_mode);
}

int OpenUserFile(const std::string& Path, std::int64_t MaxBytes, TUserFileRead& r) {
  // The kind is checked before the open: opening a device may have effects of its
  // own, and a FIFO opened for reading waits for a writer.
  struct stat st {};
  if (::stat(Path.c_str(), &st) != 0) {
    // Kept at once, because building the reason may itself change errno.
    const int err = errno;
    r.Status = (err == ENOENT) ? TUserFileStatus::Missing : TUserFileStatus::Failed;
    r.Reason = std::strerror(err);
    return -1;
  }
  // Used on the path and again on the open descriptor, so both pass the same rules. A file of
  // exactly MaxBytes is accepted.
  const auto check = [&r, MaxBytes](const struct stat& s) {
    const std::string kind = KindOf(s.st_mode);
    if (!kind.empty()) {
      r.Status = TUserFileStatus::NotRegular;
      r.Reason = NotRegularReason(kind);
      return false;
    }
    r.Size = static_cast<std::int64_t>(s.st_size);
    if (r.Size > MaxBytes) {
      r.Status = TUserFileStatus::TooLarge;
      r.Reason = TooLargeReason(r.Size, MaxBytes);
      return false;
    }
    return true;
  };
  if (!check(st)) return -1;
  // The path may have been replaced since: the open does not wait whatever it now
  // names, and what was opened is checked again.
  const int fd = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    r.Status = (err == ENOENT) ? TUserFileStatus::Missing : TUserFileStatus::Failed;
    r.Reason = std::strerror(err);
    return -1;
  }
  // Asks about the opened file itself, which no later change of the path can swap.
  if (::fstat(fd, &st) != 0) {
    r.Status = TUserFileStatus::Failed;
    // Taken before the close, which could overwrite errno.
    r.Reason = std::strerror(errno);
    ::close(fd);
    return -1;
  }
  if (!check(st)) {
    ::close(fd);
    return -1;
  }
  // Not waiting mattered for the open only; the reads that follow should block normally. On
  // success Status is left alone, and the reader sets it once the whole file is in.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

long long ReadUserFilePiece(int Fd, char* Buffer, std::size_t Room, TUserFileRead& r) {
  for (;;) {
    const ssize_t n = ::read(Fd, Buffer, Room);
    if (n >= 0) return n;
    // A signal interrupted the read before any byte arrived, so it is simply repeated.
    if (errno == EINTR) continue;
    r.Status = TUserFileStatus::Failed;
    r.Reason = std::strerror(errno);
    return -1;
  }
}

void CloseUserFile(int Fd) { ::close(Fd); }

void SetGrewPastReason(TUserFileRead& r, std::int64_t MaxBytes) {
  r.Status = TUserFileStatus::TooLarge;
  r.Reason = "it grew past " + ByteSizeText(MaxBytes) + " while it was read, and files above that are not read";
}

TUserFileRead ReadUserFile(const std::string& Path, std::int64_t MaxBytes) {
  std::string bytes;
  // The bytes land in a separate string, since the result is created inside the template; after a
  // failure that string is empty.
  TUserFileRead r = ReadUserFileInto(Path, MaxBytes, bytes);
  r.Bytes = std::move(bytes);
  return r;
}
