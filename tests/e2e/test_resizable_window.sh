#!/usr/bin/env bash
# "Let the window be resized", turned on in View Settings: the window manager may then
# resize the window, the window buttons follow its bottom right corner, and the size
# comes back at the next start, at desktop scale 1 and 2 alike (it is kept in logical
# pixels). Off, the window tells the window manager that its size is fixed.
source "$(dirname "$0")/lib.sh"
E2E_XVFB_SCREENS="-screen 0 2000x1500x24"
e2e_start_x
e2e_start_wm
INI="$E2E_DIR/app/Tintora.ini"

# Clicks at client coordinates of window $1.
click_in() {  # wid x y
  e2e_window_origin "$1"
  e2e_pointer_to $((E2E_WX + $2)) $((E2E_WY + $3))
  xdotool click 1
}
# Waits for the main window to have the size W x H (device pixels).
wait_size() {  # w h
  local end=$((SECONDS + 20))
  while :; do
    eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
    [ "$WIDTH,$HEIGHT" = "$1,$2" ] && return 0
    [ $SECONDS -ge $end ] && e2e_fail "the window is ${WIDTH}x$HEIGHT, not $1x$2"
    sleep 0.1
  done
}
# Closes with the Close button, its centre 59,24 (logical) left of and above the
# bottom right corner.
close_program() {  # scale
  eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
  e2e_click $((WIDTH - $1 * 59)) $((HEIGHT - $1 * 24))
  e2e_wait_exit >"$E2E_DIR/status"
  [ "$(cat "$E2E_DIR/status")" = 0 ] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
}
value() {  # key of [Settings]
  awk -v k="$1" '$0 == "[Settings]" { on = 1; next } /^\[/ { on = 0 } on && index($0, k "=") == 1 { print substr($0, length(k) + 2); exit }' "$INI"
}

# 1. At first the size is fixed.
e2e_launch
hints=$(xprop -id "$E2E_WID" WM_NORMAL_HINTS)
echo "$hints" | grep -q 'program specified minimum size: 579 by 406' || e2e_fail "no minimum size: $hints"
echo "$hints" | grep -q 'program specified maximum size: 579 by 406' || e2e_fail "no fixed size: $hints"

# 2. Turned on in View Settings: the window may grow, never below its one size.
e2e_click 348 382  # Settings...
e2e_wait_window "View Settings"
dlg=$E2E_FOUND_WID
click_in "$dlg" 32 232  # "Let the window be resized"
click_in "$dlg" 234 144  # Ok
e2e_wait_window "Tintora 1.0"
E2E_WID=$E2E_FOUND_WID
e2e_wait_for "a resizable frame" sh -c "! xprop -id $E2E_WID WM_NORMAL_HINTS | grep -q 'maximum size'"
hints=$(xprop -id "$E2E_WID" WM_NORMAL_HINTS)
echo "$hints" | grep -q 'program specified minimum size: 579 by 406' || e2e_fail "no minimum size: $hints"

xdotool windowsize "$E2E_WID" 900 650
wait_size 900 650
sleep 0.5
e2e_shot "resized" >/dev/null
close_program 1
[ "$(value Resizable),$(value Width),$(value Height)" = "1,900,650" ] ||
  e2e_fail "stored: Resizable=$(value Resizable) Width=$(value Width) Height=$(value Height)"

# 3. The size comes back at the next start.
e2e_launch
wait_size 900 650
close_program 1

# 4. At desktop scale 2 the same logical size is twice the device pixels; a resize
#    there is kept in logical pixels too.
export QT_SCALE_FACTOR=2
e2e_launch
wait_size 1800 1300
xdotool windowsize "$E2E_WID" 1600 1200
wait_size 1600 1200
sleep 0.5
e2e_shot "resized-scale2" >/dev/null
close_program 2
[ "$(value Width),$(value Height)" = "800,600" ] || e2e_fail "stored at scale 2: $(value Width) x $(value Height)"
echo "PASS $E2E_NAME"
