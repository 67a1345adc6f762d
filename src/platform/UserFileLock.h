#pragma once
// The lock file beside a user file ("<file>.lock"), taken before the file is re-read
// and written. A lock left behind (its program ended, it came from another machine,
// or it is empty) is removed by the rule of core/StaleLock.h; a lock a live program
// holds is waited for a while, then named with what to delete if that program is
// not really changing the file.

#include <QLockFile>
#include <QString>

class TUserFileLock {
 public:
  explicit TUserFileLock(const QString& LockPath);

  // Takes the lock within WaitMs. False when a live program holds it (HeldText says
  // so) or the lock file cannot be made (a read-only folder: Error() tells which).
  bool Lock(int WaitMs);
  QLockFile::LockError Error() const { return lock_.error(); }
  // ""<path>" is held by process 123 (tintora) on host x; if no such program is
  // changing the file, delete the lock file" -- the middle of a message about it.
  QString HeldText() const;

 private:
  // Removes the lock file when it is stale; true when it did.
  bool RemoveIfStale();

  QString path_;
  QLockFile lock_;
};
