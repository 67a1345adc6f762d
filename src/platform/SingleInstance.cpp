#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMetaObject>
#include <QStandardPaths>
#include <QVariantMap>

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
  if (server_) server_->close();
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
    QLocalServer::removeServer(address_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
      while (QLocalSocket* s = server_->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, s, [this, s] {
          if (!s->canReadLine()) return;
          if (s->readLine() == kActivateRequest) {
            s->write(kActivateAnswer);
            s->flush();
            Activate();
          }
          s->disconnectFromServer();
        });
      }
    });
    server_->listen(address_);
    return icFirst;
  }
  lock_.reset();
  QLocalSocket socket;
  socket.connectToServer(address_);
  if (!socket.waitForConnected(kAnswerWaitMs)) return icUnanswered;
  socket.write(kActivateRequest);
  if (!socket.waitForBytesWritten(kAnswerWaitMs)) return icUnanswered;
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(kAnswerWaitMs)) return icUnanswered;
  return socket.readLine() == kActivateAnswer ? icActivated : icUnanswered;
}

#include "SingleInstance.moc"
