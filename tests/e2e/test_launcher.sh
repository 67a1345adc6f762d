#!/usr/bin/env bash
# The `tintora` executable links the C library alone: each library it linked would be
# searched first by every symbol lookup the program's library makes while it loads.
# --pick loads the pick module; a pick module that cannot be used is named on standard
# error and the pick goes through Qt, which still says why the screen cannot be read.
source "$(dirname "$0")/lib.sh"

# A sanitizer build adds its runtimes; nothing else may come.
needed=$(readelf -d "$TINTORA_BIN" | awk '/NEEDED/ {gsub(/[][]/, "", $5); print $5}' | grep -Ev '^lib(a|ub)san\.' || true)
[ "$needed" = libc.so.6 ] || e2e_fail "the executable links: $(echo $needed)"

# A library of the right name without the pick's entry point, found first.
mkdir -p "$E2E_DIR/other"
cp "$(ldconfig -p | awk '$1 == "libdl.so.2" {print $NF; exit}')" "$E2E_DIR/other/libtintora-pick.so"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LD_LIBRARY_PATH="$E2E_DIR/other" "$TINTORA_BIN" --pick \
  >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
[ "$status" = 2 ] || e2e_fail "without the pick module the status is $status: $(cat "$E2E_DIR/err")"
grep -q "the X11 pick cannot be loaded (.*TintoraQuickPick.*); picking through Qt instead" "$E2E_DIR/err" ||
  e2e_fail "without the pick module it says: $(cat "$E2E_DIR/err")"
grep -q "cannot read the screen: no display" "$E2E_DIR/err" ||
  e2e_fail "the pick through Qt says: $(cat "$E2E_DIR/err")"
[ ! -s "$E2E_DIR/out" ] || e2e_fail "without the pick module it printed $(cat "$E2E_DIR/out")"
echo "PASS $E2E_NAME"
