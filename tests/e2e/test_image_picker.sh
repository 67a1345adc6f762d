#!/usr/bin/env bash
# Loads a 1000 x 800 picture through the "Load Image" dialog, scrolls to its far
# corner and picks pixel (999, 799), the only magenta one, with the right button; then
# a broken file, a small picture and two metafiles, one of which cannot be drawn.
source "$(dirname "$0")/lib.sh"
e2e_start_x
convert -size 1000x800 xc:'#336699' -fill '#ff00ff' -draw 'point 999,799' "$E2E_DIR/big.png"
convert -size 3x2 xc:'#102030' "$E2E_DIR/tiny.bmp"
printf 'not a picture' >"$E2E_DIR/broken.png"
# A metafile filled with #563412, and one that makes the metafile library loop for ever.
cp "$(dirname "$0")/../data/fill.wmf" "$(dirname "$0")/../data/endless.wmf" "$E2E_DIR/"
e2e_launch

PAGE_X=16 PAGE_Y=42
e2e_move 200 29
for i in 1 2 3 4 5; do xdotool click 5; sleep 0.05; done  # to "Image Picker"

load() {
  e2e_click $((PAGE_X + 65)) $((PAGE_Y + 275))  # Load...
  e2e_file_dialog "Load Image" "$1"
}
# Waits until the picture shows Color at picture point (X, Y): a load has finished.
expect_picture() {  # x y color what
  e2e_expect_window_pixel $((PAGE_X + 25 + $1)) $((PAGE_Y + 10 + $2)) "$3" "$4"
}

load "$E2E_DIR/big.png"
expect_picture 2 2 336699 "the big picture was not shown"
# Scroll to the bottom right corner with the wheel (down, then right).
e2e_move $((PAGE_X + 150)) $((PAGE_Y + 100))
for i in $(seq 1 30); do xdotool click 5; done
for i in $(seq 1 30); do xdotool click 7; done
end=$((SECONDS + 20))
while :; do
  shot=$(e2e_shot "scrolled")
  corner=$(convert "$shot" -fill black +opaque '#ff00ff' -fill white -opaque '#ff00ff' -format '%@' info:)
  case "$corner" in 1x1+*) break ;; esac
  [ $SECONDS -ge $end ] && break
  sleep 0.2
done
# corner is WxH+X+Y of the magenta pixel on the screen
case "$corner" in
  1x1+*) ;;
  *) e2e_fail "the picture's corner pixel is not on screen after scrolling ($corner)" ;;
esac
x=$(echo "$corner" | cut -d+ -f2) y=$(echo "$corner" | cut -d+ -f3)
e2e_pointer_to "$x" "$y"
xdotool click 3
e2e_expect_window_pixel 514 72 ff00ff "pixel (999, 799) was not picked"

# A file that cannot be decoded is reported and the picture stays.
load "$E2E_DIR/broken.png"
e2e_wait_other_window "Tintora 1.0" || e2e_fail "no error box for a broken picture"
err=$E2E_FOUND_WID
e2e_shot "broken" >/dev/null
xdotool windowfocus --sync "$err"
xdotool key Return
sleep 0.3
shot=$(e2e_shot "kept")
[ "$(e2e_pixel "$shot" "$x" "$y")" = "ff00ff" ] || e2e_fail "the picture changed after a failed load"

# A smaller picture shrinks the image to its size.
load "$E2E_DIR/tiny.bmp"
expect_picture 2 2 102030 "the small picture was not shown"
e2e_shot "tiny" >/dev/null
e2e_click $((PAGE_X + 25 + 2)) $((PAGE_Y + 10 + 2))  # picture pixel (1, 1)
e2e_expect_window_pixel 514 72 102030 "the small picture was not picked"

# Metafiles are drawn by the worker; one it cannot finish is reported at its time
# limit, and the program goes on with the picture it showed.
load "$E2E_DIR/fill.wmf"
expect_picture 50 25 563412 "the metafile was not drawn"
e2e_click $((PAGE_X + 25 + 50)) $((PAGE_Y + 10 + 25))
e2e_expect_window_pixel 514 72 563412 "the metafile's color was not picked"
load "$E2E_DIR/endless.wmf"
e2e_wait_other_window "Tintora 1.0" 30 || e2e_fail "no error box for a metafile that cannot be drawn"
e2e_shot "endless" >/dev/null
xdotool windowfocus --sync "$E2E_FOUND_WID"
xdotool key Return
sleep 0.3
expect_picture 10 10 563412 "the picture changed after a metafile timed out"

e2e_click 520 382  # Close
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "bad exit status"
echo "PASS $E2E_NAME"
