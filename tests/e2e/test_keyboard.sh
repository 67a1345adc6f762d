#!/usr/bin/env bash
# The program from the keyboard alone: Alt+9 shows the Repository page with the focus
# in its list, Home and Enter make the first entry the current color, Alt+K keeps it, Alt+5
# shows the HSV Circle page with the focus on the wheel, two Tabs reach the H field
# (reading order: wheel, value slider, H), typing there changes the current color,
# Ctrl+C copies it, and Alt+C closes the window, which saves the page shown.
source "$(dirname "$0")/lib.sh"
e2e_start_x
mkdir -p "$E2E_DIR/app"
printf 'Sky|16711680\r\nLeaf|65280\r\n' >"$E2E_DIR/app/default.cls"
e2e_launch
xdotool windowfocus --sync "$E2E_WID"

keys() { xdotool key --delay 60 "$@"; }

# Waits (up to 20 s) until Ctrl+C puts Text on the clipboard.
expect_copied() {  # text what
  local end=$((SECONDS + 20)) got
  while :; do
    keys ctrl+c
    got=$(e2e_clipboard)
    [ "$got" = "$1" ] && return 0
    [ $SECONDS -ge $end ] && e2e_fail "$2: the clipboard holds '$got', expected '$1'"
    sleep 0.2
  done
}

keys alt+9 Home Return
expect_copied "#0000FF" "Enter in the repository list"

keys alt+k
e2e_wait_other_window "Tintora 1.0" 30 || e2e_fail "no message after Alt+K"
msg=$E2E_FOUND_WID
xdotool windowfocus --sync "$msg"
keys Return
end=$((SECONDS + 20))
until tr -d '\r' <"$E2E_DIR/app/default.cls" | grep -qx '#0000ff|16711680'; do
  [ $SECONDS -ge $end ] && e2e_fail "Alt+K kept nothing: $(cat -A "$E2E_DIR/app/default.cls")"
  sleep 0.1
done
end=$((SECONDS + 20))
while xdotool search --onlyvisible --name '^Tintora 1\.0$' | grep -qv "^$E2E_WID\$"; do
  [ $SECONDS -ge $end ] && e2e_fail "the message did not close"
  sleep 0.1
done
xdotool windowfocus --sync "$E2E_WID"

# The wheel shows the current blue (hue 240); the H field is two Tabs on.
keys alt+5 Tab Tab ctrl+a 1 2 0
expect_copied "#00FF00" "hue 120 typed in the HSV Circle page's H field"

keys alt+c
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "Alt+C ended the program with status $status"
grep -q '^Active=4' "$E2E_DIR/app/Tintora.ini" || e2e_fail "the HSV Circle page was not saved as shown: $(cat "$E2E_DIR/app/Tintora.ini")"
echo "PASS ($E2E_NAME)"
