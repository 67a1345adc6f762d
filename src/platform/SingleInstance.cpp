#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QVariantMap>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kAnswerWaitMs = 3000;
const char kObjectPath[] = "/io/github/tintora/Tintora";
const char kActivateRequest[] = "activate\n";
const char kActivateAnswer[] = "ok\n";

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

// A local socket at Path, or -1. sockaddr_un holds a path of about a hundred bytes.
int LocalSocket(const QString& Path, sockaddr_un& Address) {
  const QByteArray path = QFile::encodeName(Path);
  std::memset(&Address, 0, sizeof Address);
  Address.sun_family = AF_UNIX;
  if (path.size() >= static_cast<qsizetype>(sizeof Address.sun_path)) return -1;
  std::memcpy(Address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

// Waits up to kAnswerWaitMs for Fd to be readable (In) or writable.
bool WaitFor(int Fd, bool In) {
  pollfd p{Fd, static_cast<short>(In ? POLLIN : POLLOUT), 0};
  return ::poll(&p, 1, kAnswerWaitMs) == 1;
}

// Asks the program listening at Path to show its window; true when it answered so.
bool AskToActivate(const QString& Path) {
  sockaddr_un address;
  const int fd = LocalSocket(Path, address);
  if (fd < 0) return false;
  const std::size_t request = std::strlen(kActivateRequest);
  char answer[8] = {};
  const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                  WaitFor(fd, false) && ::write(fd, kActivateRequest, request) == static_cast<ssize_t>(request) &&
                  WaitFor(fd, true) && ::read(fd, answer, sizeof answer - 1) > 0 &&
                  std::strcmp(answer, kActivateAnswer) == 0;
  ::close(fd);
  return ok;
}

QString RuntimeDir() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return dir;
}

}  // namespace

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
  return answer.type() == QDBusMessage::ReplyMessage ? icActivated : icUnanswered;
}

TSingleInstance::TClaim TSingleInstance::ClaimWithLock() {
  const QString base = RuntimeDir() + QStringLiteral("/tintora") +
                       (digest_.isEmpty() ? QString() : QStringLiteral("-") + digest_);
  address_ = base + QStringLiteral(".socket");
  lock_ = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
  // A lock left by a process that is gone is taken over at once.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) {
    Listen();
    return icFirst;
  }
  lock_.reset();
  return AskToActivate(address_) ? icActivated : icUnanswered;
}

void TSingleInstance::Listen() {
  sockaddr_un address;
  listener_ = LocalSocket(address_, address);
  if (listener_ < 0) return;
  // The lock is ours, so a socket left at the path is a dead program's.
  ::unlink(address.sun_path);
  if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 4) != 0) {
    ::close(listener_);
    listener_ = -1;
    return;
  }
  auto* notifier = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [this] {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    // A start that asks sends one short line at once; anything else is not waited for long.
    char request[16] = {};
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 500) == 1 && ::read(fd, request, sizeof request - 1) > 0 &&
        std::strcmp(request, kActivateRequest) == 0) {
      const std::size_t n = std::strlen(kActivateAnswer);
      if (::write(fd, kActivateAnswer, n) == static_cast<ssize_t>(n)) Activate();
    }
    ::close(fd);
  });
}

#include "SingleInstance.moc"
