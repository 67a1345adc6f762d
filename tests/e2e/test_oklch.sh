#!/usr/bin/env bash
# The OKLCH page: a drag on the plane makes the color under the pointer current (the
# swatch, the hex readout and Ctrl+C agree with the plane's pixel there), the oklch()
# text is copied, and the page's values are kept in the settings file. Then the page
# at a desktop scale of 2 and under a dark theme, where the plane beyond Display P3
# shows the page's own color.
source "$(dirname "$0")/lib.sh"
e2e_start_x
INI="$E2E_DIR/app/Tintora.ini"
mkdir -p "$E2E_DIR/app"
# The OKLCH page in front, at hue 250 (blue).
printf '[Settings]\nColor=0\nActive=10\n[OKLCH]\nL=50\nC=0.1\nH=250\n' >"$INI"
e2e_launch
xdotool windowfocus --sync "$E2E_WID" || true
sleep 0.5

PAGE_X=16 PAGE_Y=42
at() { echo $((PAGE_X + $1)) $((PAGE_Y + $2)); }
SWATCH="514 72"

e2e_expect_window_pixel $SWATCH "$(printf '%06x' 0)" "start color"
# Down and right on the plane, staying at low chroma (inside sRGB, no hatch).
e2e_drag $(at 30 40) $(at 50 120)
sleep 0.5
e2e_shot "oklch-drag" >/dev/null
plane=$(e2e_window_pixel $(at 50 120))
[ "$plane" != 000000 ] || e2e_fail "the plane is black under the pointer"
e2e_expect_window_pixel $SWATCH "$plane" "current color after the drag"
xdotool key ctrl+c
sleep 0.3
copied=$(e2e_clipboard | tr 'A-F' 'a-f')
[ "$copied" = "#$plane" ] || e2e_fail "Ctrl+C gave $copied, the plane shows #$plane"

# A second drag: the color follows again.
e2e_drag $(at 50 120) $(at 70 60)
sleep 0.5
plane2=$(e2e_window_pixel $(at 70 60))
[ "$plane2" != "$plane" ] || e2e_fail "the second drag left the color at #$plane"
e2e_expect_window_pixel $SWATCH "$plane2" "current color after the second drag"

# Alt+P copies the oklch() text.
xdotool key alt+p
sleep 0.3
case "$(e2e_clipboard)" in
  "oklch("*"% "*" 250.0)") ;;
  *) e2e_fail "copied oklch text: $(e2e_clipboard)" ;;
esac
e2e_shot "oklch-scale1" >/dev/null

e2e_click 520 382  # Close
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "exit status"
value() {  # section key
  awk -v s="[$1]" -v k="$2" '$0 == s { on = 1; next } /^\[/ { on = 0 } on && index($0, k "=") == 1 { print substr($0, length(k) + 2); exit }' "$INI" | tr -d '\r'
}
[ "$(value OKLCH H)" = 250.0 ] || e2e_fail "stored hue $(value OKLCH H)"
[ "$(value OKLCH Pos)" = 10 ] || e2e_fail "stored position $(value OKLCH Pos)"
[ "$(printf '%06x' "$(value Settings Color)" | sed 's/\(..\)\(..\)\(..\)/\3\2\1/')" = "$plane2" ] ||
  e2e_fail "stored color $(value Settings Color)"

# At scale 2: the picture is drawn, not doubled.
QT_SCALE_FACTOR=2 e2e_launch
sleep 1
e2e_window_origin
shot=$(e2e_shot "oklch-scale2")
convert "$shot" -crop "160x160+$((E2E_WX + 2 * (PAGE_X + 40)))+$((E2E_WY + 2 * (PAGE_Y + 20)))" +repage "$E2E_DIR/crop.png"
convert "$E2E_DIR/crop.png" -sample 50% -sample 200% "$E2E_DIR/doubled.png"
n=$(compare -metric AE "$E2E_DIR/crop.png" "$E2E_DIR/doubled.png" null: 2>&1 || true)
[ "${n%%.*}" -gt 1000 ] || e2e_fail "the plane looks doubled at scale 2 ($n pixels differ)"
e2e_click $((2 * 520)) $((2 * 382))
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "exit status at scale 2"

# Dark: the top-right corner of the plane (lightness near 1, chroma 0.37) is beyond P3
# and shows the page's color.
QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark e2e_launch
sleep 1
e2e_window_origin
shot=$(e2e_shot "oklch-dark")
back=$(e2e_pixel "$shot" $((E2E_WX + PAGE_X + 4)) $((E2E_WY + PAGE_Y + 4)))
corner=$(e2e_pixel "$shot" $((E2E_WX + PAGE_X + 240)) $((E2E_WY + PAGE_Y + 12)))
[ "$(printf '%d' "0x${back:0:2}")" -lt 128 ] || e2e_fail "the dark theme's page is #$back"
[ "$corner" = "$back" ] || e2e_fail "beyond P3 the plane shows #$corner, the page is #$back"
e2e_click 520 382
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "exit status under the dark theme"
echo "oklch: ok"
