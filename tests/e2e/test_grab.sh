#!/usr/bin/env bash
# The eyedropper reads real screen pixels: with a window of known colored areas on
# the screen, "Grab Color" makes the preview follow the pointer over them, a click takes
# a color, Escape and Ctrl end the grab and put back the color from before it, a
# letter key does not end it, and the loupe and the arrow keys and Enter work in it.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_launch

# Four colored areas, 60 x 60 each, far from the main window near the bottom-right
# corner of the screen.
patches="$E2E_DIR/patches.png"
convert -size 60x60 xc:'#ff0000' xc:'#00ff00' xc:'#0000ff' xc:'#336699' +append "$patches"
display -title patches -geometry +1000+900 "$patches" &
E2E_EXTRA_PIDS+=($!)
e2e_wait_window patches
sleep 0.5
patch_x() { echo $((1000 + 60 * $1 + 30)); }
patch_y=930
colors=(ff0000 00ff00 0000ff 336699)

# The swatch's centre in the main window.
swatch() { e2e_window_pixel 514 72; }
expect_swatch() { e2e_expect_window_pixel 514 72 "$@"; }  # color what
grab_start() {
  e2e_click 515 216  # Grab Color
  e2e_wait_grab
}
over_patch() { xdotool mousemove --sync "$(patch_x "$1")" $patch_y; }

# The preview follows the pointer over each area; a click takes the last one.
grab_start
for i in 0 1 2 3; do
  over_patch $i
  expect_swatch "${colors[$i]}" "moving over patch $i"
done
e2e_shot "grabbing" >/dev/null
over_patch 2
expect_swatch 0000ff "back over patch 2"
xdotool click 1
expect_swatch 0000ff "after the click"
# The grab has ended: moving on changes nothing.
over_patch 0
sleep 0.3
expect_swatch 0000ff "after the grab"

# Escape ends the grab and puts back the color from before it (blue, taken above).
grab_start
over_patch 1
expect_swatch 00ff00 "before Escape"
xdotool key Escape
e2e_wait_grab_end
expect_swatch 0000ff "after Escape"
over_patch 0
sleep 0.3
expect_swatch 0000ff "the grab went on after Escape"
e2e_shot "after-escape" >/dev/null

# A letter key is only passed on; Ctrl alone ends the grab, putting the color back too.
grab_start
over_patch 3
expect_swatch 336699 "before the letter"
xdotool key a
over_patch 1
expect_swatch 00ff00 "after the letter the grab goes on"
xdotool key ctrl
e2e_wait_grab_end
expect_swatch 0000ff "after Ctrl"
over_patch 2
sleep 0.3
expect_swatch 0000ff "the grab went on after Ctrl"

# The loupe comes with the window's grab; the arrow keys nudge the pointer by one pixel
# (ten with Shift) across the border of two areas, and Enter takes the pixel.
shot=$(e2e_shot "border")
red_end=""
for x in $(seq 1045 1075); do
  [ "$(e2e_pixel "$shot" "$x" $patch_y)" = 00ff00 ] && { red_end=$((x - 1)); break; }
done
[ -n "$red_end" ] || e2e_fail "no border between the red and green areas"
grab_start
xdotool mousemove --sync "$red_end" $patch_y  # the last red column
expect_swatch ff0000 "on the last red column"
[ -n "$(xdotool search --onlyvisible --name '^Loupe$' 2>/dev/null)" ] || e2e_fail "no loupe during the grab"
xdotool key Right
expect_swatch 00ff00 "one pixel to the right"
xdotool key Left
expect_swatch ff0000 "one pixel back"
xdotool key shift+Right
expect_swatch 00ff00 "ten pixels to the right"
e2e_shot "loupe" >/dev/null
xdotool key Return
e2e_wait_grab_end
expect_swatch 00ff00 "after Enter"
[ -z "$(xdotool search --onlyvisible --name '^Loupe$' 2>/dev/null)" ] || e2e_fail "the loupe stays after the grab"

# The pointer and keyboard are free again: Close still works.
e2e_click 520 382
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "exit status $status"
echo "PASS $E2E_NAME"
