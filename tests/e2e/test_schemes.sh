#!/usr/bin/env bash
# The Schemes page: with #336699 current, "Keep all" of the ramp appends its eleven
# colors to the repository file at once, and "Export..." writes them as a GIMP
# palette that holds the same colors and names. Screenshots at scale 1 and dark.
source "$(dirname "$0")/lib.sh"
e2e_start_x
INI="$E2E_DIR/app/Tintora.ini"
mkdir -p "$E2E_DIR/app"
printf '[Settings]\nColor=10053171\nActive=11\n' >"$INI"   # #336699, the Schemes page
e2e_launch
xdotool windowfocus --sync "$E2E_WID" || true
sleep 0.8
e2e_shot "schemes-scale1" >/dev/null

# The Ramp menu (Alt+M), Keep all (K).
xdotool key alt+m
sleep 0.6
xdotool key k
sleep 0.8
list="$E2E_DIR/app/default.cls"
[ "$(grep -c '^#336699 ' "$list")" = 11 ] || e2e_fail "repository after Keep all: $(cat -A "$list")"
grep -qx '#336699 600|10053171' <(tr -d '\r' <"$list") || e2e_fail "the base is not at step 600: $(cat -A "$list")"

# The Ramp menu, Export... (E), as a GIMP palette.
xdotool key alt+m
sleep 0.6
xdotool key e
e2e_file_dialog "Export Colors" "$E2E_DIR/brand.gpl"
out="$E2E_DIR/brand.gpl"
[ -s "$out" ] || e2e_fail "no palette written"
head -n 1 "$out" | grep -q '^GIMP Palette' || e2e_fail "not a GIMP palette: $(head -n 3 "$out")"
grep -Eq '^ *51 +102 +153[[:space:]]+#336699 600$' <(tr -d '\r' <"$out") || e2e_fail "the base is missing: $(cat "$out")"
rows() { tr -d '\r' <"$out" | grep -E '^ *[0-9]+ +[0-9]+ +[0-9]+[[:space:]]+#336699 '; }
[ "$(rows | wc -l)" = 11 ] || e2e_fail "exported $(rows | wc -l) colors: $(cat "$out")"
# The exported colors are the kept ones, in the same order.
kept=$(tr -d '\r' <"$list" | grep '^#336699 ' | cut -d'|' -f2 | while read -r v; do
  printf '%d %d %d\n' $((v & 255)) $(((v >> 8) & 255)) $(((v >> 16) & 255)); done)
exported=$(rows | awk '{ print $1, $2, $3 }')
[ "$kept" = "$exported" ] || e2e_fail "exported colors differ from the kept ones"
e2e_click 520 382
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "exit status"

QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark e2e_launch
sleep 1
e2e_shot "schemes-dark" >/dev/null
e2e_click 520 382
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "exit status under the dark theme"
echo "schemes: ok"
