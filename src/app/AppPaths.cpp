#include "app/AppPaths.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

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

TAppPaths ProgramPaths(const QString& ExeDir) {
  // Creating a file is the only reliable test: permission bits say nothing about
  // read-only mounts, and root passes every access check.
  QTemporaryFile probe(WithSlash(ExeDir) + QStringLiteral(".tintora-XXXXXX"));
  return ProgramPaths(ExeDir, probe.open());
}
