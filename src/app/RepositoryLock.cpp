#include "app/RepositoryLock.h"

#include <QDir>
#include <QLockFile>

#include "core/Exceptions.h"

TRepositoryLock::TRepositoryLock(const QString& Path) : lock_(Path + QStringLiteral(".lock")) {
  if (lock_.Lock(kWaitMs)) return;
  // A folder where no lock file can be made (read-only) has no writer to fear here.
  if (lock_.Error() != QLockFile::LockFailedError) return;
  throw EInOutError(QStringLiteral("The repository \"%1\" is being changed by another program: %2. "
                                   "Nothing was changed; please try again.")
                        .arg(QDir::toNativeSeparators(Path), lock_.HeldText())
                        .toStdString());
}
