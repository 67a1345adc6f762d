#include "app/HistoryKeeper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "core/HistoryFile.h"
#include "platform/AtomicFile.h"
#include "platform/UserFileRead.h"

namespace {

QString Native(const QString& Path) { return QDir::toNativeSeparators(Path); }

}  // namespace

THistoryKeeper::THistoryKeeper(QObject* Parent) : QObject(Parent) {
  timer_ = new QTimer(this);
  timer_->setSingleShot(true);
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, [this] { Save(); });
}

THistoryKeeper::~THistoryKeeper() = default;

void THistoryKeeper::SetWriteInterval(int Ms) { timer_->setInterval(Ms); }

void THistoryKeeper::SayFailure(const QString& Text) {
  // Said once: reads and writes that keep failing stay quiet until a write succeeds,
  // rather than showing a message at every save.
  if (!failing_ && OnMessage) OnMessage(Text);
  failing_ = true;
}

std::vector<TColor> THistoryKeeper::ReadDisk(bool& Readable) {
  Readable = false;
  const TUserFileRead read = ReadUserFileAt(fileName_);
  if (read.Status == TUserFileStatus::Missing) {
    Readable = true;
    return {};
  }
  if (read.Status != TUserFileStatus::Read) {
    SayFailure(QStringLiteral("The color history \"%1\" cannot be read: %2. It is left as it is.")
                   .arg(Native(fileName_), QString::fromStdString(read.Reason)));
    return {};
  }
  const THistoryParse parse = ParseHistoryFile(read.Bytes);
  if (parse.Valid) {
    Readable = true;
    return parse.Colors;
  }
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
  base_ = enabled_ ? ReadDisk(readable) : std::vector<TColor>{};
  history_.Assign(base_);
  dirty_ = false;
  if (OnChange) OnChange(this);
}

void THistoryKeeper::SetEnabled(bool Value) {
  if (enabled_ == Value) return;
  enabled_ = Value;
  if (!enabled_) {
    timer_->stop();
    dirty_ = false;
    history_.Clear();
    cleared_.clear();
    base_.clear();
    if (!fileName_.isEmpty() && QFileInfo(fileName_).isFile()) QFile::remove(fileName_);
  }
  if (OnChange) OnChange(this);
}

void THistoryKeeper::SetCapacity(int Value) {
  const int before = history_.Count();
  history_.SetCapacity(Value);
  if (history_.Count() != before) Changed();
}

void THistoryKeeper::Take(TColor Color) {
  if (enabled_ && history_.Add(Color)) Changed();
}

void THistoryKeeper::RemoveAt(int Index) {
  if (history_.RemoveAt(Index)) Changed();
}

void THistoryKeeper::Clear() {
  if (history_.Count() == 0) return;
  cleared_ = history_.Colors();
  history_.Clear();
  Changed();
}

void THistoryKeeper::UndoClear() {
  if (cleared_.empty()) return;
  // Colors taken since the clear stay in front.
  std::vector<TColor> colors = history_.Colors();
  colors.insert(colors.end(), cleared_.begin(), cleared_.end());
  cleared_.clear();
  history_.Assign(colors);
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
  const std::vector<TColor> disk = ReadDisk(readable);
  if (!readable && QFileInfo::exists(fileName_)) return;  // said so; never written over
  const std::vector<TColor> merged = MergeHistory(history_.Colors(), base_, disk, history_.Capacity());
  const bool grew = merged != history_.Colors();
  history_.Assign(merged);
  QDir().mkpath(QFileInfo(fileName_).absolutePath());
  const QString error = TryWriteFileAtomically(fileName_, HistoryFileText(merged));
  if (!error.isEmpty()) {
    SayFailure(QStringLiteral("The color history \"%1\" was not saved. %2").arg(Native(fileName_), error));
    return;
  }
  failing_ = false;
  base_ = merged;
  if (grew && OnChange) OnChange(this);
}
