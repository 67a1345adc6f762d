#!/usr/bin/env bash
# `tintora --pick` as a desktop shortcut runs it: the loupe magnifies the screen around
# the pointer and zooms with the wheel, the arrow keys nudge onto a 1-pixel line,
# Enter takes it, the text is printed and stays on the clipboard after the program has
# ended; every --format, an unknown one refused, --no-copy, Escape, no display, a scale
# of 2, and the loupe kept on the screen in a corner and on the monitor the pointer is on.
source "$(dirname "$0")/lib.sh"
e2e_start_x
mkdir -p "$E2E_DIR/app"
cp "$TINTORA_BIN" "$E2E_DIR/app/tintora"
prog="$E2E_DIR/app/tintora"
keepers() { pgrep -f -- "^$prog --keep-clipboard" || true; }
trap 'pkill -f -- "^$prog --keep-clipboard" 2>/dev/null || true; e2e_cleanup' EXIT

# The desktop: dodger blue with a 1-pixel magenta line at x = 401.
bg=1e90ff line=ff00ff
convert -size 1280x1024 "xc:#$bg" -fill "#$line" -draw "line 401,0 401,1023" "$E2E_DIR/desktop.png"
display -window root "$E2E_DIR/desktop.png" 2>/dev/null || true

# Starts a pick in the background with the given options; the status, standard output
# and standard error land in pick.status, pick.out and pick.err.
pick_start() {
  rm -f "$E2E_DIR"/pick.*
  (
    status=0
    "$prog" --pick "$@" >"$E2E_DIR/pick.out" 2>"$E2E_DIR/pick.err" || status=$?
    echo "$status" >"$E2E_DIR/pick.status"
  ) &
}
pick_done() { [ -s "$E2E_DIR/pick.status" ]; }
pick_wait() {
  local end=$((SECONDS + 30))
  until pick_done; do
    [ $SECONDS -ge $end ] && e2e_fail "the pick did not end"
    sleep 0.05
  done
}
# Repeats an input until the pick ends: input given before the pointer is grabbed
# lands on the bare desktop and does nothing.
pick_until_done() {
  local end=$((SECONDS + 30)) i
  until pick_done; do
    [ $SECONDS -ge $end ] && e2e_fail "the pick did not end after: $*"
    "$@"
    for i in $(seq 1 10); do pick_done && break; sleep 0.05; done
  done
}
expect_pick() {  # status output what
  pick_wait
  local status out
  status=$(cat "$E2E_DIR/pick.status") out=$(cat "$E2E_DIR/pick.out")
  [ "$status" = "$1" ] || e2e_fail "$3: exit status $status, expected $1 ($(cat "$E2E_DIR/pick.err"))"
  [ "$out" = "$2" ] || e2e_fail "$3: printed '$out', expected '$2'"
}
# The loupe's window: "id width height x y".
loupe() {
  local id
  id=$(xdotool search --onlyvisible --name '^Loupe$' 2>/dev/null | head -n 1 || true)
  [ -n "$id" ] || return 0
  xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
    /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END { if (w != "") print id, w, h, x, y }'
}
wait_loupe_width() {  # width what [input to repeat]
  local end=$((SECONDS + 30)) got
  while :; do
    got=$(loupe | awk '{print $2}')
    [ "$got" = "$1" ] && return 0
    [ $SECONDS -ge $end ] && e2e_fail "$2: the loupe is ${got:-not there} wide, expected $1"
    if [ $# -gt 2 ]; then "${@:3}"; fi
    sleep 0.1
  done
}
# The color of loupe square (col, row) at zoom 8 in a fresh screenshot.
loupe_square() {
  local shot id w h x y
  read -r id w h x y <<<"$(loupe)"
  shot=$(e2e_shot loupe)
  e2e_pixel "$shot" $((x + (w - 120) / 2 + 8 * $1 + 4)) $((y + 1 + 8 * $2 + 4))
}
wait_loupe_square() {  # col row color what
  local end=$((SECONDS + 20)) got
  while :; do
    got=$(loupe_square "$1" "$2")
    [ "$got" = "$3" ] && return 0
    [ $SECONDS -ge $end ] && e2e_fail "$4: loupe square ($1, $2) shows $got, expected $3"
    sleep 0.1
  done
}

# 1. The shortcut: the loupe comes up where the pointer rests, six pixels left of the
# line. The wheel zooms it up to 24x and back to 8x (the wheel reaching it also shows
# that the pointer is grabbed).
xdotool mousemove 395 300
pick_start
wait_loupe_width 362 "wheel up to 24x" xdotool click 4
# On X11 the pick runs in the executable itself, without loading Qt.
pid=$(pgrep -f -- "^$prog --pick" | head -n 1 || true)
[ -n "$pid" ] || e2e_fail "no pick process while the loupe shows"
! grep -q libQt6 "/proc/$pid/maps" || e2e_fail "the pick on X11 loaded Qt"
xdotool click 5
wait_loupe_width 242 "wheel down to 16x"
xdotool click 5 click 5
wait_loupe_width 122 "wheel down to 8x"
wait_loupe_square 7 7 $bg "the hot spot left of the line"
wait_loupe_square 13 7 $line "the line, six squares right of the centre"
wait_loupe_square 12 7 $bg "left of the line"
# Nudged onto the line: five single steps and one back from ten right.
for _ in 1 2 3 4 5; do xdotool key Right; done
wait_loupe_square 7 7 $bg "five pixels on, still left of the line"
xdotool key shift+Right
wait_loupe_square 7 7 $bg "ten more: right of the line"
[ "$(xdotool getmouselocation | grep -o 'x:[0-9]*')" = "x:410" ] || e2e_fail "Shift+Right moved the pointer to $(xdotool getmouselocation)"
for _ in 1 2 3 4 5 6 7 8 9; do xdotool key Left; done
wait_loupe_square 7 7 $line "nudged back onto the line"
e2e_shot "pick-on-line" >/dev/null
xdotool key Return
expect_pick 0 "#$line" "Enter on the line"
# Pasteable after the program has ended, from a keeper in the background.
[ "$(e2e_clipboard)" = "#$line" ] || e2e_fail "the clipboard holds '$(e2e_clipboard)' after the pick ended"
[ -n "$(keepers)" ] || e2e_fail "no clipboard keeper runs"
# Another program taking the clipboard over ends the keeper.
printf other | xclip -selection clipboard
end=$((SECONDS + 30))
while [ -n "$(keepers)" ]; do
  [ $SECONDS -ge $end ] && e2e_fail "the keeper stays after another program took the clipboard"
  sleep 0.1
done
[ "$(e2e_clipboard)" = other ] || e2e_fail "the clipboard lost the other program's text"

# 2. Every format, by a click on the line; --no-copy leaves the clipboard alone.
xdotool mousemove 401 500
formats=(hex HEX rgb hsl p3 hwb 'rgb(%r, %g, %b)' '%hex|%r')
texts=("#ff00ff" "#FF00FF" "rgb(255, 0, 255)" "hsl(300, 100%, 50%)" "color(display-p3 0.917488 0.200287 0.967476)"
       "hwb(300 0% 0%)" "rgb(255, 0, 255)" "FF00FF|255")
for i in "${!formats[@]}"; do
  pick_start --no-copy --format "${formats[$i]}"
  pick_until_done xdotool click 1
  expect_pick 0 "${texts[$i]}" "--format ${formats[$i]}"
done
# Qt's own options hand the pick to the full program, which picks through Qt.
pick_start --no-copy -platform xcb --format HEX
pick_until_done xdotool click 1
expect_pick 0 "#FF00FF" "a pick through Qt"
[ "$(e2e_clipboard)" = other ] || e2e_fail "--no-copy changed the clipboard to '$(e2e_clipboard)'"
[ -z "$(keepers)" ] || e2e_fail "--no-copy started a clipboard keeper"
# A copy format of the user's own, by its name, in the quick pick and through Qt.
printf '[Copy Formats]\nCount=1\nName1=mine\nTemplate1="mine: %%lchH %%hwb"\n' >"$E2E_DIR/app/Tintora.ini"
for qt in "" "-platform xcb"; do
  # shellcheck disable=SC2086
  pick_start --no-copy $qt --format mine
  pick_until_done xdotool click 1
  expect_pick 0 "mine: 327.105 hwb(300 0% 0%)" "the user's format ($qt)"
done
rm "$E2E_DIR/app/Tintora.ini"
pick_start --format rgb
pick_until_done xdotool click 1
expect_pick 0 "rgb(255, 0, 255)" "a copied rgb pick"
[ "$(e2e_clipboard)" = "rgb(255, 0, 255)" ] || e2e_fail "the clipboard holds '$(e2e_clipboard)'"

# 3. Escape cancels: status 1, nothing printed, the clipboard untouched.
pick_start
pick_until_done xdotool key Escape
expect_pick 1 "" "Escape"
[ "$(e2e_clipboard)" = "rgb(255, 0, 255)" ] || e2e_fail "a cancelled pick changed the clipboard"
# Space and the keypad's Enter take the pixel as Enter does; a key with Ctrl, or Alt
# alone, cancels.
xdotool mousemove 401 500
for key in space KP_Enter; do
  pick_start --no-copy
  pick_until_done xdotool key $key
  expect_pick 0 "#$line" "$key on the line"
done
for key in ctrl+Right Alt_L; do
  pick_start --no-copy
  pick_until_done xdotool key $key
  expect_pick 1 "" "$key"
done

# The window's settings file turns the loupe off for picks too, and a pick writes nothing.
printf '[Settings]\nShowLoupe=0\n' >"$E2E_DIR/app/Tintora.ini"
before=$(ls -l --time-style=full-iso "$E2E_DIR/app")
pick_start --no-copy
e2e_wait_grab
end=$((SECONDS + 30))
until pick_done; do
  [ -z "$(loupe)" ] || e2e_fail "a loupe shows with ShowLoupe=0"
  [ $SECONDS -ge $end ] && e2e_fail "the pick without a loupe did not end"
  xdotool key Escape
  sleep 0.2
done
expect_pick 1 "" "Escape without a loupe"
[ "$(ls -l --time-style=full-iso "$E2E_DIR/app")" = "$before" ] || e2e_fail "a pick wrote into the program's folder"
rm "$E2E_DIR/app/Tintora.ini"

# 4. No display: status 2 and why.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$prog" --pick >"$E2E_DIR/nodisplay.out" 2>"$E2E_DIR/nodisplay.err" || status=$?
[ "$status" = 2 ] || e2e_fail "without a display the status is $status"
grep -q "cannot read the screen: no display" "$E2E_DIR/nodisplay.err" ||
  e2e_fail "without a display it says: $(cat "$E2E_DIR/nodisplay.err")"
[ ! -s "$E2E_DIR/nodisplay.out" ] || e2e_fail "without a display it printed $(cat "$E2E_DIR/nodisplay.out")"

# 4b. A format that is neither a named form nor a template is refused at once, before
# the pointer is taken (the pick ends with no input at all), by the quick pick and by
# the pick through Qt; nothing is printed or copied.
for args in "--format rbg" "--format=OKLCH" "-platform xcb --format rbg"; do
  # shellcheck disable=SC2086
  pick_start $args
  pick_wait
  [ "$(cat "$E2E_DIR/pick.status")" = 2 ] || e2e_fail "$args: exit status $(cat "$E2E_DIR/pick.status")"
  [ ! -s "$E2E_DIR/pick.out" ] || e2e_fail "$args printed $(cat "$E2E_DIR/pick.out")"
  grep -q 'unknown format ".*"; known: hex, HEX, rgb, hsl' "$E2E_DIR/pick.err" ||
    e2e_fail "$args says: $(cat "$E2E_DIR/pick.err")"
  [ -z "$(loupe)" ] || e2e_fail "$args showed a loupe"
done
[ "$(e2e_clipboard)" = "rgb(255, 0, 255)" ] || e2e_fail "a refused format changed the clipboard"

# 5. At a desktop scale of 2 the pixel taken is the device pixel under the tip: the
# line at x = 401 is at logical 200.5.
for x in 400 401 402; do
  xdotool mousemove $x 600
  QT_SCALE_FACTOR=2 pick_start --no-copy
  pick_until_done xdotool click 1
  want=$bg
  [ $x = 401 ] && want=$line
  expect_pick 0 "#$want" "scale 2 at x = $x"
done

# 6. In the bottom-right corner the loupe goes above and left of the pointer, on the screen.
xdotool mousemove 1279 1023
pick_start --no-copy
wait_loupe_width 362 "wheel up to 24x in the corner" xdotool click 4
read -r _ w h x y <<<"$(loupe)"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ] ||
  e2e_fail "the loupe at $x,$y ${w}x$h leaves the screen"
[ $((x + w)) -le $((1279 - 7)) ] && [ $((y + h)) -le $((1023 - 7)) ] || e2e_fail "the loupe covers the pixels it shows"
e2e_shot "corner" >/dev/null
pick_until_done xdotool key Escape
expect_pick 1 "" "Escape in the corner"

# 7. Two monitors, the right one shorter (640 x 600): near its bottom the loupe goes
# above the pointer, not into the part of the screen no monitor shows.
xrandr --setmonitor left 640/170x1024/270+0+0 screen >/dev/null
xrandr --setmonitor right 640/170x600/160+640+0 none >/dev/null
xdotool mousemove 900 590
pick_start --no-copy
wait_loupe_width 122 "the loupe on the shorter monitor"
read -r _ w h x y <<<"$(loupe)"
[ $((y + h)) -le 600 ] && [ $((y + h)) -le $((590 - 7)) ] && [ "$x" -ge 640 ] ||
  e2e_fail "the loupe at $x,$y ${w}x$h leaves the shorter monitor"
pick_until_done xdotool key Escape
expect_pick 1 "" "Escape on two monitors"
echo "PASS $E2E_NAME"
