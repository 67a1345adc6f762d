#!/usr/bin/env bash
# Unkind clients of the running window's socket (no session bus) cost it nothing.
# Clients that send the request and close before the answer: the window shows each
# time and lives on (the answer to a closed peer used to end it with SIGPIPE). A steady
# flood of clients that connect and say nothing, or half a request: meanwhile Keep
# Color keeps, a typed color becomes current and a second start still shows the first
# window and ends with status 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/instance.sh"
e2e_start_x
e2e_start_wm
unset DBUS_SESSION_BUS_ADDRESS
mkdir -p "$E2E_DIR/app"
printf '[Settings]\nConfirmKeep=0\n' >"$E2E_DIR/app/Tintora.ini"
REPO="$E2E_DIR/app/default.cls"
e2e_launch
SOCKET="$(e2e_instance_base).socket"
e2e_wait_for "no socket at $SOCKET" test -S "$SOCKET"

is_state() { [ "$(e2e_map_state)" = "$1" ]; }
alive() {
  [ ! -s "$E2E_DIR/app.status" ] || e2e_fail "$1: the program ended with status $(cat "$E2E_DIR/app.status")"
  [ "$(e2e_windows_of "$E2E_APP_PID")" = 1 ] || e2e_fail "$1: the window is gone"
}
minimize() {
  xdotool windowminimize "$E2E_WID"
  e2e_wait_for "$1: the window did not minimize" is_state IsUnMapped
}
# A normal second start shows the minimized window and ends with 0.
check_second_start() {  # what
  minimize "$1"
  local status
  status=$(e2e_start_again)
  [ "$status" = 0 ] || e2e_fail "$1: the second start ended with status $status: $(cat "$E2E_DIR/again.log")"
  e2e_wait_for "$1: the second start did not show the window" is_state IsViewable
  [ "$(xdotool search --onlyvisible --name '^Tintora 1\.0$' | wc -l)" = 1 ] || e2e_fail "$1: two windows"
  alive "$1"
}
# Lines of the repository file that are exactly $1 (CR removed).
count_lines() { tr -d '\r' <"$REPO" 2>/dev/null | grep -cxF "$1" || true; }
kept() { [ "$(count_lines "$1")" = "$2" ]; }
keep_color() {
  xdotool windowfocus --sync "$E2E_WID"
  xdotool key alt+k
}

# 1. Twenty clients send the request and close at once, the window minimized: it
# shows again, and the program has answered all of them.
minimize "before the early closes"
if ! $E2E_PEERS send-and-close "$SOCKET" 20; then
  sleep 1  # for the runner to note the status of a program that ended
  alive "requests closed early"
  e2e_fail "a client could not send its request"
fi
e2e_wait_for "requests closed early: the window did not show" is_state IsViewable
alive "requests closed early"
check_second_start "after requests closed early"
alive "after requests closed early"

# 2. Silent clients keep coming and stay connected, every other one after half a
# request (the program drops the oldest).
$E2E_PEERS flood "$SOCKET" >"$E2E_DIR/flood.out" 2>&1 &
FLOOD_PID=$!
E2E_EXTRA_PIDS+=("$FLOOD_PID")
e2e_wait_for "the program stopped taking connections among silent ones" grep -q ready "$E2E_DIR/flood.out"
keep_color
e2e_wait_for "Keep Color among silent clients kept nothing" kept '#000000|0' 1
HEX_X=500 HEX_Y=280
e2e_click $HEX_X $HEX_Y
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 40 "#3366cc"
xdotool key Return
e2e_expect_window_pixel 514 72 3366cc "a color typed among silent clients"
keep_color
e2e_wait_for "the second Keep Color among silent clients kept nothing" kept '#3366cc|13395507' 1
check_second_start "among silent clients"
kill -0 "$FLOOD_PID" || e2e_fail "the flood of silent clients stopped early: $(cat "$E2E_DIR/flood.out")"
alive "after the silent clients"
e2e_shot "after" >/dev/null
echo "PASS ($E2E_NAME)"
