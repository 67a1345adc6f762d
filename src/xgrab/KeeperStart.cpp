/*
 * Runs a program as a detached child over two pipes: the text goes down one to its standard input,
 * and one answer line comes back on the other. The parent waits for that line, and the child sends
 * it through the second public function, so both sides use the same two strings.
 */
#include "xgrab/KeeperStart.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace {

constexpr int kKeeperStartMs = 5000;
// The keeper's answers, one line on its standard output.
constexpr char kOwned[] = "owned\n";
constexpr char kRefused[] = "refused\n";

void CloseFd(int& Fd) {
  if (Fd >= 0) ::close(Fd);
  Fd = -1;
}

bool WriteAll(int Fd, const char* Data, std::size_t Size) {
  while (Size > 0) {
    // A pipe may take just part of the data, so the loop goes on from where the last write
    // stopped.
    const ssize_t n = ::write(Fd, Data, Size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    Data += n;
    Size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool StartClipboardKeeper(const std::string& Program, const std::string& Text, std::string& Error) {
  int in[2] = {-1, -1}, out[2] = {-1, -1};
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
    // The message is made before the closing, which may change errno; ends that were not opened
    // are still -1 and are skipped.
    Error = std::string("no pipe to the clipboard keeper: ") + std::strerror(errno);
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
  char* argv[] = {const_cast<char*>(Program.c_str()), const_cast<char*>(kClipboardKeeperSwitch), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, Program.c_str(), &actions, &attr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // The child has its own copies. Keeping out[1] open here would hide the child's exit, as read
  // reports the end when no writer is left.
  CloseFd(in[0]);
  CloseFd(out[1]);
  if (spawned != 0) {
    Error = std::string("the clipboard keeper did not start: ") + std::strerror(spawned);
    CloseFd(in[1]), CloseFd(out[0]);
    return false;
  }
  WriteAll(in[1], Text.data(), Text.size());
  // Closing the write end marks the end of the text for the keeper.
  CloseFd(in[1]);
  std::string answer;
  pollfd p{out[0], POLLIN, 0};
  // The line may come in pieces, and each wait gets the full 5000 ms anew. A timeout, an error or
  // the end of the pipe before the newline leaves an answer that fails the comparison below.
  while (answer.find('\n') == std::string::npos && ::poll(&p, 1, kKeeperStartMs) > 0) {
    char buf[64];
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    answer.append(buf, static_cast<std::size_t>(n));
  }
  CloseFd(out[0]);
  if (answer == kOwned) return true;  // it lives on; init reaps it when it ends
  Error = "the clipboard keeper could not take the clipboard";
  return false;
}

void AnswerClipboardKeeperStart(bool Owned) {
  const char* answer = Owned ? kOwned : kRefused;
  WriteAll(1, answer, std::strlen(answer));
}
