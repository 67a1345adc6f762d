#!/usr/bin/env bash
# Under a window manager (twm), the window's shortcuts act right after typing in the
# hex field, without Enter: Ctrl+Shift+C opens the swatch's menu on the typed color,
# whose "Copy #RRGGBB" copies it, and Ctrl+C in the field copies the next typed one.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_wm
e2e_launch
sleep 0.5

HEX_X=474 HEX_Y=279   # the hex readout under the swatch, window coordinates
type_hex() {
  e2e_click $HEX_X $HEX_Y
  sleep 0.4
  xdotool key ctrl+a
  xdotool type --delay 60 "$1"
  sleep 0.3
}
wait_clipboard() {  # text what
  local end=$((SECONDS + 20))
  until [ "$(e2e_clipboard)" = "$1" ]; do
    [ $SECONDS -ge $end ] && e2e_fail "$2: the clipboard holds '$(e2e_clipboard)', expected '$1'"
    sleep 0.1
  done
}

type_hex "#123456"
xdotool key ctrl+shift+c
sleep 0.6
xdotool key --repeat 3 --delay 30 Down   # Lighten, Darken, Copy #RRGGBB
xdotool key Return
wait_clipboard "#123456" "Ctrl+Shift+C right after typing"

type_hex "rgb(1 2 3)"
xdotool key ctrl+c
wait_clipboard "#010203" "Ctrl+C right after typing"
e2e_shot "typed" >/dev/null
echo "PASS ($E2E_NAME)"
