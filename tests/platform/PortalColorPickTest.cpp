// The desktop portal's color picker, against a stand-in portal on a private bus: a
// dbus-daemon of the test's own, the portal served from a thread of its own so that it
// answers while the picker waits.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QVariantMap>
#include <memory>

#include "platform/ScreenPixels.h"

namespace {

const QString kRequestPrefix = QStringLiteral("/org/freedesktop/portal/desktop/request/");

// Serves org.freedesktop.portal.Screenshot.PickColor as the desktop portal does: it
// returns the request's path and later sends Response(code, results) on it.
class FakePortal : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

 public:
  // How the next request is answered.
  bool Answer = true;
  bool OwnPath = false;  // older portals chose the path themselves
  bool Intruder = false;  // another program sends a Response on the path first
  // 0 is sent with a color; the tests expect 1 to read as the user's cancel and 2 as unavailable.
  // A nonzero code goes out with an empty result map.
  uint Code = 0;
  double R = 0, G = 0, B = 0;
  // Filled by each request.
  QString Token;

  // Packs the three channels into one D-Bus structure, (ddd), because a value in the results map
  // has to be a single argument.
  static QVariantMap ColorResults(double R, double G, double B) {
    QDBusArgument color;
    color.beginStructure();
    color << R << G << B;
    color.endStructure();
    return {{QStringLiteral("color"), QVariant::fromValue(color)}};
  }

 public slots:
  // Runs on the portal's thread. It records the token, works out the request path, sends or
  // schedules the signals the flags ask for and returns the path as the reply. With OwnPath off
  // the Response is sent before the reply, so the caller has to be listening on the path it
  // expects before it calls.
  QDBusObjectPath PickColor(const QString&, const QVariantMap& Options) {
    Token = Options.value(QStringLiteral("handle_token")).toString();
    // The path carries the caller's unique bus name without its colon and with dots turned to
    // underscores: :1.42 with token t gives 1_42/t after the prefix.
    QString sender = message().service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = OwnPath ? kRequestPrefix + QStringLiteral("portal/7") : kRequestPrefix + sender + '/' + Token;
    // Sent from another connection, but on the same path and with a success code, so apart from
    // the color the sender is what marks it as foreign.
    if (Intruder) Send(QDBusConnection(QStringLiteral("intruder")), path, 0, ColorResults(0, 0, 1));
    if (Answer) {
      const QVariantMap results = Code == 0 ? ColorResults(R, G, B) : QVariantMap();
      // On the path the picker chose, the answer may come even before the reply; on its
      // own path, a portal can only answer once the picker knows it (the user's time).
      if (OwnPath)
        QTimer::singleShot(200, this, [=, bus = connection()] { Send(bus, path, Code, results); });
      else
        Send(connection(), path, Code, results);
    }
    return QDBusObjectPath(path);
  }

 private:
  static void Send(QDBusConnection Bus, const QString& Path, uint Code, const QVariantMap& Results) {
    QDBusMessage response =
        QDBusMessage::createSignal(Path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    response << Code << Results;
    Bus.send(response);
  }
};

// Shares one bus daemon, one portal object and its thread among the tests. The portal's service
// name is claimed and released around each test, so a test can run without it.
class PortalPick : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    daemon = std::make_unique<QProcess>();
    daemon->start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    // The daemon prints its address on standard output, so the wait has to come before readLine,
    // which would otherwise find nothing.
    ASSERT_TRUE(daemon->waitForReadyRead(10000)) << "dbus-daemon did not start";
    address = QString::fromUtf8(daemon->readLine()).trimmed();
    QDBusConnection::connectToBus(address, QStringLiteral("client"));
    QDBusConnection::connectToBus(address, QStringLiteral("intruder"));
    QDBusConnection portalBus = QDBusConnection::connectToBus(address, QStringLiteral("portal"));
    ASSERT_TRUE(portalBus.isConnected());
    thread = std::make_unique<QThread>();
    portal = std::make_unique<FakePortal>();
    // Moved before it is registered, so that calls from the bus are delivered on the new thread.
    portal->moveToThread(thread.get());
    thread->start();
    ASSERT_TRUE(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal.get(),
                                         QDBusConnection::ExportAllSlots));
  }
  static void TearDownTestSuite() {
    for (const char* name : {"client", "intruder", "portal"}) QDBusConnection::disconnectFromBus(QLatin1String(name));
    // The thread has to be finished before the portal is deleted from this one, or a slot could
    // still be running on it.
    thread->quit();
    thread->wait();
    portal.reset();
    thread.reset();
    daemon->kill();
    daemon->waitForFinished();
    daemon.reset();
  }
  // Puts the flags back because the portal object outlives a test. R, G and B are left alone, so a
  // test that expects a color sets them itself.
  void SetUp() override {
    ASSERT_TRUE(QDBusConnection(QStringLiteral("portal")).registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    portal->Answer = true;
    portal->OwnPath = false;
    portal->Intruder = false;
    portal->Code = 0;
  }
  void TearDown() override {
    QDBusConnection(QStringLiteral("portal")).unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
  }

  static std::unique_ptr<QProcess> daemon;
  static QString address;
  static std::unique_ptr<QThread> thread;
  static std::unique_ptr<FakePortal> portal;
};

std::unique_ptr<QProcess> PortalPick::daemon;
QString PortalPick::address;
std::unique_ptr<QThread> PortalPick::thread;
std::unique_ptr<FakePortal> PortalPick::portal;

}  // namespace

TEST_F(PortalPick, ThePortalsAnswerBecomesTheColorOrTheCancel) {
  struct Case {
    const char* what;
    uint code;
    bool ownPath;
    TPickOutcome outcome;
    TColor color;
  };
  const Case cases[] = {
      {"picked", 0, false, TPickOutcome::poPicked, RGB(255, 128, 0)},
      {"picked on the portal's own path", 0, true, TPickOutcome::poPicked, RGB(255, 128, 0)},
      {"cancelled by the user", 1, false, TPickOutcome::poCancelled, clNone},
      {"ended otherwise", 2, false, TPickOutcome::poUnavailable, clNone},
  };
  // 0.5 * 255 is 127.5, which rounds to the 128 expected above, and -0.25 becomes 0.
  portal->R = 1.0, portal->G = 0.5, portal->B = -0.25;  // out-of-range units are clamped
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    portal->Code = c.code;
    portal->OwnPath = c.ownPath;
    // Set anew for each case, so a cancelled or failed pick must leave clNone in place; an error
    // text is expected just for poUnavailable.
    TColor color = clNone;
    QString error;
    EXPECT_EQ(PortalPickColor(QStringLiteral("client"), 10000, color, error), c.outcome);
    EXPECT_EQ(color, c.color);
    EXPECT_EQ(error.isEmpty(), c.outcome != TPickOutcome::poUnavailable) << error.toStdString();
  }
  EXPECT_TRUE(portal->Token.startsWith(QLatin1String("tintora")));
}

TEST_F(PortalPick, AnswersFromAnyoneButThePortalAreIgnored) {
  portal->Intruder = true;
  portal->R = 0.0, portal->G = 1.0, portal->B = 0.0;
  TColor color = clNone;
  QString error;
  EXPECT_EQ(PortalPickColor(QStringLiteral("client"), 10000, color, error), TPickOutcome::poPicked);
  EXPECT_EQ(color, RGB(0, 255, 0)) << "the intruder's blue was taken";

  portal->Answer = false;  // only the intruder speaks
  // The intruder still answers with success, but the pick has to give up after its 500 ms and
  // report no color.
  EXPECT_EQ(PortalPickColor(QStringLiteral("client"), 500, color, error), TPickOutcome::poUnavailable);
  EXPECT_EQ(error, QStringLiteral("The desktop's color picker gave no color."));
}

TEST_F(PortalPick, WithoutAPortalTheUserIsTold) {
  TearDown();  // nobody owns the portal's name
  TColor color = clNone;
  QString error;
  EXPECT_EQ(PortalPickColor(QStringLiteral("client"), 500, color, error), TPickOutcome::poUnavailable);
  EXPECT_TRUE(error.startsWith(QLatin1String("The desktop's color picker cannot be reached: "))) << error.toStdString();
  EXPECT_EQ(PortalPickColor(QStringLiteral("no such bus"), 500, color, error), TPickOutcome::poUnavailable);
  EXPECT_EQ(error, QStringLiteral("The desktop's color picker cannot be reached (no session bus)."));
  EXPECT_EQ(color, clNone);
  // Claims the name again so the fixture's own TearDown, which follows, has it to release.
  SetUp();
}

#include "PortalColorPickTest.moc"
