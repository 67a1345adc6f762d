#!/usr/bin/env bash
# The repository's lock file and writers that ignore it. A lock left behind, empty or
# written on another machine, older than a minute, does not stop Keep Color; a lock a
# live process on this machine holds does, with a message (read as a screen reader
# reads it) naming that process and the lock file to delete, and nothing kept; once
# it is deleted Keep Color works. Then a shell loop appends 20,000 lines to the file
# without the lock, as fast as it can, while Keep Color runs 50 times from the
# keyboard: afterwards the file holds every appended line once and all 50 kept colors.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/instance.sh"
e2e_start_x
e2e_start_buses
APP="$E2E_DIR/app"
REPO="$APP/default.cls"
LOCK="$REPO.lock"
mkdir -p "$APP"
printf '[Settings]\nConfirmKeep=0\n' >"$APP/Tintora.ini"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_launch

# Lines of the repository file that are exactly $1 (CR removed).
count_lines() { tr -d '\r' <"$REPO" 2>/dev/null | grep -cxF "$1" || true; }
kept() { [ "$(count_lines '#000000|0')" = "$1" ]; }
keep_color() {
  xdotool windowfocus --sync "$E2E_WID"
  xdotool key alt+k
}
# Runs a command until it succeeds, at most 30 s; false when it never did.
wait_until() {
  local end=$((SECONDS + 30))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.2
  done
}
old_lock() {  # contents
  printf '%b' "$1" >"$LOCK"
  touch -d '2 minutes ago' "$LOCK"
}

# 1. Locks left behind.
old_lock ""
keep_color
e2e_wait_for "an empty lock a minute old stopped Keep Color" kept 1
[ ! -e "$LOCK" ] || e2e_fail "the empty lock stayed"
old_lock "4242\ntintora\nelsewhere.invalid\n"
keep_color
e2e_wait_for "another machine's lock a minute old stopped Keep Color" kept 2
[ ! -e "$LOCK" ] || e2e_fail "the other machine's lock stayed"

# 2. A lock a live process here holds (as a program that reads and writes the file
# would write it: process id, program name, host name).
sleep 600 &
HOLDER=$!
E2E_EXTRA_PIDS+=("$HOLDER")
printf '%s\nsleep\n%s\n' "$HOLDER" "$(cat /proc/sys/kernel/hostname)" >"$LOCK"
keep_color
message=$(e2e_wait_text "is held by process $HOLDER")
case $message in
  *"\"$LOCK\""*"delete the lock file"*) ;;
  *) e2e_fail "a held lock: the message does not say which lock file to delete: $message" ;;
esac
echo "a held lock: $message"
e2e_press OK
# The box closes after the press returns: a key sent before that would reach the box.
wait_until bash -c "! $E2E_A11Y find 'is held by process $HOLDER' >/dev/null 2>&1" ||
  e2e_fail "a held lock: the message stayed after OK"
kept 2 || e2e_fail "a held lock: something was kept: $(cat -A "$REPO")"
[ "$(head -n 1 "$LOCK")" = "$HOLDER" ] || e2e_fail "a held lock was taken over"
rm "$LOCK"
keep_color
e2e_wait_for "Keep Color after the held lock was deleted" kept 3

# 3. A shell loop appends 20,000 lines without the lock, as fast as it can, while Keep
# Color runs 50 times. Each Alt+K waits for the keep before it: the button takes a
# second shortcut within its 100 ms press animation as the same click.
LINES=20000
(
  for i in $(seq 1 $LINES); do printf 'Outside %d|%d\r\n' "$i" "$i" >>"$REPO"; done
  echo done >"$E2E_DIR/appender.done"
) &
APPENDER=$!
appended() { tr -d '\r' <"$REPO" | grep -c '^Outside ' || true; }
xdotool windowfocus --sync "$E2E_WID"
for n in $(seq 4 53); do
  xdotool key alt+k
  e2e_wait_for "keep $n of 53 among the appends" kept "$n"
  case $n in 4 | 13 | 53) echo "appended lines after keep $((n - 3)) of 50: $(appended)" ;; esac
done
wait "$APPENDER"
[ -s "$E2E_DIR/appender.done" ] || e2e_fail "the appending loop failed"
# The appended lines that are not in the file exactly once, with how often they are.
appended_wrong() {
  tr -d '\r' <"$REPO" | awk -F'|' -v lines=$LINES '/^Outside / { n[$2]++ }
    END { for (i = 1; i <= lines; i++) if (n[i] != 1) printf "%d (%d times) ", i, n[i] }'
}
all_there() { kept 53 && [ -z "$(appended_wrong)" ]; }
if ! wait_until all_there; then
  cp "$REPO" "$E2E_ARTIFACTS/$E2E_NAME-default.cls"
  e2e_fail "after the appends: $(count_lines '#000000|0') kept colors (53 expected); appended lines" \
    "missing or doubled: $(appended_wrong | cut -c1-300)"
fi
echo "PASS ($E2E_NAME)"
