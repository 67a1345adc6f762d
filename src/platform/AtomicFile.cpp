#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "core/Exceptions.h"
#include "core/UserFile.h"

QString TryWriteFileAtomically(const QString& FileName, const std::string& Data) {
  // A device, FIFO, socket or folder at the path is no file of the user's to replace:
  // renaming over it would put a regular file where the node was.
  const std::string kind = NonRegularFileKind(QFile::encodeName(FileName).toStdString());
  if (!kind.empty())
    return QStringLiteral("It is %1, not a regular file, and is not written over.").arg(QString::fromStdString(kind));
  // The new text goes to a temporary file beside the old one, which is replaced only
  // once everything is on disk: a crash or a full disk leaves the old file whole.
  // Unbuffered, so that a short write (disk full, size limit) is seen here: through
  // the buffer it would be lost silently and the cut file would still be committed.
  QSaveFile f(FileName);
  bool ok = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  const char* p = Data.data();
  qint64 left = static_cast<qint64>(Data.size());
  while (ok && left > 0) {
    const qint64 n = f.write(p, left);
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= n;
  }
  if (ok && f.commit()) return QString();
  QString reason = f.errorString();
  if (f.error() == QFileDevice::NoError || reason.isEmpty())
    reason = QStringLiteral("Not all of the data could be written.");
  f.cancelWriting();
  return reason;
}

void WriteFileAtomically(const QString& FileName, const std::string& Data) {
  const QString reason = TryWriteFileAtomically(FileName, Data);
  if (reason.isEmpty()) return;
  throw EInOutError(
      QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(FileName), reason).toStdString());
}
