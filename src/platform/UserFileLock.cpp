/*
 * Takes a lock file through QLockFile and, when that fails, reads the file itself to judge whether
 * its holder is gone. Lock runs the loop: try, clear away a stale file and try again, or sleep
 * until the time is up. HeldText reads the file anew, so it describes the holder named at that
 * moment, not the one that made Lock fail.
 */
#include "platform/UserFileLock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <algorithm>

#include <cerrno>
#include <csignal>

#include "core/StaleLock.h"
#include "core/UserFile.h"

namespace {

bool ProcessRuns(long long Pid) {
  // The range test comes first: kill takes 0 and negative numbers as process groups, and a larger
  // value would not survive the cast to pid_t.
  if (Pid <= 0 || Pid > 0x7fffffff) return false;
  // Signal 0 delivers nothing and just checks the target; EPERM means the process exists but
  // belongs to another user.
  return ::kill(static_cast<pid_t>(Pid), 0) == 0 || errno == EPERM;
}

TLockHolder HolderOf(const QString& Path) {
  // A lock file is a few dozen bytes; a larger one is garbage, read no further.
  const TUserFileRead r = ReadUserFile(QFile::encodeName(Path).toStdString(), 4096);
  return r.Status == TUserFileStatus::Read ? ParseLockHolder(r.Bytes) : TLockHolder{};
}

}  // namespace

TUserFileLock::TUserFileLock(const QString& LockPath) : path_(LockPath), lock_(LockPath) {
  // Qt's own rule takes over a lock of a dead local process; the rest is RemoveIfStale's.
  lock_.setStaleLockTime(0);
}

bool TUserFileLock::RemoveIfStale() {
  const QFileInfo info(path_);
  if (!info.exists() || info.isDir()) return false;
  const TLockHolder holder = HolderOf(path_);
  const std::string host = QSysInfo::machineHostName().toStdString();
  // A known holder without a host counts as local, so its process number is looked up here.
  const bool local = holder.Known && (holder.Host.empty() || holder.Host == host);
  const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
  if (!LockIsStale(holder, host, local && ProcessRuns(holder.Pid), age)) return false;
  return QFile::remove(path_);
}

bool TUserFileLock::Lock(int WaitMs) {
  const QDeadlineTimer deadline(WaitMs);
  for (;;) {
    if (lock_.tryLock(0)) return true;
    if (lock_.error() != QLockFile::LockFailedError) return false;
    if (RemoveIfStale()) continue;
    // Tested after an attempt, so a WaitMs of 0 still tries once.
    if (deadline.hasExpired()) return false;
    QThread::msleep(static_cast<unsigned long>(std::min<qint64>(50, deadline.remainingTime())));
  }
}

QString TUserFileLock::HeldText() const {
  const TLockHolder holder = HolderOf(path_);
  QString who = QStringLiteral("\"%1\" ").arg(QDir::toNativeSeparators(path_));
  if (holder.Known) {
    who += QStringLiteral("is held by process %1").arg(holder.Pid);
    if (!holder.Program.empty()) who += QStringLiteral(" (%1)").arg(QString::fromStdString(holder.Program));
    if (!holder.Host.empty()) who += QStringLiteral(" on %1").arg(QString::fromStdString(holder.Host));
  } else {
    who += QStringLiteral("names no program");
  }
  return who + QStringLiteral("; if no such program is changing the file, delete the lock file");
}
