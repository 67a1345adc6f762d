#pragma once
// The history of taken colors while the window runs, and its file. Every change is
// written within a second, at most one write a second (and at once by Flush, when the
// window closes). Each write re-reads the file and keeps what another writer (a pick
// from the command line) added meanwhile.
//
// A file that is no history is moved aside to "<file>.bak" (or ".N.bak") when read,
// and the history begins empty; OnMessage says so.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "core/ColorHistory.h"
#include "platform/CustomControl.h"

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

  // A color the user took: to the front of the history.
  void Take(TColor Color);
  void RemoveAt(int Index);
  // Clears the entries; UndoClear brings them back (until the next clear).
  void Clear();
  bool CanUndoClear() const { return !cleared_.empty(); }
  void UndoClear();

  // Writes pending changes now.
  void Flush();
  // The write interval in milliseconds (tests shorten it).
  void SetWriteInterval(int Ms);

  TNotifyEvent OnChange;
  std::function<void(const QString& Text)> OnMessage;

 private:
  void SayFailure(const QString& Text);
  void Changed();
  void Save();
  // The history on disk, moving a damaged file aside; Valid false when unreadable.
  std::vector<TColor> ReadDisk(bool& Readable);

  TColorHistory history_;
  std::vector<TColor> base_;     // what the file held when last read or written
  std::vector<TColor> cleared_;  // what Clear took, for UndoClear
  QString fileName_;
  bool enabled_ = true;
  bool dirty_ = false;
  bool failing_ = false;  // a read or write failed and said so; quiet until a write succeeds
  QTimer* timer_ = nullptr;
};
