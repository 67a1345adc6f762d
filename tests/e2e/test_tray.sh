#!/usr/bin/env bash
# Minimizing hides the window behind one tray icon when a tray runs, and only
# minimizes without one. A click on the icon or "Show" brings the window back; "Grab
# Color" from the icon's menu grabs while the window stays hidden; "Exit" ends the program.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_wm
e2e_launch

# The program's icons in the tray: "x y" of each icon's centre, one line per icon.
tray_icons() {
  xwininfo -root -tree | grep '("tintora" "Tintora")' |
    sed -n 's/.*  \([0-9]*\)x\([0-9]*\)+-\{0,1\}[0-9]*+-\{0,1\}[0-9]*  +\([0-9-]*\)+\([0-9-]*\).*/\1 \2 \3 \4/p' |
    awk '$2 <= 32 && $1 <= 32 {print $3 + int($1 / 2), $4 + int($2 / 2)}'
}
count_icons() { tray_icons | grep -c . || true; }
wait_for() {  # what command...
  local what=$1 i
  shift
  for i in $(seq 1 50); do
    "$@" && return 0
    sleep 0.1
  done
  e2e_fail "$what"
}
is_state() { [ "$(e2e_map_state)" = "$1" ]; }
icons_are() { [ "$(count_icons)" = "$1" ]; }
minimize() { xdotool windowminimize "$E2E_WID"; }
# Opens the icon's menu and picks item $1 (0 Show, 1 Grab Color, 2 Exit).
tray_menu() {
  local xy
  xy=$(tray_icons | head -n 1)
  xdotool mousemove --sync ${xy% *} ${xy#* } click 3
  local menu="" i
  for i in $(seq 1 50); do
    menu=$(xwininfo -root -tree | grep '("tintora" "Tintora")' |
      sed -n 's/.*  \([0-9]*\)x\([0-9]*\)+[0-9-]*+[0-9-]*  +\([0-9-]*\)+\([0-9-]*\).*/\1 \2 \3 \4/p' |
      awk '$2 > 40 && $2 < 120 && $1 < 300' | head -n 1)
    [ -n "$menu" ] && break
    sleep 0.1
  done
  [ -n "$menu" ] || e2e_fail "the tray menu did not open"
  read -r w h x y <<<"$menu"
  xdotool mousemove --sync $((x + w / 2)) $((y + h * (2 * $1 + 1) / 6)) click 1
}

# Without a tray the window minimizes as usual and no icon appears.
minimize
wait_for "no tray: the window did not minimize" is_state IsUnMapped
xprop -id "$E2E_WID" WM_STATE | grep -q Iconic || e2e_fail "no tray: the window is not iconic"
[ "$(count_icons)" = 0 ] || e2e_fail "no tray: an icon appeared"
xdotool windowmap "$E2E_WID"
wait_for "no tray: the window did not come back" is_state IsViewable

e2e_start_tray
sleep 0.5

# Minimizing twice, with a restore between, gives one icon each time; a click on the
# icon and "Show" both restore the window and take the icon away.
for how in click show; do
  minimize
  wait_for "$how: no icon after minimizing" icons_are 1
  wait_for "$how: the window stayed on screen" is_state IsUnMapped
  if [ $how = click ]; then
    xy=$(tray_icons)
    xdotool mousemove --sync ${xy% *} ${xy#* } click 1
  else
    tray_menu 0
  fi
  wait_for "$how: the window did not come back" is_state IsViewable
  wait_for "$how: the icon stayed" icons_are 0
done
e2e_shot "restored" >/dev/null

# "Grab Color" from the menu grabs while the window stays hidden.
patches="$E2E_DIR/patches.png"
convert -size 60x60 xc:'#ff0000' xc:'#336699' +append "$patches"
display -title patches -geometry +900+800 "$patches" &
E2E_EXTRA_PIDS+=($!)
e2e_wait_window patches
sleep 0.5
minimize
wait_for "grab: no icon" icons_are 1
tray_menu 1
sleep 0.5
xdotool mousemove --sync 990 830
sleep 0.2
[ "$(e2e_map_state)" = IsUnMapped ] || e2e_fail "grab: the window showed up"
xdotool click 1
sleep 0.3
xy=$(tray_icons)
xdotool mousemove --sync ${xy% *} ${xy#* } click 1
wait_for "grab: the window did not come back" is_state IsViewable
sleep 0.3
[ "$(e2e_window_pixel 514 72)" = 336699 ] || e2e_fail "grab: the preview shows $(e2e_window_pixel 514 72)"

# "Exit" ends the program and takes its icon along.
minimize
wait_for "exit: no icon" icons_are 1
tray_menu 2
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "exit status $status"
[ "$(count_icons)" = 0 ] || e2e_fail "the icon outlived the program"
echo "PASS $E2E_NAME"
