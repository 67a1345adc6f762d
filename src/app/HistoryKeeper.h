#pragma once
// The history of taken colors while the window runs, and its file (with the values
// file beside it, ColorHistory.h). Every change is
// written within a second, at most one write a second (and at once by Flush, when the
// window closes). Each write re-reads the file and keeps what another writer (a pick
// from the command line) added meanwhile; and what another writer puts in the file
// shows at once, merged by the time each color was taken.
//
// A file that is no history is moved aside to "<file>.bak" (or ".N.bak") when read,
// and the history begins empty; OnMessage says so.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/ColorHistory.h"
#include "platform/CustomControl.h"

class QFileSystemWatcher;
class QTimer;

class THistoryKeeper : public QObject {
  Q_OBJECT
 public:
  explicit THistoryKeeper(QObject* Parent = nullptr);
  ~THistoryKeeper() override;

  // The file; reading it replaces the entries (a missing file is an empty history).
  QString FileName() const { return fileName_; }
  void Load(const QString& FileName);

  // Off: the entries are cleared and the file deleted; nothing is recorded.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool Value);
  int Capacity() const { return history_.Capacity(); }
  void SetCapacity(int Value);

  const std::vector<TColor>& Colors() const { return history_.Colors(); }
  const THistoryEntries& Entries() const { return history_.Entries(); }

  // A color the user took: to the front of the history, taken now by Clock.
  void Take(TColor Color);
  // A value the user took: its color, with the value where it says more (the values
  // file beside the history keeps it).
  void Take(const TColorValue& Value);
  void RemoveAt(int Index);
  // Clears the entries; UndoClear brings them back (until the next clear).
  void Clear();
  bool CanUndoClear() const { return !cleared_.empty(); }
  void UndoClear();

  // Writes pending changes now.
  void Flush();
  // The write interval in milliseconds (tests shorten it).
  void SetWriteInterval(int Ms);
  // Reads now what another writer put in the file, rather than when the file's watch
  // reports it.
  void Reload();

  // Milliseconds since the Unix epoch; the system clock unless a test sets another.
  std::function<std::int64_t()> Clock;
  TNotifyEvent OnChange;
  std::function<void(const QString& Text)> OnMessage;

 private:
  void SayFailure(const QString& Text);
  QString ValuesFileName() const;
  void Changed();
  void Save();
  // The history on disk; Readable false when it cannot be read. With MoveDamaged a
  // damaged file is moved aside and a failure said; without, both are left quietly.
  THistoryEntries ReadDisk(bool& Readable, bool MoveDamaged = true);
  // Watches the file again (a write by rename leaves the watch on the file replaced),
  // and its folder, which sees the file come and go.
  void Watch();

  TColorHistory history_;
  THistoryEntries base_;     // what the file held when last read or written
  THistoryEntries cleared_;  // what Clear took, for UndoClear
  QString fileName_;
  bool enabled_ = true;
  bool dirty_ = false;
  bool failing_ = false;  // a read or write failed and said so; quiet until a write succeeds
  QTimer* timer_ = nullptr;
  QFileSystemWatcher* watcher_ = nullptr;
  QTimer* reloadTimer_ = nullptr;  // gathers a burst of file events into one read
};
