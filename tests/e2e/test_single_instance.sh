#!/usr/bin/env bash
# One window for one set of files: a second start shows the first window (from the
# tray too) and ends with status 0, with a session bus and without one; after a
# kill -9 of the first the next start opens a window, nothing left behind blocking it.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_wm
e2e_start_tray
unset DBUS_SESSION_BUS_ADDRESS

is_state() { [ "$(e2e_map_state)" = "$1" ]; }

# Starts the program again in its folder; prints its exit status (it must end by itself).
second_start() {
  local status=0
  (cd "$E2E_DIR/app" && timeout 30 ./tintora >"$E2E_DIR/second.log" 2>&1) || status=$?
  echo "$status"
}

# The window is hidden in the tray, then a second start brings it back and ends.
check_second_start() {  # how
  xdotool windowminimize "$E2E_WID"
  e2e_wait_for "$1: the window did not go to the tray" is_state IsUnMapped
  local status
  status=$(second_start)
  [ "$status" = 0 ] || e2e_fail "$1: the second start ended with status $status: $(cat "$E2E_DIR/second.log")"
  e2e_wait_for "$1: the first window did not come back" is_state IsViewable
  [ "$(xdotool search --onlyvisible --name '^Tintora 1.0$' | wc -l)" = 1 ] || e2e_fail "$1: two windows"
  kill -0 "$E2E_APP_PID" || e2e_fail "$1: the first program ended"
}

# Kills the running program as a crash would, then starts it again: a window shows.
check_after_kill() {  # how
  kill -9 "$E2E_APP_PID"
  e2e_wait_exit >/dev/null
  e2e_launch
  kill -0 "$E2E_APP_PID" || e2e_fail "$1: no program after the kill"
}

# 1. Without a session bus: a lock and a socket in the runtime folder.
e2e_launch
ls "$XDG_RUNTIME_DIR"/tintora-*.lock >/dev/null 2>&1 || e2e_fail "no bus: no lock in the runtime folder"
check_second_start "no bus"
check_after_kill "no bus"
check_second_start "no bus, after a kill"
kill "$E2E_APP_PID"
e2e_wait_exit >/dev/null

# 2. With a session bus: the name on the bus.
read -r bus_address bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd ' ')
export DBUS_SESSION_BUS_ADDRESS=$bus_address
E2E_EXTRA_PIDS+=("$bus_pid")
e2e_launch
dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames |
  grep -q '"io.github.tintora.Tintora.p' || e2e_fail "bus: the program's name is not on the bus"
check_second_start "bus"
check_after_kill "bus"
check_second_start "bus, after a kill"

# A copy in another folder keeps other files: it is a window of its own.
mkdir -p "$E2E_DIR/other"
cp "$TINTORA_BIN" "$E2E_DIR/other/tintora"
(cd "$E2E_DIR/other" && exec ./tintora >"$E2E_DIR/other.log" 2>&1) &
E2E_EXTRA_PIDS+=($!)
two_windows() { [ "$(xdotool search --onlyvisible --name '^Tintora 1.0$' | wc -l)" = 2 ]; }
for i in $(seq 1 100); do two_windows && break; sleep 0.2; done
if ! two_windows; then
  for w in $(xdotool search --name Tintora); do xdotool getwindowname $w; xwininfo -id $w | grep -E "Map State|geometry"; done
  ps aux | grep tintora; cat "$E2E_DIR/other.log"
  e2e_fail "another folder: no second window"
fi
echo "PASS $E2E_NAME"
