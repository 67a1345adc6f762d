#pragma once
// Reading a file a user named, so that no file of any kind or size can stop the
// program or take its memory: only a regular file (or a link to one) is read; a
// folder, device, FIFO or socket is refused by its kind before it is opened, and the
// open never waits (a FIFO whose writer never comes would block it forever); a file
// larger than the caller's ceiling is refused before it is read, and one that grows
// while it is read still yields no more than the ceiling.
// Plain POSIX, so that the X11 pick, which has no Qt, follows the same rules.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

// The ceiling for palettes, color lists, repositories and settings: far above any
// real one, far below what would hurt.
inline constexpr std::int64_t kMaxUserFileSize = std::int64_t(64) << 20;

enum class TUserFileStatus {
  Read,        // Bytes holds the whole file
  Missing,     // nothing at the path (or a link to nothing)
  NotRegular,  // a folder, device, FIFO or socket: Reason names the kind
  TooLarge,    // larger than the ceiling: Size holds its size
  Failed,      // the system refused to open or read it: Reason says why
};

struct TUserFileRead {
  TUserFileStatus Status = TUserFileStatus::Failed;
  std::string Bytes;
  std::int64_t Size = 0;  // the file's size as the system reported it
  // Why the file was not read, as the end of a sentence ("it is a FIFO (named pipe),
  // not a regular file"); empty when it was read.
  std::string Reason;
};

TUserFileRead ReadUserFile(const std::string& Path, std::int64_t MaxBytes = kMaxUserFileSize);

// The same into a buffer of the caller's kind (anything with resize, data and size,
// such as QByteArray), so a large file is held once. Out is emptied unless the
// returned status is Read; Result.Bytes stays empty.
template <class Buffer>
TUserFileRead ReadUserFileInto(const std::string& Path, std::int64_t MaxBytes, Buffer& Out);

// The parts the template is made of: the open by the rules (a descriptor the caller
// closes, or -1 with Result's Status and Reason set), and a read of one more piece
// into Buffer from Have on (the bytes read, 0 at the end, -1 with Result set).
int OpenUserFile(const std::string& Path, std::int64_t MaxBytes, TUserFileRead& Result);
long long ReadUserFilePiece(int Fd, char* Buffer, std::size_t Room, TUserFileRead& Result);
void CloseUserFile(int Fd);
void SetGrewPastReason(TUserFileRead& Result, std::int64_t MaxBytes);

template <class Buffer>
TUserFileRead ReadUserFileInto(const std::string& Path, std::int64_t MaxBytes, Buffer& Out) {
  TUserFileRead r;
  Out.resize(0);
  const int fd = OpenUserFile(Path, MaxBytes, r);
  if (fd < 0) return r;
  // One byte beyond the ceiling tells a file that grew past it.
  const std::size_t limit = static_cast<std::size_t>(MaxBytes) + 1;
  std::size_t have = 0, room = std::min(static_cast<std::size_t>(r.Size) + 1, limit);
  Out.resize(static_cast<decltype(Out.size())>(room));
  for (;;) {
    if (have == room) {
      if (have >= limit) break;
      room = std::min(limit, std::max<std::size_t>(have * 2, 65536));
      Out.resize(static_cast<decltype(Out.size())>(room));
    }
    const long long n = ReadUserFilePiece(fd, reinterpret_cast<char*>(Out.data()) + have, room - have, r);
    if (n <= 0) {
      if (n == 0) break;
      CloseUserFile(fd);
      Out.resize(0);
      return r;
    }
    have += static_cast<std::size_t>(n);
  }
  CloseUserFile(fd);
  if (have > static_cast<std::size_t>(MaxBytes)) {
    Out.resize(0);
    SetGrewPastReason(r, MaxBytes);
    return r;
  }
  Out.resize(static_cast<decltype(Out.size())>(have));
  r.Status = TUserFileStatus::Read;
  return r;
}

// What kind of file Path is, as a noun with its article ("a folder", "a character
// device", "a FIFO (named pipe)", "a socket", "a block device"); empty when Path is
// missing or a regular file (links followed).
std::string NonRegularFileKind(const std::string& Path);

// "64 MiB", "512 KiB", "300 bytes": a ceiling as the messages state it.
std::string ByteSizeText(std::int64_t Bytes);
