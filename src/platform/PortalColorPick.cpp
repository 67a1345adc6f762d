// The desktop's own color picker, through the desktop portal on the session bus
// (org.freedesktop.portal.Screenshot, PickColor). Used where the program cannot read
// the screen itself.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QEventLoop>
#include <QTimer>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

#include "platform/ScreenPixels.h"

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

// Maps a channel of 0..1 to 0..255, rounding halves up and clamping what lies outside: 0.5 gives
// 127.5 and so 128, 1.2 gives 255.
int Byte(double Unit) { return static_cast<int>(std::lround(std::clamp(Unit, 0.0, 1.0) * 255.0)); }

}  // namespace

// Receives the one Response signal of a portal request.
class TPortalResponse : public QObject {
  Q_OBJECT
 public:
  QEventLoop Loop;
  bool Answered = false;
  // Starts as neither 0 nor 1, the two codes PortalPickColor acts on.
  uint Code = 2;
  QVariantMap Results;

 public slots:
  void Response(uint ResponseCode, const QVariantMap& ResponseResults) {
    Answered = true;
    Code = ResponseCode;
    Results = ResponseResults;
    // Quitting a loop that is not running does nothing, which is why the caller tests Answered
    // before it enters the loop.
    Loop.quit();
  }
};

TPickOutcome TScreenPixels::PickColor(TColor& Color, QString& Error) {
  // The user takes their time; a portal that died never answers.
  return PortalPickColor(QString(), 10 * 60 * 1000, Color, Error);
}

TPickOutcome PortalPickColor(const QString& BusName, int WaitMs, TColor& Color, QString& Error) {
  // A given name must belong to a connection already opened under it; this constructor only looks
  // it up.
  QDBusConnection bus = BusName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(BusName);
  if (!bus.isConnected()) {
    Error = QStringLiteral("The desktop's color picker cannot be reached (no session bus).");
    return TPickOutcome::poUnavailable;
  }
  // The request object's path is known before the call, so the answer cannot slip by
  // before we listen for it.
  static int counter = 0;
  // The counter gives each call its own token, so two requests of one process never share a path.
  const QString token = QStringLiteral("tintora%1").arg(++counter);
  // The portal builds the path from the caller's unique bus name without its colon and with dots
  // as underscores: ":1.42" becomes "1_42", and the first request ends in "1_42/tintora1".
  QString sender = bus.baseService().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  QString requestPath = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
  TPortalResponse response;
  bus.connect(kService, requestPath, kRequest, QStringLiteral("Response"), &response,
              SLOT(Response(uint, QVariantMap)));

  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.portal.Screenshot"),
                                     QStringLiteral("PickColor"));
  call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
  // Waits at most 10 seconds for the reply that carries the request's path. The user's choice
  // comes later, as the Response signal.
  const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
  if (reply.type() != QDBusMessage::ReplyMessage) {
    bus.disconnect(kService, requestPath, kRequest, QStringLiteral("Response"), &response,
                   SLOT(Response(uint, QVariantMap)));
    Error = QStringLiteral("The desktop's color picker cannot be reached: %1").arg(reply.errorMessage());
    return TPickOutcome::poUnavailable;
  }
  // Older portals choose the request path themselves.
  const QString returned = reply.arguments().value(0).value<QDBusObjectPath>().path();
  // An empty path, as from a reply without a usable first argument, keeps the subscription made
  // above.
  if (!returned.isEmpty() && returned != requestPath) {
    bus.disconnect(kService, requestPath, kRequest, QStringLiteral("Response"), &response,
                   SLOT(Response(uint, QVariantMap)));
    requestPath = returned;
    bus.connect(kService, requestPath, kRequest, QStringLiteral("Response"), &response,
                SLOT(Response(uint, QVariantMap)));
  }
  if (!response.Answered) {
    // The timer ends the wait without setting Answered, so a timeout falls through to the error at
    // the end. Having the loop as its receiver, it cannot fire into a response that is already
    // gone.
    QTimer::singleShot(WaitMs, &response.Loop, &QEventLoop::quit);
    response.Loop.exec();
  }
  bus.disconnect(kService, requestPath, kRequest, QStringLiteral("Response"), &response,
                 SLOT(Response(uint, QVariantMap)));
  // The user's cancelling is no failure: Error and Color stay as they were.
  if (response.Answered && response.Code == 1) return TPickOutcome::poCancelled;
  if (response.Answered && response.Code == 0) {
    const QVariant value = response.Results.value(QStringLiteral("color"));
    // The color is a D-Bus structure of three doubles, which arrives still packed as a
    // QDBusArgument and has to be opened and read in red, green, blue order.
    if (value.canConvert<QDBusArgument>()) {
      const QDBusArgument arg = value.value<QDBusArgument>();
      double r = 0, g = 0, b = 0;
      arg.beginStructure();
      arg >> r >> g >> b;
      arg.endStructure();
      Color = RGB(Byte(r), Byte(g), Byte(b));
      return TPickOutcome::poPicked;
    }
  }
  // Reached on a timeout, on any code other than 0 and 1, and on a success whose results hold no
  // readable color.
  Error = QStringLiteral("The desktop's color picker gave no color.");
  return TPickOutcome::poUnavailable;
}

#include "PortalColorPick.moc"
