#include "platform/SingleInstance.h"

#include "core/InstanceRequest.h"
#include "platform/UserFileLock.h"

#include <QCryptographicHash>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QVariantMap>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using TClock = std::chrono::steady_clock;

constexpr int kAnswerWaitMs = 3000;
// A start sends its request at once; a connection silent this long is dropped.
constexpr int kRequestWaitMs = 2000;
// Connections read at the same time; a new one beyond them drops the oldest.
constexpr int kMaxConnections = 16;
const char kObjectPath[] = "/io/github/tintora/Tintora";

// The desktop's standard interface of an application on the bus.
class TApplicationAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

 public:
  explicit TApplicationAdaptor(TSingleInstance* Owner) : QDBusAbstractAdaptor(Owner), owner_(Owner) {}

 public slots:
  void Activate(const QVariantMap&) { owner_->Activate(); }
  void Open(const QStringList&, const QVariantMap&) { owner_->Activate(); }
  void ActivateAction(const QString&, const QVariantList&, const QVariantMap&) { owner_->Activate(); }

 private:
  TSingleInstance* owner_;
};

// A local socket that never blocks for Path, or -1. sockaddr_un holds a path of about
// a hundred bytes.
int LocalSocket(const QString& Path, sockaddr_un& Address) {
  const QByteArray path = QFile::encodeName(Path);
  std::memset(&Address, 0, sizeof Address);
  Address.sun_family = AF_UNIX;
  if (path.size() >= static_cast<qsizetype>(sizeof Address.sun_path)) return -1;
  std::memcpy(Address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

int MsLeft(TClock::time_point Deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - TClock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Waits until Deadline at most for Fd to be readable (In) or writable.
bool WaitFor(int Fd, bool In, TClock::time_point Deadline) {
  for (;;) {
    pollfd p{Fd, static_cast<short>(In ? POLLIN : POLLOUT), 0};
    const int n = ::poll(&p, 1, MsLeft(Deadline));
    if (n >= 0) return n == 1;
    if (errno != EINTR) return false;
  }
}

enum class TAsk {
  Answered,  // the running program said it shows its window
  Silent,    // something listens (or its queue is full) but gave no answer in time
  NoOne      // nothing listens at the path
};

// One try to ask the program listening at Path to show its window, within Deadline.
// connect() never blocks: a listener whose queue is full (it is stopped, or never
// accepts) makes it fail at once, and that counts as silence.
TAsk AskToActivate(const QString& Path, TClock::time_point Deadline) {
  sockaddr_un address;
  const int fd = LocalSocket(Path, address);
  if (fd < 0) return TAsk::NoOne;
  TAsk result = TAsk::Silent;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    const int err = errno;
    if (err != EINPROGRESS && err != EAGAIN && err != EINTR) {
      ::close(fd);
      return TAsk::NoOne;
    }
    int soError = 0;
    socklen_t len = sizeof soError;
    if (err == EAGAIN || !WaitFor(fd, false, Deadline) ||
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) != 0 || soError != 0) {
      ::close(fd);
      return TAsk::Silent;
    }
  }
  const std::size_t request = std::strlen(kInstanceActivateRequest);
  char answer[8] = {};
  // MSG_NOSIGNAL: a listener that closes at once must not end this process.
  if (::send(fd, kInstanceActivateRequest, request, MSG_NOSIGNAL) == static_cast<ssize_t>(request) &&
      WaitFor(fd, true, Deadline) && ::read(fd, answer, sizeof answer - 1) > 0 &&
      std::strcmp(answer, kInstanceActivateAnswer) == 0)
    result = TAsk::Answered;
  ::close(fd);
  return result;
}

QString RuntimeDir() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return dir;
}

QString Native(const QString& Path) { return QDir::toNativeSeparators(Path); }

// Makes Path free for a new socket: a socket left there by a dead program (the lock
// is ours) or an empty folder is removed; anything else stays, and the reason is
// returned.
QString FreeSocketPath(const QString& Path) {
  const QByteArray path = QFile::encodeName(Path);
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0) return QString();
  if (S_ISSOCK(st.st_mode)) {
    ::unlink(path.constData());
    return QString();
  }
  if (S_ISDIR(st.st_mode)) {
    if (::rmdir(path.constData()) == 0) return QString();
    return QStringLiteral("\"%1\" is a folder that is not empty").arg(Native(Path));
  }
  return QStringLiteral("\"%1\" is a file, not a socket").arg(Native(Path));
}

// What a start that goes on beside an instance that did not answer tells the user;
// Holder names the process that has the files.
QString UnansweredNotice(const QString& Holder, bool Heard) {
  return QStringLiteral("Tintora is already running but %2 within %3 seconds (%1). "
                        "This window opens beside it on the same files; it writes the settings and "
                        "the repository only under their lock files, and not while the other program "
                        "holds them.")
      .arg(Holder, Heard ? QStringLiteral("did not answer") : QStringLiteral("cannot be reached"))
      .arg(kAnswerWaitMs / 1000);
}

}  // namespace

QStringList SingleInstanceSocketPaths(const QString& Base) {
  return {Base + QStringLiteral(".socket"), Base + QStringLiteral(".2.socket")};
}

QString SingleInstanceDigest(const QString& Scope) {
  if (Scope.isEmpty()) return QString();
  const QByteArray path = QDir::cleanPath(QDir(Scope).absolutePath()).toUtf8();
  return QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16));
}

TSingleInstance::TSingleInstance(const QString& Name, const QString& Scope, QObject* Parent)
    : QObject(Parent), name_(Name), digest_(SingleInstanceDigest(Scope)) {}

TSingleInstance::~TSingleInstance() {
  if (listener_ < 0) return;
  ::close(listener_);
  ::unlink(QFile::encodeName(address_).constData());
}

void TSingleInstance::Activate() {
  // Queued: the bus call or socket read returns before the window comes up.
  QMetaObject::invokeMethod(
      this, [this] { if (OnActivate) OnActivate(this); }, Qt::QueuedConnection);
}

TSingleInstance::TClaim TSingleInstance::Claim() {
  if (QDBusConnection::sessionBus().isConnected()) return ClaimOnBus();
  return ClaimWithLock();
}

TSingleInstance::TClaim TSingleInstance::ClaimOnBus() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  address_ = digest_.isEmpty() ? name_ : name_ + QStringLiteral(".p") + digest_;
  // The object is in place before the name is taken, so a start that finds the name
  // always finds someone to answer.
  new TApplicationAdaptor(this);
  bus.registerObject(QLatin1String(kObjectPath), this);
  const auto reply = bus.interface()->registerService(address_, QDBusConnectionInterface::DontQueueService,
                                                      QDBusConnectionInterface::DontAllowReplacement);
  if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) return icFirst;
  bus.unregisterObject(QLatin1String(kObjectPath));

  QDBusMessage call = QDBusMessage::createMethodCall(address_, QLatin1String(kObjectPath),
                                                     QStringLiteral("org.freedesktop.Application"),
                                                     QStringLiteral("Activate"));
  call << QVariantMap();
  const QDBusMessage answer = bus.call(call, QDBus::Block, kAnswerWaitMs);
  if (answer.type() == QDBusMessage::ReplyMessage) return icActivated;
  // A window beside a stopped or busy one writes the same files: the user must hear of
  // it, and which process to look at. The bus names the owner even when it is stopped.
  const QDBusReply<uint> pid = bus.interface()->servicePid(address_);
  const QString holder =
      pid.isValid() ? QStringLiteral("process %1 holds \"%2\" on the session bus").arg(pid.value()).arg(address_)
                    : QStringLiteral("\"%1\" is held on the session bus").arg(address_);
  notice_ = UnansweredNotice(holder + QStringLiteral("; if that program is stuck, end it"), true);
  return icUnanswered;
}

TSingleInstance::TClaim TSingleInstance::ClaimWithLock() {
  const QString base = RuntimeDir() + QStringLiteral("/tintora") +
                       (digest_.isEmpty() ? QString() : QStringLiteral("-") + digest_);
  const QStringList paths = SingleInstanceSocketPaths(base);
  address_ = paths.front();
  // A lock left by a process that is gone is taken over at once, an empty one or one
  // of another machine after a minute.
  lock_ = std::make_unique<TUserFileLock>(base + QStringLiteral(".lock"));
  // The holder may have taken the lock and not yet opened its socket, or may end while
  // this start waits: both are tried again until the deadline.
  const auto deadline = TClock::now() + std::chrono::milliseconds(kAnswerWaitMs);
  bool heard = false;
  for (;;) {
    if (lock_->Lock(0)) {
      Listen();
      return icFirst;
    }
    for (const QString& path : paths) {
      const TAsk ask = AskToActivate(path, deadline);
      if (ask == TAsk::Answered) {
        lock_.reset();
        return icActivated;
      }
      heard = heard || ask == TAsk::Silent;
    }
    if (MsLeft(deadline) == 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(50, MsLeft(deadline))));
  }
  const QString held = lock_->HeldText();
  lock_.reset();
  notice_ = UnansweredNotice(held, heard);
  return icUnanswered;
}

void TSingleInstance::Listen() {
  QStringList refused;
  const QString base = address_.chopped(int(std::strlen(".socket")));
  for (const QString& path : SingleInstanceSocketPaths(base)) {
    const QString why = FreeSocketPath(path);
    if (!why.isEmpty()) {
      refused << why;
      continue;
    }
    sockaddr_un address;
    const int fd = LocalSocket(path, address);
    if (fd < 0) {
      refused << QStringLiteral("\"%1\" is too long for a socket").arg(Native(path));
      continue;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0) {
      refused << QStringLiteral("\"%1\": %2").arg(Native(path), QString::fromLocal8Bit(std::strerror(errno)));
      ::close(fd);
      continue;
    }
    listener_ = fd;
    address_ = path;
    break;
  }
  if (listener_ < 0) {
    notice_ = QStringLiteral("Tintora could not open its socket (%1), so a later start cannot find this "
                             "window and opens one of its own. Remove what stands there to mend it.")
                  .arg(refused.join(QStringLiteral("; ")));
    qWarning("%s", qPrintable(notice_));
    return;
  }
  if (!refused.isEmpty())
    qWarning("Tintora's socket is at \"%s\" because %s.", qPrintable(Native(address_)),
             qPrintable(refused.join(QStringLiteral("; "))));
  auto* notifier = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [this] {
    // Everything waiting is taken, so the notifier does not fire again for it.
    for (;;) {
      const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (fd < 0) return;
      if (static_cast<int>(open_.size()) >= kMaxConnections) {
        delete open_.front();  // closes it; its notifier and timer go with it
        open_.pop_front();
      }
      Serve(fd);
    }
  });
}

void TSingleInstance::Serve(int Fd) {
  // The connection's own state: its reader, its notifier and its deadline, freed
  // together when the request is decided or the time is up.
  struct TConnection : QObject {
    TInstanceRequestReader Reader;
    int Fd = -1;
    ~TConnection() override { ::close(Fd); }
  };
  auto* c = new TConnection;
  c->Fd = Fd;
  c->setParent(this);
  open_.push_back(c);
  auto finish = [this, c] {
    open_.erase(std::find(open_.begin(), open_.end(), c));
    c->deleteLater();
  };
  auto* notifier = new QSocketNotifier(Fd, QSocketNotifier::Read, c);
  auto* timer = new QTimer(c);
  timer->setSingleShot(true);
  connect(timer, &QTimer::timeout, c, [notifier, finish] {
    notifier->setEnabled(false);
    finish();
  });
  connect(notifier, &QSocketNotifier::activated, c, [this, c, notifier, timer, finish] {
    char bytes[64];
    ssize_t n;
    do {
      n = ::read(c->Fd, bytes, sizeof bytes);
      if (n > 0) c->Reader.Feed(bytes, static_cast<std::size_t>(n));
      else if (n == 0) c->Reader.End();
    } while (n > 0 && c->Reader.State() == TInstanceRequestReader::rsWaiting);
    if (n < 0 && c->Reader.State() == TInstanceRequestReader::rsWaiting) {
      if (errno == EAGAIN || errno == EINTR) return;  // the rest is still to come
      c->Reader.End();
    }
    notifier->setEnabled(false);
    timer->stop();
    if (c->Reader.State() == TInstanceRequestReader::rsActivate) {
      // MSG_NOSIGNAL: a start that gave up and closed must not end this program.
      const std::size_t length = std::strlen(kInstanceActivateAnswer);
      ::send(c->Fd, kInstanceActivateAnswer, length, MSG_NOSIGNAL | MSG_DONTWAIT);
      Activate();
    }
    finish();
  });
  timer->start(kRequestWaitMs);
}

#include "SingleInstance.moc"
