#!/usr/bin/env bash
# Each picker page drives the current color: a drag or click on the page's picker
# changes the swatch, and "Copy #RRGGBB" from the swatch's menu reads back what the
# swatch shows. Then the six clipboard texts of red 255, green 128, blue 0 at
# opacity 45, typed into the RGB page's number fields.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_launch
xdotool windowfocus --sync "$E2E_WID" || true

# Swatch centre, top-left corner of a page's client area and the tab row, in window pixels.
SWATCH_X=514 SWATCH_Y=72
PAGE_X=16 PAGE_Y=42
TAB_Y=29

# Picks the swatch menu's item N by keyboard (1 Lighten, 2 Darken, 3..8 the copies)
# and prints the clipboard afterwards.
menu_item() {
  e2e_click $SWATCH_X $SWATCH_Y 3
  sleep 0.4
  xdotool key --repeat "$1" --delay 30 Down
  xdotool key Return
  sleep 0.3
  e2e_clipboard
}
copy_hex() { menu_item 3; }
swatch_hex() { e2e_window_pixel $SWATCH_X $SWATCH_Y | tr 'a-f' 'A-F'; }
show_tab() { e2e_click "$1" $TAB_Y; sleep 0.5; }
# Chooses the N-th page (from 0) in the list at the end of the tab row.
show_page() {
  e2e_click 422 $TAB_Y
  sleep 0.4
  xdotool key --repeat $(($1 + 1)) --delay 30 Down
  xdotool key Return
  sleep 0.5
}
page_xy() { echo $((PAGE_X + $1)) $((PAGE_Y + $2)); }
page_drag() { e2e_drag $(page_xy "$1" "$2") $(page_xy "$3" "$4"); sleep 0.4; }
page_click() { e2e_click $(page_xy "$1" "$2"); sleep 0.4; }
type_field() {  # page-local x y text
  page_click "$1" "$2"
  xdotool key ctrl+a
  xdotool type --delay 60 "$3"
  sleep 0.3
}

# The copied text must be a new color, and the one the swatch shows.
check_readout() {  # name
  local hex shown
  hex=$(copy_hex)
  shown="#$(swatch_hex)"
  [ "$hex" = "$shown" ] || e2e_fail "$1: copied $hex but the swatch shows $shown"
  [ "$hex" != "$LAST" ] || e2e_fail "$1: color stayed $hex"
  e2e_shot "$1" >/dev/null
  echo "$1: $hex"
  LAST=$hex
}

LAST=$(copy_hex)
[ "$LAST" = "#000000" ] || e2e_fail "start color is $LAST"

show_tab 102                 # RGB Box: showing it makes the red box's color current,
hex=$(copy_hex)              # black on a first start (every stored channel is 0)
[ "$hex" = "#000000" ] && [ "#$(swatch_hex)" = "#000000" ] || e2e_fail "rgb-shown: $hex"
page_drag 60 60 200 180
check_readout rgb-drag

show_page 2                  # Hexa Picker
page_click 134 78
check_readout hexa-click

show_tab 40                  # SLH Box: the square, then the hue slider
page_drag 60 60 200 180
check_readout slh-square
page_drag 300 40 300 200
check_readout slh-hue

show_tab 240                 # HSL Ring: the square inside the ring, then the ring
page_drag 140 130 180 160
check_readout hsl-square
page_drag 290 145 160 15
check_readout hsl-ring

show_page 4                  # HSV Circle: the wheel, then the value slider
page_drag 100 100 200 170
check_readout hsv-wheel
page_drag 304 40 304 200
check_readout hsv-value

show_page 6                  # Web Colors, out of sight in the tab row
page_click $((24 + 9 + 18 * 5)) $((16 + 9 + 18 * 3))
check_readout web-click

# Back to the RGB page for the six texts.
show_page 1
type_field 366 212 255
type_field 366 236 128
type_field 366 260 0
typed=$(copy_hex)
[ "$typed" = "#FF8000" ] || e2e_fail "typed 255, 128, 0 but copied $typed"
e2e_click 470 143            # the opacity track bar takes the focus
xdotool key Home
xdotool key --repeat 45 --delay 10 Right
sleep 0.3
expected=("#FF8000" "#ff8000" "RGB(255, 128, 0)" "rgb(255, 128, 0)" "255, 128, 0" "255, 128, 0, 45")
for i in 0 1 2 3 4 5; do
  got=$(menu_item $((i + 3)))
  [ "$got" = "${expected[$i]}" ] || e2e_fail "menu item $((i + 3)) copied '$got', expected '${expected[$i]}'"
done
e2e_shot "rgb-typed" >/dev/null
echo "PASS $E2E_NAME"
