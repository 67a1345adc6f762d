#!/usr/bin/env bash
# Makes a palette beside the repository from the Palette menu, keeps a color into it,
# closes the program and starts it again: the palette is still the one shown, its
# file holds the color and the repository file is untouched; then shows the
# repository file again from the palette box.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_launch

PAGE_X=16 PAGE_Y=42
pages_forward() {
  e2e_move 200 29
  local i
  for i in $(seq 1 "$1"); do xdotool click 5; sleep 0.05; done
  sleep 0.3
}
file_text() { tr -d '\r' <"$E2E_DIR/app/$1" | tr '\n' ' '; }
holds() { [ "$(file_text "$1")" = "$2" ]; }  # file text
popup_up() { [ "$(e2e_program_windows | wc -l)" -gt 1 ]; }  # a menu or a list beside the window
swatch0() { e2e_window_pixel 55 $((PAGE_Y + 17 + 14)); }  # the list's first row

pages_forward 8  # the Repository page
e2e_click $((PAGE_X + 321)) $((PAGE_Y + 121))  # Palette
e2e_wait_for "the Palette menu" popup_up
e2e_shot "palette-menu" >/dev/null
xdotool key n  # New Palette...
e2e_wait_window "New Palette"
xdotool windowfocus --sync "$E2E_FOUND_WID"
xdotool type "Brand"
xdotool key Return
e2e_wait_for "the new palette's file" test -f "$E2E_DIR/app/Brand.cls"

e2e_click 515 188  # Keep Color, black
e2e_wait_other_window "Tintora 1.0" || e2e_fail "no message box after Keep Color"
xdotool windowfocus --sync "$E2E_FOUND_WID"
xdotool key Return
e2e_wait_for "the color in the palette: $(file_text Brand.cls)" holds Brand.cls "#000000|0 "
[ ! -s "$E2E_DIR/app/default.cls" ] || e2e_fail "the repository file changed: $(file_text default.cls)"

e2e_click 520 382  # Close
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "exit status $status"
grep -q '^Palette=Brand.cls' "$E2E_DIR/app/Tintora.ini" || e2e_fail "the settings do not name the palette"

e2e_launch  # on the Repository page, showing Brand
e2e_shot "after-restart" >/dev/null
e2e_expect_window_pixel 55 $((PAGE_Y + 17 + 14)) 000000 "Brand's black swatch after the restart"

# The palette box shows the repository file again; its list is empty.
e2e_click $((PAGE_X + 321)) $((PAGE_Y + 95))
e2e_wait_for "the palette box's list" popup_up
xdotool key Home Return
not_black() { [ "$(swatch0)" != 000000 ]; }
e2e_wait_for "the repository file's empty list still shows Brand's swatch" not_black
e2e_shot "repository-again" >/dev/null
e2e_click 520 382
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "exit status $status"
grep -q '^Palette=$' "$E2E_DIR/app/Tintora.ini" || e2e_fail "the settings still name a palette: $(grep Palette "$E2E_DIR/app/Tintora.ini")"
echo "ok"
