#!/usr/bin/env bash
# The command line needs no display: --help and --version print and end with status 0,
# an unknown option ends with status 2 and the usage on standard error, no window.
source "$(dirname "$0")/lib.sh"
(
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
  out="$E2E_DIR/out" err="$E2E_DIR/err"
  "$TINTORA_BIN" --version >"$out" 2>"$err" || e2e_fail "--version ended with status $?"
  [ "$(cat "$out")" = "Tintora 1.0" ] || e2e_fail "--version printed '$(cat "$out")'"
  "$TINTORA_BIN" --help >"$out" 2>"$err" || e2e_fail "--help ended with status $?"
  head -n 1 "$out" | grep -qx 'Usage: tintora \[options\]' || e2e_fail "--help printed '$(head -n 1 "$out")'"
  [ ! -s "$err" ] || e2e_fail "--help wrote to standard error: $(cat "$err")"
  status=0
  "$TINTORA_BIN" --frobnicate >"$out" 2>"$err" || status=$?
  [ "$status" = 2 ] || e2e_fail "an unknown option ended with status $status: $(cat "$err")"
  [ ! -s "$out" ] || e2e_fail "an unknown option wrote to standard output"
  grep -q "Unknown option 'frobnicate'" "$err" && grep -q '^Usage: tintora \[options\]' "$err" ||
    e2e_fail "an unknown option printed: $(cat "$err")"
)
echo "PASS $E2E_NAME"
