#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include "platform/UserFileLock.h"

#include "core/Exceptions.h"
#include "platform/AtomicFile.h"
#include "platform/UserFileRead.h"

namespace {

std::string Name(const QString& s) { return s.toStdString(); }

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

TIniFile::TIniFile(const QString& FileName) : fileName_(FileName) {
  const TUserFileRead file = ReadUserFileAt(FileName, MaxFileSize);
  switch (file.Status) {
    case TUserFileStatus::Read: doc_ = TIniDocument(file.Bytes); return;
    case TUserFileStatus::Missing: return;
    case TUserFileStatus::TooLarge:
      loadError_ = QStringLiteral("The settings file \"%1\" is too large (%2 bytes) to be read. The default settings "
                                  "apply; the file will be kept as \"%3\" when the program closes.")
                       .arg(Native(FileName))
                       .arg(file.Size)
                       .arg(Native(FileName + QStringLiteral(".bak")));
      keepOld_ = true;
      return;
    case TUserFileStatus::NotRegular:
      // Never written over either: the atomic writer refuses it at close.
      loadError_ = QStringLiteral("The settings file \"%1\" cannot be used: %2. The default settings apply.")
                       .arg(Native(FileName), QString::fromStdString(file.Reason));
      return;
    case TUserFileStatus::Failed:
      loadError_ = QStringLiteral("Cannot read the settings file \"%1\". %2. The default settings apply.")
                       .arg(Native(FileName), QString::fromStdString(file.Reason));
      return;
  }
}

int TIniFile::ReadInteger(const QString& Section, const QString& Key, int Default) const {
  return IniValueToInt(doc_.Value(Name(Section), Name(Key)), Default);
}

bool TIniFile::ReadBool(const QString& Section, const QString& Key, bool Default) const {
  return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

QString TIniFile::ReadString(const QString& Section, const QString& Key, const QString& Default) const {
  const auto v = doc_.Value(Name(Section), Name(Key));
  return v ? QString::fromStdString(*v) : Default;
}

void TIniFile::Write(const QString& Section, const QString& Key, const std::string& Value) {
  writes_.push_back({Name(Section), Name(Key), Value});
  doc_.SetValue(writes_.back().Section, writes_.back().Key, Value);
}

void TIniFile::WriteInteger(const QString& Section, const QString& Key, int Value) {
  Write(Section, Key, std::to_string(Value));
}

void TIniFile::WriteBool(const QString& Section, const QString& Key, bool Value) {
  WriteInteger(Section, Key, Value ? 1 : 0);
}

void TIniFile::WriteString(const QString& Section, const QString& Key, const QString& Value) {
  Write(Section, Key, Value.toStdString());
}

void TIniFile::UpdateFile() {
  auto fail = [this](const QString& reason) {
    throw EInOutError(
        QStringLiteral("Cannot write the settings file \"%1\". %2").arg(Native(fileName_), reason).toStdString());
  };
  // Another program may have written the file since it was read: the values written
  // here go onto what it holds now. A lock that cannot be made (a read-only folder)
  // only loses that guard, not the save; a lock a live program holds is not written
  // past, and a lock left behind is taken over.
  TUserFileLock lock(fileName_ + QStringLiteral(".lock"));
  if (!lock.Lock(2000) && lock.Error() == QLockFile::LockFailedError)
    fail(QStringLiteral("Another program is writing it: %1.").arg(lock.HeldText()));
  if (keepOld_) {
    const QString bak = fileName_ + QStringLiteral(".bak");
    QFile::remove(bak);
    if (!QFile::rename(fileName_, bak) && QFileInfo::exists(fileName_))
      fail(QStringLiteral("The old file could not be kept as \"%1\".").arg(Native(bak)));
    keepOld_ = false;
  }
  const TIniFile now(fileName_);
  if (now.LoadError().isEmpty() && !keepOld_) {
    doc_ = now.doc_;
    for (const TWrite& w : writes_) doc_.SetValue(w.Section, w.Key, w.Value);
  }
  // The one writer of user files: every write checked, the old file kept on failure.
  const QString reason = TryWriteFileAtomically(fileName_, doc_.Text());
  if (!reason.isEmpty()) fail(reason);
  writes_.clear();
}
