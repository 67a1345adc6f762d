#!/usr/bin/env bash
# A settings file with the most copy formats the program reads (100), a quarter of
# them with templates over 400 characters that it cannot offer: after a start and
# Close the [Copy Formats] section holds all 100, each exactly as it was.
source "$(dirname "$0")/lib.sh"
e2e_start_x
INI="$E2E_DIR/app/Tintora.ini"
mkdir -p "$E2E_DIR/app"

long=$(printf 'x%.0s' $(seq 1 450))
{
  echo "[Copy Formats]"
  echo "Count=100"
  for i in $(seq 1 100); do
    echo "Name$i=format$i"
    if [ $((i % 4)) = 0 ]; then
      echo "Template$i=\"%hex $i $long\""
    else
      echo "Template$i=\"%r-%g-%b $i\""
    fi
  done
} >"$INI"
section() { tr -d '\r' <"$1" | awk '/^\[/ { inside = ($0 == "[Copy Formats]") } inside && NF'; }
section "$INI" >"$E2E_DIR/before.txt"

e2e_launch
e2e_click 520 382  # Close
e2e_wait_exit >"$E2E_DIR/status"
[ "$(cat "$E2E_DIR/status")" = 0 ] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
grep -q '^\[Settings\]' "$INI" || e2e_fail "Close did not write the settings"
section "$INI" >"$E2E_DIR/after.txt"
diff "$E2E_DIR/before.txt" "$E2E_DIR/after.txt" >"$E2E_DIR/diff.txt" ||
  e2e_fail "the copy formats changed at Close: $(head -c 600 "$E2E_DIR/diff.txt")"
echo "PASS ($E2E_NAME)"
