#pragma once
// When a lock file beside a user file may be taken over. The program's own locks live
// milliseconds, while it reads and writes the file; a lock that outlives them is
// either held by a live program on this machine (it is waited for and named) or left
// behind: by a program that ended, by another machine sharing the folder, or as an
// empty file a crash or a full disk left. Such a lock must not block every change for
// good.
//
// A lock file holds the holder's process id, program name and host name, one a line.

#include <cstdint>
#include <string>

// A lock older than this that no live local process holds is stale.
inline constexpr std::int64_t kStaleLockAgeMs = 60000;

struct TLockHolder {
  bool Known = false;  // the file named a process id
  long long Pid = 0;
  std::string Program;
  std::string Host;  // empty: written without one, taken as this machine
};

// The holder a lock file's bytes name; Known is false for an empty or garbled file.
TLockHolder ParseLockHolder(const std::string& Bytes);

// Whether a lock with Holder, whose file was last written AgeMs ago, may be removed.
// LocalHost is this machine's name; PidAlive whether Holder.Pid runs here (only asked
// for a lock of this machine).
bool LockIsStale(const TLockHolder& Holder, const std::string& LocalHost, bool PidAlive, std::int64_t AgeMs);
