#!/usr/bin/env bash
# What a long history file costs, measured from outside in Xvfb: the window's start
# (exec to the X map event of its window) and `tintora --pick` (the pick's click to the
# end of the process, which adds the color to the history) with a history file of
# LINES distinct colors beside a portable copy of the program. A run that takes longer
# than LIMIT seconds is cut and reported as ">LIMIT".
# Usage: bench/history-load.sh [PROGRAM] [LINES] [RUNS] [LIMIT]
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then exec dbus-run-session -- "$0" "$@"; fi
lines=${2:-1000000} limit=${4:-600}
set -- "${1:-build/release/src/tintora}" "${3:-3}"
source "$(dirname "$0")/support/xvfb.sh"

make_history() {
  awk -v n="$lines" 'BEGIN { print "Tintora color history 1"; for (i = 0; i < n; i++) printf "#%06x\n", i }' \
    >"$work/Tintora.history"
}

# Exec to the window's map, cut at the limit.
window_ms() {
  coproc XEV { exec xev -root -event substructure; }
  sleep 0.2
  local start app result line end=$((SECONDS + limit))
  start=$(date +%s%N)
  "$work/tintora" >/dev/null 2>&1 &
  app=$!
  result=">${limit}000"
  while [ $SECONDS -lt $end ]; do
    read -r -t 1 line <&"${XEV[0]}" || continue
    if [[ $line == MapNotify* ]]; then result=$((($(date +%s%N) - start) / 1000000)); break; fi
  done
  kill "$XEV_PID" "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  echo "$result"
}

# The pick's click (Return once the pointer is held) to the end of the process.
pick_ms() {
  coproc XEV { exec xev -geometry 400x400+100+100 -event mouse; }
  until xdotool search --onlyvisible --name '^Event Tester$' >/dev/null 2>&1; do sleep 0.05; done
  xdotool mousemove 300 300
  sleep 0.3
  "$work/tintora" --pick --no-copy >/dev/null 2>&1 &
  local app=$! clicked end
  while read -r line <&"${XEV[0]}"; do
    if [[ $line == LeaveNotify* ]]; then
      read -r _ <&"${XEV[0]}"; read -r mode <&"${XEV[0]}"
      [[ $mode == *NotifyGrab* ]] && break
    fi
  done
  clicked=$(date +%s%N)
  xdotool key Return
  end=$((SECONDS + limit))
  while kill -0 "$app" 2>/dev/null && [ $SECONDS -lt $end ]; do sleep 0.01; done
  if kill -0 "$app" 2>/dev/null; then
    kill "$app"; echo ">${limit}000"
  else
    echo $((($(date +%s%N) - clicked) / 1000000))
  fi
  wait "$app" 2>/dev/null || true
  kill "$XEV_PID" 2>/dev/null || true
  wait "$XEV_PID" 2>/dev/null || true
}

windows=() picks=()
make_history
size=$(stat -c %s "$work/Tintora.history")
for _ in $(seq 1 "$runs"); do
  rm -f "$work/Tintora.ini" "$work/default.cls"
  make_history
  windows+=("$(window_ms)")
  make_history
  picks+=("$(pick_ms)")
done
echo "history lines: $lines ($size bytes), runs: $runs"
echo "window mapped after (ms): ${windows[*]}"
echo "pick ended after the click (ms): ${picks[*]}"
