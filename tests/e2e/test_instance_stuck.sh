#!/usr/bin/env bash
# A start never hangs on a running program that cannot answer, and never opens a
# second window on the same files without a word.
# Without a session bus (the lock and socket in the runtime folder): a listener left
# at the socket path by another program, the lock free, is taken over. With the first
# window stopped (SIGSTOP), a start gives up within its few seconds and opens its
# window with a message box (the lock it names holds the stopped process); after
# SIGCONT the request the first one missed does not end it, and a start shows it and
# ends with 0. The same when another program sits at the socket and listens without
# accepting, its queue full, while the first window holds the lock.
# With a session bus, the stopped first window: the start beside it says which
# process holds the program's name (read as a screen reader reads it).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/instance.sh"
# A stopped program would outlive the test: it is let go on before the cleanup.
trap 'kill -CONT "$E2E_APP_PID" 2>/dev/null; e2e_cleanup' EXIT
e2e_start_x
unset DBUS_SESSION_BUS_ADDRESS
mkdir -p "$E2E_DIR/app"
BASE=$(e2e_instance_base)

alive() {
  [ ! -s "$E2E_DIR/app.status" ] || e2e_fail "$1: the first program ended with status $(cat "$E2E_DIR/app.status")"
  [ "$(e2e_windows_of "$E2E_APP_PID")" = 1 ] || e2e_fail "$1: the first window is gone"
}
windows_at_least() { [ "$(e2e_windows_of "$1")" -ge "$2" ]; }
start_answered() {  # what
  local status
  status=$(e2e_start_again)
  [ "$status" = 0 ] || e2e_fail "$1: a start was not answered (status $status): $(cat "$E2E_DIR/again.log")"
}
# Starts the program beside the first one, which cannot answer: its window comes, and
# a message box with it. Says how long the window took, for the log.
start_beside_unanswered() {  # what
  local t0
  t0=$(e2e_ms)
  e2e_start_beside
  e2e_wait_for "$1: the start beside hung" windows_at_least "$E2E_BESIDE_PID" 1
  echo "$1: the window beside came after $(($(e2e_ms) - t0)) ms"
  e2e_wait_for "$1: the start beside said nothing" windows_at_least "$E2E_BESIDE_PID" 2
}
end_beside() {  # what
  kill -TERM "$E2E_BESIDE_PID"
  e2e_wait_for "$1: the program beside did not end on SIGTERM" eval "! kill -0 $E2E_BESIDE_PID 2>/dev/null"
}
deaf_listener() {
  $E2E_PEERS deaf "$BASE.socket" >"$E2E_DIR/deaf.out" 2>&1 &
  DEAF_PID=$!
  E2E_EXTRA_PIDS+=("$DEAF_PID")
  e2e_wait_for "the deaf listener did not start" grep -q ready "$E2E_DIR/deaf.out"
}

# 1. A listener nobody answers sits at the socket path, the lock is free: the start
# takes both over, and answers later starts.
mkdir -p "$XDG_RUNTIME_DIR"
deaf_listener
e2e_launch
start_answered "after a listener left at the socket"
kill "$DEAF_PID"
alive "after a listener left at the socket"
# The lock the message names holds the first program's process id.
[ "$(head -n 1 "$BASE.lock")" = "$E2E_APP_PID" ] || e2e_fail "the lock holds: $(cat -A "$BASE.lock")"

# 2. The first window stopped.
kill -STOP "$E2E_APP_PID"
start_beside_unanswered "stopped"
kill -CONT "$E2E_APP_PID"
start_answered "after SIGCONT"
alive "after SIGCONT"
end_beside "stopped"

# 3. Another program listens at the socket without accepting, its queue full, while
# the first window runs and holds the lock.
deaf_listener
start_beside_unanswered "a listener that never accepts"
alive "after a listener that never accepts"
end_beside "a listener that never accepts"
kill "$DEAF_PID"
kill "$E2E_APP_PID"
e2e_wait_exit >/dev/null

# 4. With a session bus: the stopped window's process is named.
e2e_start_buses
e2e_launch
kill -STOP "$E2E_APP_PID"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_beside_unanswered "stopped, with a session bus"
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
message=$(e2e_wait_text "did not answer")
case $message in
  *"process $E2E_APP_PID "*) ;;
  *) e2e_fail "with a session bus: the message does not name process $E2E_APP_PID: $message" ;;
esac
echo "with a session bus: $message"
e2e_press OK
kill -CONT "$E2E_APP_PID"
start_answered "after SIGCONT, with a session bus"
alive "after SIGCONT, with a session bus"
end_beside "stopped, with a session bus"
echo "PASS ($E2E_NAME)"
