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
  read -r t m < <(launch "$work/tintora")
  times+=("$t") mems+=("$m")
done

echo "runs: $runs"
echo "window mapped after (ms): ${times[*]}  median $(median "${times[@]}")"
echo "peak memory (KiB): ${mems[*]}  median $(median "${mems[@]}")"
