#include "app/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "app/ProgramInfo.h"

namespace {

QString WithSlash(const QString& dir) {
  QString d = QDir(dir).absolutePath();
  if (!d.endsWith(QLatin1Char('/'))) d += QLatin1Char('/');
  return d;
}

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

bool IsInstalledCopy(const QString& ExeDir) {
  const QDir share(QDir(ExeDir).absoluteFilePath(QStringLiteral("../share")));
  const QString entry = QStringLiteral("applications/%1.desktop").arg(QLatin1String(kApplicationId));
  return QFileInfo::exists(share.filePath(entry)) || QFileInfo(share.filePath(QStringLiteral("tintora"))).isDir();
}

QString ManualDir(const QString& ExeDir) {
  if (!IsInstalledCopy(ExeDir)) return WithSlash(ExeDir);
  return WithSlash(QDir(ExeDir).absoluteFilePath(QStringLiteral("../") + QLatin1String(kProgramDocDir)));
}

TAppPaths ProgramPaths(const QString& ExeDir) {
  if (IsInstalledCopy(ExeDir)) return ProgramPaths(ExeDir, false);
  // Creating a file is the only reliable test: permission bits say nothing about
  // read-only mounts, and root passes every access check.
  QTemporaryFile probe(WithSlash(ExeDir) + QStringLiteral(".tintora-XXXXXX"));
  return ProgramPaths(ExeDir, probe.open());
}

QString InstanceScope(const TAppPaths& Paths) {
  const QString user = WithSlash(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
  return Paths.ConfigDir == user ? QString() : Paths.ConfigDir;
}

QString HistoryFileName(const TAppPaths& Paths, const QString& ExeDir) {
  if (Paths.ConfigDir == WithSlash(ExeDir)) return Paths.ConfigDir + QStringLiteral("Tintora.history");
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (!state.startsWith(QLatin1Char('/'))) state = QDir::homePath() + QStringLiteral("/.local/state");
  return WithSlash(state) + QLatin1String(kProgramName) + QStringLiteral("/history");
}
