# Shared start of the launch benchmarks: PROGRAM and RUNS from the command line, a
# private Xvfb (1280x1024) in a throwaway folder $work holding a copy of the program as
# $work/tintora. Source it from a script run with "set -euo pipefail".
prog=$(realpath "${1:-build/release/src/tintora}")
runs=${2:-10}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

mkfifo "$work/fd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/fd" 2>/dev/null &
xvfb=$!
read -r display <"$work/fd"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"
cp "$prog" "$work/tintora"

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Starts $@, waits for its first window to be mapped (the X map event, watched on the
# root window with xev) and for it to settle; prints "ms KiB": the time from exec to the
# map, and the peak resident memory (VmHWM) once it is up. Ends the program.
launch() {
  coproc XEV { exec xev -root -event substructure; }
  sleep 0.2
  local start mapped app mem
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  app=$!
  while read -r line <&"${XEV[0]}"; do
    if [[ $line == MapNotify* ]]; then break; fi
  done
  mapped=$(date +%s%N)
  kill "$XEV_PID" 2>/dev/null || true
  sleep 0.5
  mem=$(awk '/VmHWM/ {print $2}' "/proc/$app/status")
  kill "$app"
  wait "$app" 2>/dev/null || true
  echo "$(((mapped - start) / 1000000)) $mem"
}
