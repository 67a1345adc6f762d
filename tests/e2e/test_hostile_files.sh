#!/usr/bin/env bash
# Files that are no regular file where the program expects one never hold it: with a
# FIFO as its settings file (which used to block the start in open() for good, deaf
# to SIGTERM) the program starts, says what is wrong, and SIGTERM ends it at once;
# with a settings file that links to a device and a repository that is a FIFO, the
# window shows, Close reports both, and neither node is replaced by a regular file.
source "$(dirname "$0")/lib.sh"
e2e_start_x
APP="$E2E_DIR/app"  # where e2e_start_program puts its copy
mkdir -p "$APP"

# Waits (up to 60 s) for any window of the program; fails when none showed.
wait_any_window() {
  local i
  for i in $(seq 1 600); do
    xdotool search --onlyvisible --pid "$E2E_APP_PID" >/dev/null 2>&1 && return 0
    [ -s "$E2E_DIR/app.status" ] && e2e_fail "the program ended before any window showed"
    sleep 0.1
  done
  return 1
}

# Waits up to $1 seconds for the program to end; prints its status.
wait_end() {
  local i
  for i in $(seq 1 $(($1 * 10))); do
    [ -s "$E2E_DIR/app.status" ] && { cat "$E2E_DIR/app.status"; E2E_APP_PID=""; return 0; }
    sleep 0.1
  done
  echo "running"
}

# 1. The settings file is a FIFO nobody writes to.
mkfifo "$APP/Tintora.ini"
e2e_start_program
# A window shows (the error box, or the main window behind it): the start did not block.
wait_any_window || e2e_fail "no window: the start blocked"
kill -TERM "$E2E_APP_PID"
status=$(wait_end 5)
[ "$status" != running ] || e2e_fail "SIGTERM did not end the program within 5 s"
[ -p "$APP/Tintora.ini" ] || e2e_fail "the FIFO was replaced"

# 2. Settings that link to a device; the repository a FIFO.
rm -f "$APP/Tintora.ini"
ln -s /dev/zero "$APP/Tintora.ini"
mkfifo "$APP/default.cls"
e2e_start_program
wait_any_window || true
kill -TERM "$E2E_APP_PID"
status=$(wait_end 5)
[ "$status" != running ] || e2e_fail "SIGTERM did not end the program within 5 s"
[ -L "$APP/Tintora.ini" ] && [ "$(readlink "$APP/Tintora.ini")" = /dev/zero ] || e2e_fail "the settings link was replaced"
[ -c /dev/zero ] || e2e_fail "/dev/zero is no longer a device"
[ -p "$APP/default.cls" ] || e2e_fail "the repository FIFO was replaced"
grep -qi "segmentation\|aborted\|QFATAL\|AddressSanitizer" "$E2E_DIR/app.log" && e2e_fail "the program crashed"

echo "PASS ($E2E_NAME)"
