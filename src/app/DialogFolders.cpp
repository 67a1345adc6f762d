/*
 * Keeps the last folder in Qt's forward slash form, as Chosen and SetLast store it, and converts
 * to native separators only when Start hands a folder out.
 */
#include "app/DialogFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/AppPaths.h"

TDialogFolders::TDialogFolders(const QString& ExeDir) : TDialogFolders(ExeDir, IsInstalledCopy(ExeDir)) {}

TDialogFolders::TDialogFolders(const QString& ExeDir, bool Installed) : exeDir_(ExeDir), installed_(Installed) {}

QString TDialogFolders::Start() const {
  if (!installed_) return QDir::toNativeSeparators(QDir(exeDir_).absolutePath());
  // A folder since removed or unmounted falls back as if none had been used.
  if (!last_.isEmpty() && QFileInfo(last_).isDir()) return QDir::toNativeSeparators(last_);
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Qt can name a documents folder that does not exist, or none; the home folder then stands in.
  if (documents.isEmpty() || !QFileInfo(documents).isDir()) documents = QDir::homePath();
  return QDir::toNativeSeparators(documents);
}

void TDialogFolders::Chosen(const QString& FileName) {
  // Choosing C:/art/a.gpl keeps C:/art.
  if (installed_) last_ = QFileInfo(QDir::fromNativeSeparators(FileName)).absolutePath();
}

void TDialogFolders::SetLast(const QString& Value) {
  if (installed_) last_ = QDir::fromNativeSeparators(Value);
}
