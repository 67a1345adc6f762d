#!/usr/bin/env bash
# The settings file survives a restart with every value, the View Settings dialog
# reorders and hides pages (kept at close), and the About box opens and closes.
source "$(dirname "$0")/lib.sh"
e2e_start_x
INI="$E2E_DIR/app/Tintora.ini"

# Clicks at client coordinates of window $1.
click_in() {  # wid x y
  e2e_window_origin "$1"
  e2e_pointer_to $((E2E_WX + $2)) $((E2E_WY + $3))
  xdotool click 1
}
close_program() {
  e2e_click 520 382  # Close
  # Not in $(...): only this shell can wait for the program it started.
  e2e_wait_exit >"$E2E_DIR/status"
  [ "$(cat "$E2E_DIR/status")" = 0 ] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
}

# 1. A file with a value other than the default for every key comes back unchanged.
mkdir -p "$E2E_DIR/app"
cat >"$INI" <<INI
; kept as written
[Settings]
Left=40
Top=50
Color=33023
Opacity=45
FollowColor=0
ShowLoupe=0
KeepHistory=0
HistorySize=50
NameKeptColors=1
ConfirmKeep=0
CopyAfterPick=hsl(h, s%, l%)
Active=2
Repo=$E2E_DIR/app/mine.cls
[SLH Box]
S=120
L=60
H=200
Visible=0
Pos=8
[RGB Box]
RBox R=10
RBox G=20
RBox B=30
GBox R=40
GBox G=50
GBox B=60
BBox R=70
BBox G=80
BBox B=90
Type=2
Visible=1
Pos=7
[Hexa Picker]
Intensity=30
Color=255
Visible=0
Pos=6
[HSL Ring]
H=100
S=110
L=120
Visible=1
Pos=5
[HSV Circle]
H=300
S=130
V=140
Visible=1
Pos=4
[Image Picker]
Visible=0
Pos=3
[Web Colors]
Color=17
Visible=1
Pos=2
[CMYK Mixer]
C=11
M=22
Y=33
K=44
Visible=1
Pos=1
[Repository]
Visible=1
Pos=0
[Contrast]
Background=8421504
Visible=0
Pos=9
[OKLCH]
L=45.50
C=0.123
H=250.5
Visible=0
Pos=10
[Schemes]
Harmony=4
HueShift=1
MixSpace=2
MixSteps=9
MixColor=65280
Visible=1
Pos=11
INI
cp "$INI" "$E2E_DIR/expected.ini"
e2e_launch
e2e_window_origin
[ "$E2E_WX,$E2E_WY" = "40,50" ] || e2e_fail "window at $E2E_WX,$E2E_WY instead of 40,50"
e2e_shot "restored" >/dev/null
close_program
cmp -s "$INI" "$E2E_DIR/expected.ini" || { diff "$E2E_DIR/expected.ini" "$INI" >&2; e2e_fail "settings changed over a restart"; }
[ -f "$E2E_DIR/app/mine.cls" ] || e2e_fail "the stored repository path was not used"

# 2. First start: View Settings moves "Repository" to the top and hides "Image Picker".
rm -f "$INI"
e2e_launch
e2e_click 348 382  # Settings...
e2e_wait_window "View Settings"
dlg=$E2E_FOUND_WID
# The caption is the dialog's own, with nothing of the program's name appended.
caption=$(xprop -id "$dlg" _NET_WM_NAME)
[ "$caption" = '_NET_WM_NAME(UTF8_STRING) = "View Settings"' ] || e2e_fail "dialog caption: $caption"
e2e_shot "view-settings" >/dev/null
# Rows are 13 pixels high from 17,17 in the dialog; the check box is at their left.
click_in "$dlg" 90 $((17 + 13 * 8 + 6))  # select "Repository"
for _ in 1 2 3 4 5 6 7 8 9; do click_in "$dlg" 234 27; done  # Move Up, once too often
click_in "$dlg" 35 $((17 + 13 * 6 + 6))  # uncheck "Image Picker", now the seventh row
e2e_shot "view-settings-changed" >/dev/null
click_in "$dlg" 234 144  # Ok
sleep 0.5
xdotool search --onlyvisible --name '^View Settings$' >/dev/null 2>&1 && e2e_fail "the dialog did not close"
e2e_shot "pages-reordered" >/dev/null

# The About box opens and Enter closes it.
e2e_click 435 382  # About...
e2e_wait_window "About Tintora 1.0"
about=$E2E_FOUND_WID
e2e_shot "about" >/dev/null
xdotool windowfocus --sync "$about"
xdotool key Return
sleep 0.5
xdotool search --onlyvisible --name '^About Tintora 1\.0$' >/dev/null 2>&1 && e2e_fail "the About box did not close"
close_program

value() {  # section key
  awk -v s="[$1]" -v k="$2" '$0 == s { on = 1; next } /^\[/ { on = 0 } on && index($0, k "=") == 1 { print substr($0, length(k) + 2); exit }' "$INI"
}
[ "$(value Repository Pos)" = 0 ] || e2e_fail "Repository Pos is $(value Repository Pos)"
[ "$(value 'SLH Box' Pos)" = 1 ] || e2e_fail "SLH Box Pos is $(value 'SLH Box' Pos)"
[ "$(value 'Image Picker' Pos)" = 6 ] || e2e_fail "Image Picker Pos is $(value 'Image Picker' Pos)"
[ "$(value 'Image Picker' Visible)" = 0 ] || e2e_fail "Image Picker is still visible"
[ "$(value 'CMYK Mixer' Visible)" = 1 ] || e2e_fail "CMYK Mixer was hidden"
[ "$(value Settings Repo)" = "$E2E_DIR/app/default.cls" ] || e2e_fail "Repo is $(value Settings Repo)"
[ "$(head -n 3 "$INI" | tr '\n' ' ')" = "[Settings] Left=10 Top=10 " ] || e2e_fail "first file starts $(head -n 3 "$INI")"

# 3. And the pages come back so at the next start, the file unchanged.
cp "$INI" "$E2E_DIR/expected.ini"
e2e_launch
close_program
cmp -s "$INI" "$E2E_DIR/expected.ini" || { diff "$E2E_DIR/expected.ini" "$INI" >&2; e2e_fail "page settings changed over a restart"; }
echo "PASS $E2E_NAME"
