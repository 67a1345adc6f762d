#!/usr/bin/env bash
# The current color typed, copied and pasted: a CSS text typed into the hex field
# (with an alpha that becomes the opacity), Ctrl+C read back with xclip, the copy
# menu opened with Ctrl+Shift+C and picked by its mnemonic, a color text put on the
# clipboard with xclip and applied with Ctrl+V, and a refused text that changes nothing.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_launch
xdotool windowfocus --sync "$E2E_WID" || true

SWATCH_X=514 SWATCH_Y=72
HEX_X=500 HEX_Y=280

type_hex() {  # text key
  e2e_click $HEX_X $HEX_Y
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 40 "$1"
  xdotool key "$2"
}
# Ctrl+C with the focus out of the hex field (Tab moves it on).
copy_current() {
  xdotool key Tab
  sleep 0.2
  xdotool key ctrl+c
}

type_hex "rgb(255 128 0 / 45%)" Return
copy_current
e2e_expect_clipboard "#FF8000" "typed rgb() then Ctrl+C"
echo "typed: $(e2e_clipboard)"

xdotool key ctrl+shift+c
sleep 0.4
e2e_shot "copy-menu" >/dev/null
xdotool key c
e2e_expect_clipboard "#FF800073" "Ctrl+Shift+C, C (Copy #RRGGBBAA)"
echo "menu: $(e2e_clipboard)"

printf '%s' "rgba(51, 102, 204, 1)" | xclip -selection clipboard -i
e2e_expect_clipboard "rgba(51, 102, 204, 1)" "xclip -i"
xdotool key ctrl+v
e2e_expect_window_pixel $SWATCH_X $SWATCH_Y 3366cc "Ctrl+V of rgba() at full alpha"
copy_current
e2e_expect_clipboard "#3366CC" "Ctrl+C after Ctrl+V"

type_hex "bluish" Return
sleep 0.5
e2e_shot "refused" >/dev/null
copy_current
e2e_expect_clipboard "#3366CC" "a refused text"

type_hex "#0f0" Tab
e2e_expect_window_pixel $SWATCH_X $SWATCH_Y 00ff00 "#0f0 applied on leaving the field"
echo "ok"
