#include "platform/SessionEnd.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The two ends of the wake-up channel: the handler writes, the event loop reads.
int wakeFds[2] = {-1, -1};

void OnEndSignal(int) {
  const int saved = errno;
  const char byte = 1;
  // Only async-signal-safe calls here; a full channel already holds a wake-up.
  [[maybe_unused]] const ssize_t n = ::write(wakeFds[0], &byte, 1);
  errno = saved;
}

}  // namespace

TSessionEndWatch::TSessionEndWatch(QObject* Parent) : QObject(Parent) {
  if (wakeFds[0] >= 0) return;  // another watch holds the signals
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeFds) != 0) {
    wakeFds[0] = wakeFds[1] = -1;
    return;
  }
  notifier_ = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
  struct sigaction action = {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : kSignals) sigaction(s, &action, nullptr);
}

TSessionEndWatch::~TSessionEndWatch() {
  if (!notifier_) return;
  for (int s : kSignals) std::signal(s, SIG_DFL);
  delete notifier_;
  ::close(wakeFds[0]);
  ::close(wakeFds[1]);
  wakeFds[0] = wakeFds[1] = -1;
}

void TSessionEndWatch::Drain() {
  char bytes[16];
  ssize_t n;
  bool arrived = false;
  while ((n = ::read(wakeFds[1], bytes, sizeof bytes)) > 0) arrived = true;
  if (arrived && OnEnd) OnEnd(this);
}
