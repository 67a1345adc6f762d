#!/usr/bin/env bash
# The history of taken colors across runs: two colors picked with `tintora --pick` and
# one typed into the window are in the history beside the portable copy; after a
# restart the strip in the bottom panel shows them newest first, its swatch's menu
# copies one; a pick while the window is open shows in its strip at once and a color
# typed after it comes before it; a damaged history file is kept aside with a message.
source "$(dirname "$0")/lib.sh"
e2e_start_x
mkdir -p "$E2E_DIR/app"
cp "$TINTORA_BIN" "$E2E_DIR/app/tintora"
prog="$E2E_DIR/app/tintora"
history="$E2E_DIR/app/Tintora.history"
trap 'pkill -f -- "^$prog --keep-clipboard" 2>/dev/null || true; e2e_cleanup' EXIT

# The desktop: two bands to pick from, and a strip at the bottom right.
convert -size 1280x1024 xc:'#c83232' -fill '#32a064' -draw "rectangle 640,0 1279,1023" \
  -fill '#836e2c' -draw "rectangle 640,900 1279,1023" "$E2E_DIR/desktop.png"
display -window root "$E2E_DIR/desktop.png" 2>/dev/null || true

pick_at() {  # x y expected
  rm -f "$E2E_DIR"/pick.*
  xdotool mousemove "$1" "$2"
  ( status=0; "$prog" --pick --no-copy >"$E2E_DIR/pick.out" 2>"$E2E_DIR/pick.err" || status=$?
    echo "$status" >"$E2E_DIR/pick.status" ) &
  local end=$((SECONDS + 30))
  until [ -s "$E2E_DIR/pick.status" ]; do
    [ $SECONDS -ge $end ] && e2e_fail "the pick at $1,$2 did not end"
    xdotool key Return
    sleep 0.2
  done
  [ "$(cat "$E2E_DIR/pick.out")" = "$3" ] || e2e_fail "picked '$(cat "$E2E_DIR/pick.out")' at $1,$2, expected $3 ($(cat "$E2E_DIR/pick.err"))"
}
pick_at 300 500 "#c83232"
pick_at 900 500 "#32a064"
# The colors of the history, newest first, without their times.
history_colors() { tail -n +2 "$history" | cut -d ' ' -f 1 | paste -sd ' '; }
[ "$(head -n 1 "$history")" = "Tintora color history 2" ] && [ "$(history_colors)" = "#32a064 #c83232" ] ||
  e2e_fail "after two picks the history holds: $(cat "$history")"

# A third color typed into the window, which writes it when it closes.
e2e_launch "$prog"
xdotool windowfocus --sync "$E2E_WID" || true
e2e_click 500 280
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 40 "#1e90ff"
xdotool key Return
sleep 0.3
e2e_click 520 382  # Close
e2e_wait_exit >/dev/null
[ "$(history_colors)" = "#1e90ff #32a064 #c83232" ] || e2e_fail "the typed color is not first in the history: $(cat "$history")"

# Restarted: the strip left of the buttons shows the three, newest first.
e2e_launch "$prog"
xdotool windowfocus --sync "$E2E_WID" || true
STRIP_X=24 STRIP_Y=382 STEP=23
e2e_shot "history-strip" >/dev/null
e2e_expect_window_pixel $STRIP_X $STRIP_Y 1e90ff "newest swatch"
e2e_expect_window_pixel $((STRIP_X + STEP)) $STRIP_Y 32a064 "second swatch"
e2e_expect_window_pixel $((STRIP_X + 2 * STEP)) $STRIP_Y c83232 "third swatch"

# Its menu: Copy as, then the first format (#RRGGBB).
printf other | xclip -selection clipboard
e2e_pointer_to $((STRIP_X + STEP)) $STRIP_Y
xdotool click 3
sleep 0.5
e2e_shot "history-menu" >/dev/null
xdotool key Down Right Return
end=$((SECONDS + 20))
until [ "$(e2e_clipboard)" = "#32A064" ]; do
  [ $SECONDS -ge $end ] && e2e_fail "the strip's Copy as left '$(e2e_clipboard)' on the clipboard"
  sleep 0.2
done
# A click makes a swatch's color current.
e2e_click $((STRIP_X + 2 * STEP)) $STRIP_Y
e2e_expect_window_pixel 514 72 c83232 "current color after a click on the third swatch"

# A pick while the window is open: the strip shows it at once, without a take of the
# window's own; a color typed after it comes before it, in the file as well.
rm -f "$E2E_DIR"/pick.*
xdotool mousemove 900 960
( status=0; "$prog" --pick --no-copy >"$E2E_DIR/pick.out" 2>"$E2E_DIR/pick.err" || status=$?
  echo "$status" >"$E2E_DIR/pick.status" ) &
e2e_wait_grab
xdotool key Return
e2e_wait_for "the pick while the window is open did not end" test -s "$E2E_DIR/pick.status"
[ "$(cat "$E2E_DIR/pick.out")" = "#836e2c" ] || e2e_fail "the pick while open gave '$(cat "$E2E_DIR/pick.out")'"
e2e_expect_window_pixel $STRIP_X $STRIP_Y 836e2c "newest swatch after a pick while the window is open"
e2e_expect_window_pixel $((STRIP_X + STEP)) $STRIP_Y 1e90ff "second swatch after the pick"
e2e_click 500 280
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 40 "#123456"
xdotool key Return
e2e_expect_window_pixel $STRIP_X $STRIP_Y 123456 "newest swatch after a color typed after the pick"
e2e_expect_window_pixel $((STRIP_X + STEP)) $STRIP_Y 836e2c "second swatch after a color typed after the pick"
e2e_click 520 382
e2e_wait_exit >/dev/null
[ "$(history_colors)" = "#123456 #836e2c #1e90ff #32a064 #c83232" ] ||
  e2e_fail "after a pick while open and a typed color the history holds: $(cat "$history")"

# A damaged history: kept as .bak when the program starts, and a new one begins.
printf 'garbage\n' >"$history"
e2e_start_program "$prog"
e2e_wait_for "the damaged history kept as .bak" test -s "$history.bak"
[ "$(cat "$history.bak")" = garbage ] || e2e_fail "the .bak holds '$(cat "$history.bak")'"
echo "history: ok"
