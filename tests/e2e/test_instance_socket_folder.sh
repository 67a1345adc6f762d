#!/usr/bin/env bash
# A folder standing where the running window's socket belongs (no session bus) does
# not cost the single window: an empty one is removed and the socket made there; with
# one that holds a file, the folder and its file stay and the socket is made at the
# second name. Either way a second start shows the first window and ends with 0, and
# no second window opens.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/instance.sh"
e2e_start_x
unset DBUS_SESSION_BUS_ADDRESS
mkdir -p "$E2E_DIR/app" "$XDG_RUNTIME_DIR"
BASE=$(e2e_instance_base)

check_second_start() {  # what
  local status
  status=$(e2e_start_again)
  [ "$status" = 0 ] || e2e_fail "$1: the second start ended with status $status: $(cat "$E2E_DIR/again.log")"
  [ "$(xdotool search --onlyvisible --name '^Tintora 1\.0$' | wc -l)" = 1 ] || e2e_fail "$1: two windows"
  [ ! -s "$E2E_DIR/app.status" ] || e2e_fail "$1: the first program ended"
}
close_program() {
  kill -TERM "$E2E_APP_PID"
  e2e_wait_exit >/dev/null
}

# 1. An empty folder.
mkdir "$BASE.socket"
e2e_launch
e2e_wait_for "an empty folder: no socket in its place" test -S "$BASE.socket"
check_second_start "an empty folder"
close_program

# 2. A folder with a file in it.
mkdir "$BASE.socket"
echo "not yours" >"$BASE.socket/keep"
e2e_launch
e2e_wait_for "a folder with a file: no socket at the second name" test -S "$BASE.2.socket"
check_second_start "a folder with a file"
[ "$(cat "$BASE.socket/keep")" = "not yours" ] || e2e_fail "the folder's file was touched"
grep -q "socket is at" "$E2E_DIR/app.log" || e2e_fail "the program did not say where its socket went"
close_program
[ ! -e "$BASE.2.socket" ] || e2e_fail "the socket at the second name stayed after the program ended"
echo "PASS ($E2E_NAME)"
