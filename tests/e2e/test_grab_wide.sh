#!/usr/bin/env bash
# On a virtual screen as wide as two monitors side by side, the eyedropper reads its
# right half too: every point from 0,0 to the far corner is reachable, not only the
# area around the window. (Xvfb cannot split its screen into monitors, so this is one
# wide screen.)
E2E_XVFB_SCREENS="-screen 0 2560x1024x24"
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_launch

# Two colored areas in the right half, near the far corner.
patches="$E2E_DIR/patches.png"
convert -size 60x60 xc:'#ff8000' xc:'#008080' +append "$patches"
display -title patches -geometry +2420+900 "$patches" &
E2E_EXTRA_PIDS+=($!)
e2e_wait_window patches
sleep 0.5
e2e_window_origin "$E2E_FOUND_WID"
AX=$E2E_WX AY=$E2E_WY
[ "$AX" -ge 1280 ] || e2e_fail "the colored areas are not in the right half (x $AX)"

expect_swatch() { e2e_expect_window_pixel 514 72 "$@"; }  # color what

e2e_click 515 216  # Grab Color
sleep 0.3
xdotool mousemove --sync $((AX + 30)) $((AY + 30))
expect_swatch ff8000 "over the first area"
xdotool mousemove --sync $((AX + 90)) $((AY + 30))
expect_swatch 008080 "over the second area"
e2e_shot "right-half" >/dev/null
xdotool click 1
expect_swatch 008080 "after the click"
echo "PASS $E2E_NAME"
