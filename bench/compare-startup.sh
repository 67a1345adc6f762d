#!/usr/bin/env bash
# Launch time and peak memory of Tintora side by side with another program, launches
# alternated in one Xvfb session: time from exec to the X map event of the first window,
# and the peak resident memory (VmHWM) once it is up. Prints both medians and Tintora's
# ratios to the other. The other is by default the floor: the same window in plain Qt
# Widgets (bench/startup_floor.cpp, built beside the program); any other color picker
# can be named instead (kcolorchooser).
# Usage: bench/compare-startup.sh [PROGRAM] [RUNS] [OTHER]
set -euo pipefail
source "$(dirname "$0")/support/xvfb.sh"
other=${3:-$(dirname "$prog")/../bench/startup_floor}
if [[ $other == */* ]]; then
  [ -x "$other" ] || { echo "$other is not built (cmake --build ... --target startup_floor)" >&2; exit 2; }
  other=$(realpath "$other")
else
  command -v "$other" >/dev/null || { echo "$other is not installed (apt install $other)" >&2; exit 2; }
fi
name=$(basename "$other")
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME"

t_times=() t_mems=() o_times=() o_mems=()
for _ in $(seq 1 "$runs"); do
  rm -f "$work/Tintora.ini" "$work/default.cls"
  read -r t m < <(launch "$work/tintora")
  t_times+=("$t") t_mems+=("$m")
  read -r t m < <(launch "$other")
  o_times+=("$t") o_mems+=("$m")
done

tt=$(median "${t_times[@]}") tm=$(median "${t_mems[@]}")
ot=$(median "${o_times[@]}") om=$(median "${o_mems[@]}")
echo "runs: $runs, load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "tintora mapped (ms): ${t_times[*]}  median $tt"
echo "tintora peak memory (KiB): ${t_mems[*]}  median $tm"
echo "$name mapped (ms): ${o_times[*]}  median $ot"
echo "$name peak memory (KiB): ${o_mems[*]}  median $om"
awk -v a="$tt" -v b="$ot" -v c="$tm" -v d="$om" -v n="$name" \
  'BEGIN {printf "ratios to %s: start-up %.2f, memory %.2f\n", n, a / b, c / d}'
