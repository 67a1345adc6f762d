#pragma once
// The lock file beside a repository file ("<file>.lock"), held while the file is read
// and written, so two windows (or sessions) never write over each other's change.

#include <QString>

#include "platform/UserFileLock.h"

// Holds the lock file beside a repository file while it is read and written. A lock
// left behind is taken over; one held by a running program is waited for, and raises
// EInOutError naming the holder when it is not given back in time.
class TRepositoryLock {
 public:
  explicit TRepositoryLock(const QString& Path);

 private:
  static constexpr int kWaitMs = 5000;
  TUserFileLock lock_;
};
