#!/usr/bin/env bash
# A wide-gamut color typed into the hex field keeps its value: a Display P3 green
# beyond sRGB, copied in its own notation through the swatch's menu (Ctrl+Shift+C,
# "Copy with format", its last built-in form), comes back as the very text typed,
# while Ctrl+C gives the sRGB color the swatch shows.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_launch
xdotool windowfocus --sync "$E2E_WID" || true

HEX_X=500 HEX_Y=280
TYPED="color(display-p3 0.2 0.9 0.3)"

e2e_click $HEX_X $HEX_Y
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 40 "$TYPED"
xdotool key Return
sleep 0.3
printf '%s' "cleared" | xclip -selection clipboard -i
e2e_expect_clipboard "cleared" "xclip -i"

# The menu: W opens "Copy with format"; its items are the built-in forms in order,
# the Display P3 one the 17th and last (no user formats in a fresh profile).
xdotool key ctrl+shift+c
sleep 0.4
xdotool key w
sleep 0.4
for _ in $(seq 1 16); do xdotool key Down; done
e2e_shot "copy-with-format" >/dev/null
xdotool key Return
e2e_expect_clipboard "$TYPED" "Copy with format, color(display-p3 r g b)"
echo "p3: $(e2e_clipboard)"

# Ctrl+C with the focus out of the field: the sRGB color shown, not the value.
xdotool key Tab
sleep 0.2
xdotool key ctrl+c
for _ in $(seq 1 50); do
  got=$(e2e_clipboard)
  [ "$got" != "$TYPED" ] && break
  sleep 0.2
done
case "$got" in
  \#[0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F]) ;;
  *) e2e_fail "Ctrl+C after the P3 green: '$got', expected #RRGGBB" ;;
esac
echo "shown: $got"
echo "ok"
