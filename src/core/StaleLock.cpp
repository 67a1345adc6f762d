/*
 * Reads a lock's holder from the lock file's text and judges from it, from whether its process
 * lives and from the file's age whether the lock may go.
 */
#include "core/StaleLock.h"

#include <cstdlib>

namespace {

// Moves At past the line break; at the end of Bytes it yields empty lines, so a missing program or
// host is no error.
std::string Line(const std::string& Bytes, std::size_t& At) {
  const std::size_t end = Bytes.find('\n', At);
  const std::size_t stop = end == std::string::npos ? Bytes.size() : end;
  std::string line = Bytes.substr(At, stop - At);
  At = end == std::string::npos ? Bytes.size() : end + 1;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

TLockHolder ParseLockHolder(const std::string& Bytes) {
  TLockHolder h;
  std::size_t at = 0;
  const std::string pid = Line(Bytes, at);
  // Any number of 18 digits fits a long long, so atoll below cannot overflow.
  if (pid.empty() || pid.size() > 18) return h;
  for (char c : pid)
    if (c < '0' || c > '9') return h;
  h.Pid = std::atoll(pid.c_str());
  if (h.Pid <= 0) return h;
  h.Known = true;
  h.Program = Line(Bytes, at);
  h.Host = Line(Bytes, at);
  return h;
}

bool LockIsStale(const TLockHolder& Holder, const std::string& LocalHost, bool PidAlive, std::int64_t AgeMs) {
  const bool local = Holder.Known && (Holder.Host.empty() || Holder.Host == LocalHost);
  // Age plays no part here: a live local holder keeps its lock however old it is.
  if (local) return !PidAlive;
  // A clock set back makes an old file look young or from the future: either way
  // its distance in time counts.
  const std::int64_t age = AgeMs < 0 ? -AgeMs : AgeMs;
  // An age of exactly 60000 is not stale yet; -90000 counts as 90000 and is.
  return age > kStaleLockAgeMs;
}
