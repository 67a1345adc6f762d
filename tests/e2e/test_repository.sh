#!/usr/bin/env bash
# Keeps two colors, renames one, deletes the other, undoes and redoes the delete,
# closes the program and checks the repository file beside the executable. Then, with
# the program started again: an edit of the file by another program shows in the open
# list, a color another program adds just before Keep Color stays, a cancelled rename
# changes nothing, and an imported palette is there after a restart.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_launch

# Page origin inside the window, and the list's first row.
PAGE_X=16 PAGE_Y=42
row_y() { echo $((PAGE_Y + 17 + 28 * $1 + 14)); }

# Turns the tab bar's wheel: each notch moves one page on.
pages_forward() {
  e2e_move 200 29
  local i
  for i in $(seq 1 "$1"); do xdotool click 5; sleep 0.05; done
  sleep 0.3
}

# Waits for the information box (titled like the main window) and closes it with Return.
dismiss_message() {
  local wid
  e2e_wait_other_window "Tintora 1.0" || e2e_fail "no message box after Keep Color"
  wid=$E2E_FOUND_WID
  e2e_shot "message-$1" >/dev/null
  xdotool windowfocus --sync "$wid"
  xdotool key Return
  sleep 0.3
}

# Waits until the repository file holds Text (lines joined by blanks, CR removed).
wait_file() {  # what text
  local end=$((SECONDS + 20)) got
  while :; do
    got=$(tr -d '\r' <"$E2E_DIR/app/default.cls" | tr '\n' ' ')
    [ "$got" = "$2" ] && return 0
    [ $SECONDS -ge $end ] && e2e_fail "$1: the repository file holds: $got"
    sleep 0.1
  done
}

keep_color() {
  e2e_click 515 188  # Keep Color
  dismiss_message "$1"
}

# Black, the color at start.
keep_color 1
# White from the CMYK mixer, whose bars all stand at 0: "--->" makes it current.
pages_forward 7
e2e_click $((PAGE_X + 272)) $((PAGE_Y + 51))
[ "$(e2e_window_pixel 514 72)" = "ffffff" ] || e2e_fail "the mixer's white did not become current"
keep_color 2
[ "$(tr -d '\r' <"$E2E_DIR/app/default.cls" | tr '\n' ' ')" = "#000000|0 #ffffff|16777215 " ] ||
  e2e_fail "after two keeps: $(cat -A "$E2E_DIR/app/default.cls")"

pages_forward 1
e2e_click 120 "$(row_y 0)"
e2e_click $((PAGE_X + 322)) $((PAGE_Y + 25))  # Rename...
e2e_wait_window "Rename Color"
xdotool windowfocus --sync "$E2E_FOUND_WID"
xdotool key ctrl+a
xdotool type "Night"
e2e_shot "rename" >/dev/null
xdotool key Return
sleep 0.3

e2e_click 120 "$(row_y 1)"
e2e_click $((PAGE_X + 323)) $((PAGE_Y + 51))  # Delete
wait_file "after the delete" "Night|0 "
e2e_shot "repository" >/dev/null

# The list's menu undoes the delete, Ctrl+Shift+Z redoes it, and the file follows each step.
e2e_click 120 "$(row_y 3)" 3
e2e_shot "undo-menu" >/dev/null
e2e_pointer_to $((E2E_WX + 120 + 30)) $((E2E_WY + $(row_y 3) + 10))
xdotool click 1
wait_file "after the undo" "Night|0 #ffffff|16777215 "
xdotool key ctrl+shift+z
wait_file "after the redo" "Night|0 "

e2e_click 520 382  # Close
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "exit status $status"
[ "$(od -An -c "$E2E_DIR/app/default.cls" | tr -s ' ')" = " N i g h t | 0 \r \n" ] ||
  e2e_fail "repository file holds: $(cat -A "$E2E_DIR/app/default.cls")"

# Color of row N's swatch in the list.
swatch() { e2e_window_pixel 55 "$(row_y "$1")"; }
wait_swatch() {  # what row color
  local end=$((SECONDS + 20))
  until [ "$(swatch "$2")" = "$3" ]; do
    [ $SECONDS -ge $end ] && e2e_fail "$1: row $2 shows $(swatch "$2")"
    sleep 0.1
  done
}

e2e_launch  # on the Repository page, where the window was closed
wait_swatch "after the restart" 0 000000
# Another program adds a red entry: the open list shows it.
printf 'Outside|255\r\n' >>"$E2E_DIR/app/default.cls"
wait_swatch "an outside edit" 1 ff0000
e2e_shot "outside-edit" >/dev/null
# Another program adds green just before Keep Color: both stay.
printf 'Other|65280\r\n' >>"$E2E_DIR/app/default.cls"
keep_color 3
wait_file "a keep after an outside append" "Night|0 Outside|255 Other|65280 #ffffff|16777215 "

# A cancelled rename leaves the file as it was, byte for byte.
cp "$E2E_DIR/app/default.cls" "$E2E_DIR/before-rename.cls"
e2e_click 120 "$(row_y 1)"
e2e_click $((PAGE_X + 322)) $((PAGE_Y + 25))  # Rename...
e2e_wait_window "Rename Color"
xdotool windowfocus --sync "$E2E_FOUND_WID"
xdotool type "Not this"
xdotool key Escape
sleep 0.5
cmp -s "$E2E_DIR/before-rename.cls" "$E2E_DIR/app/default.cls" || e2e_fail "a cancelled rename changed the file"

# An import is written at once (the old file kept beside it) and is there after a restart.
printf 'GIMP Palette\nName: Two\n#\n  0   0 255\tBlue\n255 255   0\tYellow\n' >"$E2E_DIR/two.gpl"
e2e_click $((PAGE_X + 321)) $((PAGE_Y + 220))  # Import...
e2e_file_dialog "Import Colors" "$E2E_DIR/two.gpl"
dismiss_message "import"
wait_file "after the import" "Blue|16711680 Yellow|65535 "
[ "$(tr -d '\r' <"$E2E_DIR/app/default.cls.bak" | tr '\n' ' ')" = "Night|0 Outside|255 Other|65280 #ffffff|16777215 " ] ||
  e2e_fail "the import's backup holds: $(cat -A "$E2E_DIR/app/default.cls.bak")"
e2e_click 520 382  # Close
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "exit status $status after the import"
e2e_launch
wait_swatch "the import after a restart" 0 0000ff
wait_swatch "the import after a restart" 1 ffff00
echo "PASS $E2E_NAME"
