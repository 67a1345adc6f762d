#include "app/HistoryKeeper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <algorithm>

#include "core/HistoryFile.h"
#include "platform/AtomicFile.h"

namespace {

QString Native(const QString& Path) { return QDir::toNativeSeparators(Path); }

}  // namespace

THistoryKeeper::THistoryKeeper(QObject* Parent) : QObject(Parent) {
  timer_ = new QTimer(this);
  timer_->setSingleShot(true);
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, [this] { Save(); });
  Clock = [] { return HistoryNowMs(); };
  // A pick from the command line writes the file while the window is open: what it
  // took shows at once. A burst of events (a write by rename touches the file and its
  // folder) is read once.
  watcher_ = new QFileSystemWatcher(this);
  reloadTimer_ = new QTimer(this);
  reloadTimer_->setSingleShot(true);
  reloadTimer_->setInterval(100);
  connect(reloadTimer_, &QTimer::timeout, this, [this] { Reload(); });
  connect(watcher_, &QFileSystemWatcher::fileChanged, reloadTimer_, qOverload<>(&QTimer::start));
  connect(watcher_, &QFileSystemWatcher::directoryChanged, reloadTimer_, qOverload<>(&QTimer::start));
}

THistoryKeeper::~THistoryKeeper() = default;

void THistoryKeeper::SetWriteInterval(int Ms) { timer_->setInterval(Ms); }

void THistoryKeeper::SayFailure(const QString& Text) {
  // Said once: reads and writes that keep failing stay quiet until a write succeeds,
  // rather than showing a message at every save.
  if (!failing_ && OnMessage) OnMessage(Text);
  failing_ = true;
}

THistoryEntries THistoryKeeper::ReadDisk(bool& Readable, bool MoveDamaged) {
  Readable = false;
  const THistoryRead disk = ReadHistoryFile(QFile::encodeName(fileName_).toStdString(), history_.Capacity());
  const TUserFileRead& read = disk.File;
  if (read.Status == TUserFileStatus::Missing) {
    Readable = true;
    return {};
  }
  if (read.Status != TUserFileStatus::Read) {
    if (MoveDamaged)
      SayFailure(QStringLiteral("The color history \"%1\" cannot be read: %2. It is left as it is.")
                     .arg(Native(fileName_), QString::fromStdString(read.Reason)));
    return {};
  }
  const THistoryParse& parse = disk.Parse;
  if (parse.Valid) {
    Readable = true;
    return parse.Entries;
  }
  if (!MoveDamaged) return {};
  const QString backup = QFile::decodeName(HistoryBackupName(QFile::encodeName(fileName_).toStdString()).c_str());
  const bool kept = QFile::rename(fileName_, backup);
  if (OnMessage) {
    OnMessage(kept ? QStringLiteral("The color history \"%1\" could not be read (line %2) and is kept as \"%3\". "
                                    "A new history begins.")
                         .arg(Native(fileName_))
                         .arg(parse.BadLine)
                         .arg(Native(backup))
                   : QStringLiteral("The color history \"%1\" could not be read (line %2), nor kept aside as "
                                    "\"%3\". It is left as it is.")
                         .arg(Native(fileName_))
                         .arg(parse.BadLine)
                         .arg(Native(backup)));
  }
  Readable = kept;
  return {};
}

void THistoryKeeper::Load(const QString& FileName) {
  fileName_ = FileName;
  failing_ = false;  // a new file: its first failure is said
  bool readable = false;
  base_ = enabled_ ? ReadDisk(readable) : THistoryEntries{};
  history_.Assign(base_);
  dirty_ = false;
  if (enabled_) Watch();
  if (OnChange) OnChange(this);
}

void THistoryKeeper::Watch() {
  if (fileName_.isEmpty()) return;
  const QString file = QFileInfo(fileName_).absoluteFilePath();
  // Dropped and added again: after a rename over it the watch may still name the file
  // while it follows the one replaced.
  if (watcher_->files().contains(file)) watcher_->removePath(file);
  if (QFileInfo::exists(file)) watcher_->addPath(file);
  // The folder, or the nearest one above it that exists until the first write makes it.
  QString watched = QFileInfo(file).absolutePath();
  while (!QFileInfo(watched).isDir() && !QDir(watched).isRoot()) watched = QFileInfo(watched).absolutePath();
  for (const QString& d : watcher_->directories())
    if (d != watched) watcher_->removePath(d);
  if (!watcher_->directories().contains(watched)) watcher_->addPath(watched);
}

void THistoryKeeper::Reload() {
  if (!enabled_ || fileName_.isEmpty()) return;
  Watch();
  bool readable = false;
  // A file being damaged by another writer is left to the next write of the window's
  // own, which keeps it aside and says so.
  const THistoryEntries disk = ReadDisk(readable, false);
  if (!readable || disk == base_) return;
  const THistoryEntries merged = MergeHistory(history_.Entries(), base_, disk, history_.Capacity());
  base_ = disk;
  if (merged == history_.Entries()) return;
  history_.Assign(merged);
  if (OnChange) OnChange(this);
}

void THistoryKeeper::SetEnabled(bool Value) {
  if (enabled_ == Value) return;
  enabled_ = Value;
  if (!enabled_) {
    timer_->stop();
    reloadTimer_->stop();
    dirty_ = false;
    history_.Clear();
    cleared_.clear();
    base_.clear();
    if (!fileName_.isEmpty() && QFileInfo(fileName_).isFile()) QFile::remove(fileName_);
    const QString values = ValuesFileName();
    if (!fileName_.isEmpty() && QFileInfo(values).isFile()) QFile::remove(values);
  }
  if (OnChange) OnChange(this);
}

void THistoryKeeper::SetCapacity(int Value) {
  const int before = history_.Count();
  history_.SetCapacity(Value);
  if (history_.Count() != before) Changed();
}

void THistoryKeeper::Take(TColor Color) { Take(ColorValueOf(Color)); }

void THistoryKeeper::Take(const TColorValue& Value) {
  if (enabled_ && history_.Add(Value, Clock())) Changed();
}

QString THistoryKeeper::ValuesFileName() const {
  return QFile::decodeName(HistoryValuesFileName(QFile::encodeName(fileName_).toStdString()).c_str());
}

void THistoryKeeper::RemoveAt(int Index) {
  if (history_.RemoveAt(Index)) Changed();
}

void THistoryKeeper::Clear() {
  if (history_.Count() == 0) return;
  cleared_ = history_.Entries();
  history_.Clear();
  Changed();
}

void THistoryKeeper::UndoClear() {
  if (cleared_.empty()) return;
  // Colors taken since the clear stay in front: they are newer.
  THistoryEntries entries = history_.Entries();
  entries.insert(entries.end(), cleared_.begin(), cleared_.end());
  cleared_.clear();
  history_.Assign(entries);
  Changed();
}

void THistoryKeeper::Changed() {
  if (enabled_ && !fileName_.isEmpty()) {
    dirty_ = true;
    // At most one write a second: the first change starts the wait, later ones join it.
    if (!timer_->isActive()) timer_->start();
  }
  if (OnChange) OnChange(this);
}

void THistoryKeeper::Flush() {
  if (!dirty_) return;
  timer_->stop();
  Save();
}

void THistoryKeeper::Save() {
  if (!dirty_ || !enabled_) return;
  dirty_ = false;
  bool readable = false;
  const THistoryEntries disk = ReadDisk(readable);
  if (!readable && QFileInfo::exists(fileName_)) return;  // said so; never written over
  const THistoryEntries merged = MergeHistory(history_.Entries(), base_, disk, history_.Capacity());
  const bool grew = merged != history_.Entries();
  history_.Assign(merged);
  QDir().mkpath(QFileInfo(fileName_).absolutePath());
  // The values first: until the history names a new take, its value matches no entry.
  // A history of plain colors has no values file.
  QString error;
  const bool anyValue =
      std::any_of(merged.begin(), merged.end(), [](const THistoryEntry& e) { return e.Value.has_value(); });
  if (anyValue) error = TryWriteFileAtomically(ValuesFileName(), HistoryValuesText(merged));
  else if (QFileInfo(ValuesFileName()).isFile()) QFile::remove(ValuesFileName());
  if (error.isEmpty()) error = TryWriteFileAtomically(fileName_, HistoryFileText(merged));
  Watch();
  if (!error.isEmpty()) {
    SayFailure(QStringLiteral("The color history \"%1\" was not saved. %2").arg(Native(fileName_), error));
    return;
  }
  failing_ = false;
  base_ = merged;
  if (grew && OnChange) OnChange(this);
}
