/*
 * Turns the executable's folder into the folders and file names the program uses, leaving the
 * decisions about installed or portable copies to core functions that take byte strings. Folders
 * pass through one normalising helper, which is what lets them be compared as plain strings.
 */
#include "app/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "core/ProgramInfo.h"
#include "core/SettingsPlace.h"

namespace {

// absolutePath drops a trailing slash except for the root folder; the test keeps "/" from becoming
// "//".
QString WithSlash(const QString& dir) {
  QString d = QDir(dir).absolutePath();
  if (!d.endsWith(QLatin1Char('/'))) d += QLatin1Char('/');
  return d;
}

std::string LocalPath(const QString& Path) { return QFile::encodeName(Path).toStdString(); }

QString UserDir(QStandardPaths::StandardLocation location) {
  const QString dir = QStandardPaths::writableLocation(location);
  QDir().mkpath(dir);
  return WithSlash(dir);
}

}  // namespace

TAppPaths ProgramPaths(const QString& ExeDir, bool ExeDirWritable) {
  if (ExeDirWritable) {
    const QString dir = WithSlash(ExeDir);
    return {dir, dir};
  }
  return {UserDir(QStandardPaths::AppConfigLocation), UserDir(QStandardPaths::AppDataLocation)};
}

// The std::string argument selects the core overload, so this does not call itself.
bool IsInstalledCopy(const QString& ExeDir) { return IsInstalledCopy(LocalPath(ExeDir)); }

QString ManualDir(const QString& ExeDir) {
  if (!IsInstalledCopy(ExeDir)) return WithSlash(ExeDir);
  return WithSlash(QDir(ExeDir).absoluteFilePath(QStringLiteral("../") + QLatin1String(kProgramDocDir)));
}

TAppPaths ProgramPaths(const QString& ExeDir) { return ProgramPaths(ExeDir, KeepsFilesBesideExe(LocalPath(ExeDir))); }

QString InstanceScope(const TAppPaths& Paths) {
  const QString user = WithSlash(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
  return Paths.ConfigDir == user ? QString() : Paths.ConfigDir;
}

QString HistoryFileName(const TAppPaths& Paths, const QString& ExeDir) {
  const std::string beside = Paths.ConfigDir == WithSlash(ExeDir) ? LocalPath(Paths.ConfigDir) : std::string();
  // Qt's home folder: the root folder when HOME is not set.
  const QByteArray state = qgetenv("XDG_STATE_HOME");
  // For an unset variable constData gives an empty string, not null. The temporary behind c_str
  // lives until the call returns.
  const std::string file = HistoryFilePath(beside, state.constData(), LocalPath(QDir::homePath()).c_str());
  return QDir::cleanPath(QFile::decodeName(QByteArray::fromStdString(file)));
}
