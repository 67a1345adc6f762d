#pragma once
// One running window per set of files. The first start owns a name on the session bus
// (Name, or Name + ".p" + a digest of Scope for a copy that keeps its files elsewhere)
// and answers org.freedesktop.Application's Activate there; a later start asks it to
// show its window and ends. Without a session bus a lock file and a local socket in the
// user's runtime folder do the same. The bus drops the name of a process that died,
// and a lock whose process is gone is taken over, so a crash never blocks a start.
// Nothing here waits without a deadline: a later start gives up after a few seconds
// whatever the running one does (stopped, busy, listening without accepting), and
// the running one reads its socket without blocking its window, so clients that
// connect and stay silent, or send and close at once, cost it nothing.

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

#include "platform/CustomControl.h"

class TUserFileLock;

class TSingleInstance : public QObject {
  Q_OBJECT
 public:
  // Name: the application id ("io.github.tintora.Tintora"). Scope: empty for the
  // user's own files, else the folder the files are kept in.
  TSingleInstance(const QString& Name, const QString& Scope, QObject* Parent = nullptr);
  ~TSingleInstance() override;

  enum TClaim {
    icFirst,      // this process is the one instance: OnActivate tells of later starts
    icActivated,  // another instance runs and was asked to show its window
    icUnanswered  // another instance holds the name but did not answer in time
  };
  // Takes the name, or asks its owner to show itself. Waits at most a few seconds.
  TClaim Claim();

  // After Claim: what the user should be told, or empty. A start that goes on beside
  // a silent instance says which process holds the files; a first start whose socket
  // could not be made at its usual path says where it is, or that later starts will
  // open windows of their own.
  QString Notice() const { return notice_; }

  // The bus name used (for the tests), or the local socket's path without a bus.
  QString Address() const { return address_; }

  // Raised in the event loop when a later start asks for the window.
  TNotifyEvent OnActivate;

  // Called over the bus and the local socket.
  void Activate();

 private:
  TClaim ClaimOnBus();
  TClaim ClaimWithLock();
  // Answers later starts on the local socket at address_ (or its second path).
  void Listen();
  // Reads one connection's request as it comes, without waiting for it.
  void Serve(int Fd);

  QString name_;
  QString digest_;  // empty for the user's own files
  QString address_;
  std::unique_ptr<TUserFileLock> lock_;
  QString notice_;
  int listener_ = -1;
  // Connections accepted and not yet decided, oldest first: when there are too many,
  // the oldest is dropped, so silent clients cannot keep a real start out.
  std::deque<QObject*> open_;
};

// The run-time folder's lock and socket names are kept below this length.
QString SingleInstanceDigest(const QString& Scope);

// The local socket's paths for a base path: the usual one, and the one used when
// something that is no socket (a folder) stands at the usual one. A later start
// tries both.
QStringList SingleInstanceSocketPaths(const QString& Base);
