#!/usr/bin/env bash
# Time from exec of `tintora --pick` to the pointer grabbed, measured from outside in
# Xvfb: the pointer rests in a window of xev's, which sees its LeaveNotify with mode
# NotifyGrab the moment the eyedropper takes the pointer. Each pick is then cancelled.
# It runs on a session bus of its own, as on a desktop (without one, Qt would start
# dbus-launch first).
# Usage: bench/pick-startup.sh [PROGRAM] [RUNS]
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then exec dbus-run-session -- "$0" "$@"; fi
source "$(dirname "$0")/support/xvfb.sh"

times=()
for _ in $(seq 1 "$runs"); do
  coproc XEV { exec xev -geometry 400x400+100+100 -event mouse; }
  # The pointer inside xev's window, and xev ready to report.
  until xdotool search --onlyvisible --name '^Event Tester$' >/dev/null 2>&1; do sleep 0.05; done
  xdotool mousemove 300 300
  sleep 0.3
  start=$(date +%s%N)
  "$work/tintora" --pick --no-copy >/dev/null 2>&1 &
  app=$!
  while read -r line <&"${XEV[0]}"; do
    if [[ $line == LeaveNotify* ]]; then
      read -r _ <&"${XEV[0]}"; read -r mode <&"${XEV[0]}"
      [[ $mode == *NotifyGrab* ]] && break
    fi
  done
  grabbed=$(date +%s%N)
  xdotool key Escape
  wait "$app" 2>/dev/null || true
  kill "$XEV_PID" 2>/dev/null || true
  wait "$XEV_PID" 2>/dev/null || true
  times+=($(((grabbed - start) / 1000000)))
done

echo "runs: $runs"
echo "pointer grabbed after (ms): ${times[*]}  median $(median "${times[@]}")"
