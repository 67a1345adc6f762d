/*
 * Passes a QString file name to core's reader in the file system's own encoding. ReadUserFileAt
 * hands back the reader's result as it is, while ReadUserFileBytes turns each status other than
 * Read into an EInOutError.
 */
#include "platform/UserFileRead.h"

#include <QDir>
#include <QFile>

#include "core/Exceptions.h"

TUserFileRead ReadUserFileAt(const QString& FileName, std::int64_t MaxBytes) {
  return ReadUserFile(QFile::encodeName(FileName).toStdString(), MaxBytes);
}

QByteArray ReadUserFileBytes(const QString& FileName, std::int64_t MaxBytes) {
  QByteArray bytes;
  const TUserFileRead file = ReadUserFileInto(QFile::encodeName(FileName).toStdString(), MaxBytes, bytes);
  if (file.Status != TUserFileStatus::Read)
    throw EInOutError(QStringLiteral("Cannot read file \"%1\": %2.")
                          .arg(QDir::toNativeSeparators(FileName), QString::fromStdString(file.Reason))
                          .toStdString());
  return bytes;
}
