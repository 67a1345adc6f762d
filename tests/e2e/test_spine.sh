#!/usr/bin/env bash
# The program starts, its opacity track bar follows the mouse, Close ends it with
# status 0 and an empty repository file stands beside the executable.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_launch

# The swatch (90 x 90 at 469,27 in the window) shows black at opacity 100.
[ "$(e2e_window_pixel 514 72)" = "000000" ] || e2e_fail "swatch is not black at start"

# Drag the track bar's thumb from its right end to its left end: opacity 0 shows the
# white and silver checkerboard.
e2e_drag 558 143 440 143
sleep 0.3
center=$(e2e_window_pixel 514 72)
case "$center" in
  ffffff|c0c0c0) ;;
  *) e2e_fail "swatch at opacity 0 shows $center" ;;
esac
e2e_shot "opacity-0" >/dev/null

e2e_click 520 382  # Close
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "exit status $status"
[ -f "$E2E_DIR/app/default.cls" ] || e2e_fail "default.cls was not created"
[ ! -s "$E2E_DIR/app/default.cls" ] || e2e_fail "default.cls is not empty"
echo "PASS $E2E_NAME"
