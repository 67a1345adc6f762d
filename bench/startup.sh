#!/usr/bin/env bash
# Launch time and peak memory of the real program in Xvfb, measured from outside:
# time from exec to the X map event of its window (watched on the root window with
# xev), and the peak resident memory (VmHWM) once the window is up.
# Usage: bench/startup.sh [PROGRAM] [RUNS]
set -euo pipefail
source "$(dirname "$0")/support/xvfb.sh"

times=() mems=()
for _ in $(seq 1 "$runs"); do
  rm -f "$work/Tintora.ini" "$work/default.cls"
  coproc XEV { exec xev -root -event substructure; }
  sleep 0.2
  start=$(date +%s%N)
  "$work/tintora" >/dev/null 2>&1 &
  app=$!
  while read -r line <&"${XEV[0]}"; do
    if [[ $line == MapNotify* ]]; then break; fi
  done
  mapped=$(date +%s%N)
  kill "$XEV_PID" 2>/dev/null || true
  sleep 0.5
  mems+=("$(awk '/VmHWM/ {print $2}' "/proc/$app/status")")
  kill "$app"
  wait "$app" 2>/dev/null || true
  times+=($(((mapped - start) / 1000000)))
done

echo "runs: $runs"
echo "window mapped after (ms): ${times[*]}  median $(median "${times[@]}")"
echo "peak memory (KiB): ${mems[*]}  median $(median "${mems[@]}")"
