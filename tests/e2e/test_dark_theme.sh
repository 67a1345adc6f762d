#!/usr/bin/env bash
# Under a dark desktop theme (Qt's GTK platform theme with Adwaita's dark variant) the
# chrome stays visible: the SLH page's hue slider arrows and the honeycomb's arrow reach
# a WCAG contrast of at least 3 against the page, measured from the screen's pixels,
# and the pickers' backgrounds are the page's own color.
source "$(dirname "$0")/lib.sh"
e2e_start_x
export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
e2e_launch
xdotool windowfocus --sync "$E2E_WID" || true
sleep 0.5

# WCAG contrast ratio of two "rrggbb" colors.
contrast() {
  awk -v a="$1" -v b="$2" 'function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
    function hex(s, i) { return index("0123456789abcdef", substr(s, i, 1)) * 16 + index("0123456789abcdef", substr(s, i + 1, 1)) - 17 }
    function lum(s) { return 0.2126 * lin(hex(s, 1)) + 0.7152 * lin(hex(s, 3)) + 0.0722 * lin(hex(s, 5)) }
    BEGIN { x = lum(a); y = lum(b); if (x < y) { t = x; x = y; y = t }; printf "%.2f\n", (x + 0.05) / (y + 0.05) }'
}

# Of the colors covering at least 8 pixels of an area (window coordinates), the one
# that stands out most against Back: prints "ratio color".
strongest() {  # shot x y w h back
  e2e_window_origin
  convert "$1" -crop "${4}x${5}+$((E2E_WX + $2))+$((E2E_WY + $3))" +repage -format %c histogram:info:- |
    awk '$1 + 0 >= 8 { for (i = 1; i <= NF; i++) if ($i ~ /^#[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]$/) print tolower(substr($i, 2)) }' |
    while read -r c; do echo "$(contrast "$c" "$6") $c"; done | sort -rn | head -n 1
}

PAGE_X=16 PAGE_Y=42
shot=$(e2e_shot "slh-dark")
e2e_window_origin
back=$(e2e_pixel "$shot" $((E2E_WX + PAGE_X + 300)) $((E2E_WY + PAGE_Y + 290)))   # the page under the pickers
light=$(awk -v c="$back" 'BEGIN { print (index("0123456789abcdef", substr(c, 1, 1)) - 1 < 8) ? "dark" : "light" }')
[ "$light" = dark ] || e2e_fail "the theme's page is #$back: no dark palette"
# The composite's background between its square and its slider is the page's.
beside=$(e2e_pixel "$shot" $((E2E_WX + PAGE_X + 288)) $((E2E_WY + PAGE_Y + 200)))
[ "$beside" = "$back" ] || e2e_fail "the SLH picker's background #$beside differs from the page #$back"
# The hue slider's arrows left and right of its strip (SLH box at 25, 10 on the page).
for band in "260 11" "289 12"; do
  set -- $band
  read -r ratio color < <(strongest "$shot" $((PAGE_X + 25 + $1)) $((PAGE_Y + 10)) "$2" 270 "$back")
  echo "hue slider arrows ($1): #$color, contrast $ratio"
  awk -v r="$ratio" 'BEGIN { exit !(r >= 3) }' || e2e_fail "hue slider arrows: contrast $ratio against the page"
done

e2e_click 200 29                                                  # Hexa Picker
sleep 0.8
shot=$(e2e_shot "hexa-dark")
# Right of the intensity bar, where its arrow points at it.
read -r ratio color < <(strongest "$shot" 294 $((PAGE_Y + 10)) 20 240 "$back")
echo "honeycomb arrow: #$color, contrast $ratio"
awk -v r="$ratio" 'BEGIN { exit !(r >= 3) }' || e2e_fail "honeycomb arrow: contrast $ratio against the page"
