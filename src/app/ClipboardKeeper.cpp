/*
 * Puts text on the clipboard so that it can outlast the program that copied it. The caller's half
 * chooses a way by Qt platform: wl-copy on Wayland, a second process on X11, the plain Qt
 * clipboard elsewhere. The other half is that second process: it reads the text from standard
 * input, takes the clipboard, answers its starter and stays until the contents are no longer its
 * own.
 */
#include "app/ClipboardKeeper.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "platform/ClipboardOwner.h"
#include "platform/PlatformTheme.h"
#include "xgrab/KeeperStart.h"

namespace {

constexpr int kWlCopyMs = 5000;

bool CopyWithWlCopy(const QString& Text, QString& Error) {
  const QString wlCopy = QStandardPaths::findExecutable(QStringLiteral("wl-copy"));
  if (wlCopy.isEmpty()) {
    Error = QStringLiteral("on Wayland the clipboard needs wl-copy (Debian package wl-clipboard)");
    return false;
  }
  QProcess process;
  process.start(wlCopy, {});
  process.write(Text.toUtf8());
  // wl-copy reads its input to the end, so without this close it would keep waiting until the time
  // limit.
  process.closeWriteChannel();
  if (!process.waitForFinished(kWlCopyMs) || process.exitCode() != 0) {
    Error = QStringLiteral("wl-copy could not set the clipboard");
    return false;
  }
  return true;
}

}  // namespace

bool LeaveOnClipboard(const QString& Text, QString& Error) {
  const QString platform = QGuiApplication::platformName();
  if (platform.startsWith(QLatin1String("wayland"))) return CopyWithWlCopy(Text, Error);
  if (platform != QLatin1String("xcb")) {
    QGuiApplication::clipboard()->setText(Text, QClipboard::Clipboard);
    return true;
  }
  // On X11 the contents are served by the process that owns them, so a separate one has to stay
  // behind. The text travels as UTF-8, which RunClipboardKeeper decodes.
  std::string error;
  if (StartClipboardKeeper(QCoreApplication::applicationFilePath().toStdString(), Text.toStdString(), error))
    return true;
  Error = QString::fromStdString(error);
  return false;
}

bool IsClipboardKeeperCall(int argc, char** argv) {
  return argc == 2 && std::strcmp(argv[1], kClipboardKeeperSwitch) == 0;
}

int RunClipboardKeeper(int argc, char** argv) {
  std::string text;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(0, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  if (::chdir("/") != 0) {
    // Only keeps a mounted folder busy; the keeper works all the same.
  }
  // A count of 1 hides the keeper's switch from Qt. QGuiApplication keeps a reference to this
  // variable, so it must outlive the application object.
  int qtArgc = 1;
  TPlatformThemeChoice theme(qtArgc, argv);
  QGuiApplication app(qtArgc, argv);
  theme.Restore();
  (void)argc;
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QString::fromUtf8(text.data(), static_cast<int>(text.size())), QClipboard::Clipboard);
  const bool owned = clipboard->ownsClipboard();
  // Sent only after the clipboard was asked for, so the starter hears the real outcome.
  AnswerClipboardKeeperStart(owned);
  // Nothing more to say: standard output goes nowhere from now on.
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0) {
    ::dup2(null, 1);
    ::close(null);
  }
  if (!owned) return 1;
  // A clipboard manager takes the contents over when the application object ends.
  if (ClipboardManagerPresent()) return 0;
  // Done when another program takes the clipboard over.
  auto done = [&] {
    if (!clipboard->ownsClipboard()) app.quit();
  };
  QObject::connect(clipboard, &QClipboard::changed, &app, done);
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &app, done);
  // The timer backs up the signal: ownership lost before the connection was made, or without a
  // signal, is noticed within about a second.
  check.start(1000);
  return app.exec();
}
