#!/usr/bin/env bash
# Palettes in and out: imports a GIMP palette into the repository, keeps a color,
# exports the list as a swatch exchange file and as CSS and checks both files; then
# chooses a palette GIMP ships on the Web Colors page and picks one of its cells.
source "$(dirname "$0")/lib.sh"
e2e_start_x
# Only the system's palettes (GIMP's, from gimp-data) and none of a user's.
export HOME="$E2E_DIR/home" XDG_CONFIG_HOME="$E2E_DIR/config" XDG_DATA_HOME="$E2E_DIR/data" XDG_DATA_DIRS=/usr/share
mkdir -p "$HOME"
[ -f /usr/share/gimp/2.0/palettes/Bears.gpl ] || e2e_fail "gimp-data is not installed (scripts/setup installs it)"
printf 'GIMP Palette\nName: Warm\n#\n255 128   0\tOrange\n200  30  30\tBrick Red\n250 220 120\n' >"$E2E_DIR/warm.gpl"
e2e_launch

PAGE_X=16 PAGE_Y=42
pages() {  # wheel notches on the tab bar: 5 moves on, 4 moves back
  e2e_move 200 29
  local i
  for i in $(seq 1 "$2"); do xdotool click "$1"; sleep 0.05; done
  sleep 0.3
}
wait_for_file() {  # path
  local end=$((SECONDS + 20))
  until [ -s "$1" ]; do
    [ $SECONDS -ge $end ] && e2e_fail "$1 was not written"
    sleep 0.1
  done
  sleep 0.2
}

# 1. Repository: import the GIMP palette, keep black, export .ase and .css.
pages 5 8
e2e_click $((PAGE_X + 321)) $((PAGE_Y + 220))  # Import...
e2e_file_dialog "Import Colors" "$E2E_DIR/warm.gpl"
e2e_shot "imported" >/dev/null
e2e_click 515 188  # Keep Color
e2e_wait_other_window "Tintora 1.0" || e2e_fail "no message box after Keep Color"
xdotool windowfocus --sync "$E2E_FOUND_WID"
xdotool key Return
end=$((SECONDS + 20))
want="Orange|33023 Brick Red|1973960 #fadc78|7920890 #000000|0 "
until [ "$(tr -d '\r' <"$E2E_DIR/app/default.cls" | tr '\n' ' ')" = "$want" ]; do
  [ $SECONDS -ge $end ] && e2e_fail "the repository file holds: $(cat -A "$E2E_DIR/app/default.cls")"
  sleep 0.1
done

e2e_click $((PAGE_X + 321)) $((PAGE_Y + 249))  # Export...
e2e_file_dialog "Export Colors" "$E2E_DIR/out.ase"
wait_for_file "$E2E_DIR/out.ase"
# "ASEF", version 1.0, 6 blocks: the group, four colors, the group's end.
header=$(head -c 12 "$E2E_DIR/out.ase" | od -An -tx1 | tr -s ' ')
[ "$header" = " 41 53 45 46 00 01 00 00 00 00 00 06" ] || e2e_fail "swatch exchange header: $header"
# The group is named after the file, and "Brick Red" is there in UTF-16.
od -An -tx1 -v "$E2E_DIR/out.ase" | tr -d ' \n' | grep -q "c0010000000a0004006f007500740000" ||
  e2e_fail "no group named out in out.ase"
od -An -tx1 -v "$E2E_DIR/out.ase" | tr -d ' \n' | grep -q "000a0042007200690063006b0020005200650064" ||
  e2e_fail "no color named Brick Red in out.ase"

e2e_click $((PAGE_X + 321)) $((PAGE_Y + 249))  # Export...
e2e_file_dialog "Export Colors" "$E2E_DIR/out.css"
wait_for_file "$E2E_DIR/out.css"
expected=':root {
  --orange: #ff8000;
  --brick-red: #c81e1e;
  --fadc78: #fadc78;
  --000000: #000000;
}'
[ "$(cat "$E2E_DIR/out.css")" = "$expected" ] || e2e_fail "out.css holds: $(cat "$E2E_DIR/out.css")"

# 2. Web Colors: the drop-down lists GIMP's palettes when opened; Bears comes first.
pages 4 2
e2e_click $((PAGE_X + 24 + 162)) $((PAGE_Y + 274 + 11))
sleep 0.5
e2e_shot "palette-list" >/dev/null
xdotool key Down Return
sleep 0.5
e2e_shot "bears" >/dev/null
# Bears' fourth color is 72 56 56.
e2e_click $((PAGE_X + 24 + 9 + 18 * 3)) $((PAGE_Y + 16 + 9))
e2e_expect_window_pixel 514 72 483838 "the palette's cell did not become the current color"

e2e_click 520 382  # Close
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "exit status $status"
grep -q '^Palette=/usr/share/gimp/2.0/palettes/Bears.gpl' "$E2E_DIR/app/Tintora.ini" ||
  e2e_fail "the chosen palette was not kept: $(grep -A4 'Web Colors' "$E2E_DIR/app/Tintora.ini")"
grep -A4 '^\[Web Colors\]' "$E2E_DIR/app/Tintora.ini" | grep -q '^Color=3' || e2e_fail "the chosen cell was not kept"
echo "PASS $E2E_NAME"
