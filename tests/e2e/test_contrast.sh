#!/usr/bin/env bash
# The Contrast page: the background is grabbed from the screen, the page judges the
# current gray on it, and a click on the nearest passing color makes that the current
# color; the background is kept in the settings file.
source "$(dirname "$0")/lib.sh"
e2e_start_x
INI="$E2E_DIR/app/Tintora.ini"
mkdir -p "$E2E_DIR/app"
# #777777 as the current color, the Contrast page in front.
printf '[Settings]\nColor=7829367\nActive=9\n' >"$INI"
e2e_launch

# A patch of dark slate (#203040) far from the main window, to grab the background from.
patch="$E2E_DIR/patch.png"
convert -size 80x80 xc:'#203040' "$patch"
display -title patch -geometry +1000+900 "$patch" &
E2E_EXTRA_PIDS+=($!)
e2e_wait_window patch
sleep 0.5

# Page origin inside the window; the parts in page pixels.
PAGE_X=16 PAGE_Y=42
at() { echo $((PAGE_X + $1)) $((PAGE_Y + $2)); }
back_swatch() { at 84 43; }
aa_darker() { at 225 234; }
aa_lighter() { at 325 234; }
aaa_lighter() { at 325 263; }

# On white, #777777 fails AA by a hair: the nearest passing gray is #767676.
e2e_expect_window_pixel $(back_swatch) ffffff "default background"
e2e_expect_window_pixel $(aa_darker) 767676 "AA suggestion on white"
e2e_shot "contrast-on-white" >/dev/null

# The small eyedropper takes the background from the screen.
e2e_click $(at 198 55)
sleep 0.3
xdotool mousemove --sync 1040 940
e2e_expect_window_pixel $(back_swatch) 203040 "background while grabbing"
xdotool click 1
sleep 0.3
e2e_expect_window_pixel $(back_swatch) 203040 "grabbed background"
# 3.01:1 on it: the lighter grays #969696 (AA) and #bbbbbb (AAA) are the nearest that pass.
e2e_expect_window_pixel $(aa_lighter) 969696 "AA suggestion on the slate"
e2e_expect_window_pixel $(aaa_lighter) bbbbbb "AAA suggestion on the slate"
e2e_shot "contrast-on-slate" >/dev/null

# A click makes the suggestion the current color.
e2e_click $(aa_lighter)
e2e_expect_window_pixel 514 72 969696 "current color after the click"
e2e_shot "contrast-after-click" >/dev/null

e2e_click 520 382  # Close
e2e_wait_exit >"$E2E_DIR/status"
[ "$(cat "$E2E_DIR/status")" = 0 ] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
value() {  # section key
  awk -v s="[$1]" -v k="$2" '$0 == s { on = 1; next } /^\[/ { on = 0 } on && index($0, k "=") == 1 { print substr($0, length(k) + 2); exit }' "$INI" | tr -d '\r'
}
[ "$(value Settings Color)" = 9868950 ] || e2e_fail "stored color $(value Settings Color)"
[ "$(value Contrast Background)" = 4206624 ] || e2e_fail "stored background $(value Contrast Background)"
[ "$(value Contrast Pos)" = 9 ] || e2e_fail "stored Contrast Pos $(value Contrast Pos)"
echo "PASS $E2E_NAME"
