#!/usr/bin/env bash
# Minimizing hides the window behind one tray icon when a tray runs, and only
# minimizes without one. A click on the icon or "Show" brings the window back; "Grab
# Color" from the icon's menu grabs while the window stays hidden; "Exit" ends the program.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_wm
e2e_launch

# The program's icons in the tray: "x y" of each icon's centre, one line per icon.
# Only icons the tray has embedded and shows count: before that an icon's window
# exists unmapped, and a click on its place would hit nothing.
tray_icons() { e2e_program_windows | awk '$2 <= 32 && $3 <= 32 {print $4 + int($2 / 2), $5 + int($3 / 2)}'; }
count_icons() { tray_icons | grep -c . || true; }
# The open tray menu: "width height x y", or nothing.
menu_geometry() { e2e_program_windows | awk '$3 > 40 && $3 < 120 && $2 < 300 {print $2, $3, $4, $5}' | head -n 1; }
is_state() { [ "$(e2e_map_state)" = "$1" ]; }
icons_are() { [ "$(count_icons)" = "$1" ]; }
minimize() { xdotool windowminimize "$E2E_WID"; }
click_icon() {  # button
  local xy
  xy=$(tray_icons | head -n 1)
  [ -n "$xy" ] || return 1
  e2e_pointer_to ${xy% *} ${xy#* }
  xdotool click "$1"
}
# Opens the icon's menu and picks item $1 (0 Show, 1 Grab Color, 2 Exit). A press
# the busy tray did not pass on yet opens no menu: it is repeated until one opens.
tray_menu() {
  local menu="" try i
  for try in 1 2 3 4 5; do
    click_icon 3 || { sleep 0.2; continue; }
    for i in $(seq 1 50); do
      menu=$(menu_geometry)
      [ -n "$menu" ] && break 2
      sleep 0.1
    done
  done
  [ -n "$menu" ] || e2e_fail "the tray menu did not open"
  read -r w h x y <<<"$menu"
  e2e_pointer_to $((x + w / 2)) $((y + h * (2 * $1 + 1) / 6))
  xdotool click 1
  e2e_wait_for "the tray menu did not close" test -z "$(menu_geometry)"
}

# Without a tray the window minimizes as usual and no icon appears.
minimize
e2e_wait_for "no tray: the window did not minimize" is_state IsUnMapped
xprop -id "$E2E_WID" WM_STATE | grep -q Iconic || e2e_fail "no tray: the window is not iconic"
[ "$(count_icons)" = 0 ] || e2e_fail "no tray: an icon appeared"
xdotool windowmap "$E2E_WID"
e2e_wait_for "no tray: the window did not come back" is_state IsViewable

e2e_start_tray

# Minimizing twice, with a restore between, gives one icon each time; a click on the
# icon and "Show" both restore the window and take the icon away.
for how in click show; do
  minimize
  e2e_wait_for "$how: no icon after minimizing" icons_are 1
  e2e_wait_for "$how: the window stayed on screen" is_state IsUnMapped
  if [ $how = click ]; then
    click_icon 1
  else
    tray_menu 0
  fi
  e2e_wait_for "$how: the window did not come back" is_state IsViewable
  e2e_wait_for "$how: the icon stayed" icons_are 0
done
e2e_shot "restored" >/dev/null

# "Grab Color" from the menu grabs while the window stays hidden. The color lies
# on the desktop itself, where a click before the grab holds the pointer does nothing.
patches="$E2E_DIR/patches.png"
convert -size 60x60 xc:'#336699' "$patches"
display -window root "$patches" 2>/dev/null || true  # it paints the desktop, then reports 1
minimize
e2e_wait_for "grab: no icon" icons_are 1
tray_menu 1
e2e_wait_grab
e2e_pointer_to 990 830
[ "$(e2e_map_state)" = IsUnMapped ] || e2e_fail "grab: the window showed up"
for _ in $(seq 1 50); do
  xdotool click 1
  e2e_grabbing || break
  sleep 0.2
done
e2e_wait_grab_end
click_icon 1
e2e_wait_for "grab: the window did not come back" is_state IsViewable
e2e_expect_window_pixel 514 72 336699 "grab: the preview"

# "Exit" ends the program and takes its icon along.
minimize
e2e_wait_for "exit: no icon" icons_are 1
tray_menu 2
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "exit status $status"
[ "$(count_icons)" = 0 ] || e2e_fail "the icon outlived the program"
echo "PASS $E2E_NAME"
