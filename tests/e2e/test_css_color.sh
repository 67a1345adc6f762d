#!/usr/bin/env bash
# CSS Color 4 texts pasted into the hex field: an oklch() outside sRGB becomes the
# nearest sRGB color (Tailwind's blue-500 draws as #2b7fff), a color(display-p3 ...)
# inside it keeps its color; the copy menu's lab() pastes back to the same color.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_launch
xdotool windowfocus --sync "$E2E_WID" || true

SWATCH_X=514 SWATCH_Y=72
HEX_X=500 HEX_Y=280

paste_hex() {  # text
  printf '%s' "$1" | xclip -selection clipboard -i
  e2e_click $HEX_X $HEX_Y
  sleep 0.3
  xdotool key ctrl+a ctrl+v Return
}
current_hex() {  # Ctrl+C with the focus out of the field
  xdotool key Tab
  sleep 0.2
  xdotool key ctrl+c
  sleep 0.3
  e2e_clipboard
}

paste_hex "oklch(0.623 0.214 259.815)"
e2e_expect_window_pixel $SWATCH_X $SWATCH_Y 2b7fff "oklch() outside sRGB"
e2e_shot "outside-srgb" >/dev/null
got=$(current_hex)
[ "$got" = "#2B7FFF" ] || e2e_fail "oklch(): current color $got, expected #2B7FFF"

paste_hex "color(display-p3 0.272136 0.556457 0.969004)"
e2e_expect_window_pixel $SWATCH_X $SWATCH_Y 1e90ff "color(display-p3 ...)"
got=$(current_hex)
[ "$got" = "#1E90FF" ] || e2e_fail "display-p3: current color $got, expected #1E90FF"

paste_hex "lab(58.3625 0.888484 -64.7792)"
got=$(current_hex)
[ "$got" = "#1E90FF" ] || e2e_fail "lab(): current color $got, expected #1E90FF"
echo "ok"
