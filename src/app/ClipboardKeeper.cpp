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
#include <poll.h>
#include <spawn.h>
#include <string>
#include <unistd.h>

#include "platform/ClipboardOwner.h"

extern char** environ;

namespace {

// The keeper says it owns the clipboard with this line on its standard output.
constexpr char kOwned[] = "owned\n";
constexpr int kKeeperStartMs = 5000;

void CloseFd(int& Fd) {
  if (Fd >= 0) ::close(Fd);
  Fd = -1;
}

bool WriteAll(int Fd, const char* Data, std::size_t Size) {
  while (Size > 0) {
    const ssize_t n = ::write(Fd, Data, Size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    Data += n;
    Size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Starts the keeper with Text on its standard input and waits until it owns the
// clipboard (or gives up).
bool StartKeeper(const QString& Text, QString& Error) {
  int in[2] = {-1, -1}, out[2] = {-1, -1};
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
    Error = QStringLiteral("no pipe to the clipboard keeper: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    CloseFd(in[0]), CloseFd(in[1]), CloseFd(out[0]), CloseFd(out[1]);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // Its own session: a terminal closing or a shell's job control leaves it alone.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
  char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>(kClipboardKeeperSwitch), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.constData(), &actions, &attr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  CloseFd(in[0]);
  CloseFd(out[1]);
  if (spawned != 0) {
    Error = QStringLiteral("the clipboard keeper did not start: %1").arg(QString::fromLocal8Bit(std::strerror(spawned)));
    CloseFd(in[1]), CloseFd(out[0]);
    return false;
  }
  const QByteArray text = Text.toUtf8();
  WriteAll(in[1], text.constData(), static_cast<std::size_t>(text.size()));
  CloseFd(in[1]);
  std::string answer;
  pollfd p{out[0], POLLIN, 0};
  while (answer.find('\n') == std::string::npos && ::poll(&p, 1, kKeeperStartMs) > 0) {
    char buf[64];
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    answer.append(buf, static_cast<std::size_t>(n));
  }
  CloseFd(out[0]);
  if (answer == kOwned) return true;  // it lives on; init reaps it when it ends
  Error = QStringLiteral("the clipboard keeper could not take the clipboard");
  return false;
}

bool CopyWithWlCopy(const QString& Text, QString& Error) {
  const QString wlCopy = QStandardPaths::findExecutable(QStringLiteral("wl-copy"));
  if (wlCopy.isEmpty()) {
    Error = QStringLiteral("on Wayland the clipboard needs wl-copy (Debian package wl-clipboard)");
    return false;
  }
  QProcess process;
  process.start(wlCopy, {});
  process.write(Text.toUtf8());
  process.closeWriteChannel();
  if (!process.waitForFinished(kKeeperStartMs) || process.exitCode() != 0) {
    Error = QStringLiteral("wl-copy could not set the clipboard");
    return false;
  }
  return true;
}

}  // namespace

bool LeaveOnClipboard(const QString& Text, QString& Error) {
  const QString platform = QGuiApplication::platformName();
  if (platform.startsWith(QLatin1String("wayland"))) return CopyWithWlCopy(Text, Error);
  if (platform == QLatin1String("xcb") && !ClipboardManagerPresent()) return StartKeeper(Text, Error);
  // A clipboard manager takes the contents over when the application object ends.
  QGuiApplication::clipboard()->setText(Text, QClipboard::Clipboard);
  return true;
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
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  (void)argc;
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QString::fromUtf8(text.data(), static_cast<int>(text.size())), QClipboard::Clipboard);
  const bool owned = clipboard->ownsClipboard();
  WriteAll(1, owned ? kOwned : "refused\n", owned ? sizeof kOwned - 1 : 8);
  // Nothing more to say: standard output goes nowhere from now on.
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0) {
    ::dup2(null, 1);
    ::close(null);
  }
  if (!owned) return 1;
  // Done when another program takes the clipboard over.
  auto done = [&] {
    if (!clipboard->ownsClipboard()) app.quit();
  };
  QObject::connect(clipboard, &QClipboard::changed, &app, done);
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &app, done);
  check.start(1000);
  return app.exec();
}
