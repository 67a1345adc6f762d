#!/usr/bin/env bash
# A pick on a display announced as Display P3 (the root window's _ICC_PROFILE, as a
# color manager sets it): a #ff0000 pixel is color(display-p3 1 0 0), its hex is the
# sRGB color CSS maps it to, --raw gives the pixel's own #ff0000, and the loupe names the
# profile. A profile that cannot be used is said once on standard error and the pixel
# taken as sRGB.
source "$(dirname "$0")/lib.sh"
e2e_start_x
helper="$TINTORA_TEST_BIN_DIR/tintora_icc_helper"
[ -x "$helper" ] || e2e_fail "the profile helper is not built: $helper"
mkdir -p "$E2E_DIR/app"
cp "$TINTORA_BIN" "$E2E_DIR/app/tintora"
prog="$E2E_DIR/app/tintora"
trap 'pkill -f -- "^$prog --keep-clipboard" 2>/dev/null || true; e2e_cleanup' EXIT

convert -size 1280x1024 "xc:#ff0000" "$E2E_DIR/desktop.png"
display -window root "$E2E_DIR/desktop.png" 2>/dev/null || true
xdotool mousemove 600 500

pick() {  # expected-output what options...
  local expected=$1 what=$2 out status=0
  shift 2
  rm -f "$E2E_DIR"/pick.*
  (
    status=0
    "$prog" --pick --no-copy "$@" >"$E2E_DIR/pick.out" 2>"$E2E_DIR/pick.err" || status=$?
    echo "$status" >"$E2E_DIR/pick.status"
  ) &
  local end=$((SECONDS + 30))
  until [ -s "$E2E_DIR/pick.status" ]; do
    [ $SECONDS -ge $end ] && e2e_fail "$what: the pick did not end"
    xdotool key Return 2>/dev/null || true
    sleep 0.2
  done
  status=$(cat "$E2E_DIR/pick.status") out=$(cat "$E2E_DIR/pick.out")
  [ "$status" = 0 ] || e2e_fail "$what: exit status $status ($(cat "$E2E_DIR/pick.err"))"
  [ "$out" = "$expected" ] || e2e_fail "$what: printed '$out', expected '$expected'"
}

pick "#ff0000" "no profile: the pixel" --format hex
"$helper" p3
pick "color(display-p3 1 0 0)" "a P3 display, p3" --format p3
# The history keeps the pick's value beside its sRGB color.
values=$(find "$E2E_DIR" -name '*.values' | head -n 1)
[ -n "$values" ] && grep -q ' display-p3 1 0 0$' "$values" ||
  e2e_fail "the history did not keep the picked value: $(cat "$values" 2>/dev/null)"
pick "#ff0b0c" "a P3 display, hex: mapped into sRGB" --format hex
pick "oklch(64.8574% 0.299485 28.9581)" "a P3 display, oklch" --format oklch
pick "#ff0000" "a P3 display, --raw" --format hex --raw
[ ! -s "$E2E_DIR/pick.err" ] || e2e_fail "a usable profile gave messages: $(cat "$E2E_DIR/pick.err")"

# The loupe names the profile (shown while the pick runs).
rm -f "$E2E_DIR"/pick.*
(
  status=0
  "$prog" --pick --no-copy >"$E2E_DIR/pick.out" 2>"$E2E_DIR/pick.err" || status=$?
  echo "$status" >"$E2E_DIR/pick.status"
) &
end=$((SECONDS + 30))
until xdotool search --onlyvisible --name '^Loupe$' >/dev/null 2>&1; do
  [ $SECONDS -ge $end ] && e2e_fail "no loupe came up"
  sleep 0.1
done
sleep 0.3
shot=$(e2e_shot loupe-p3)
# The loupe's text band is light, the rest of the screen red: its hex names the mapped color.
read -r lx ly <<<"$(xwininfo -id "$(xdotool search --onlyvisible --name '^Loupe$' | head -n 1)" |
  awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} END {print x, y}')"
[ "$(e2e_pixel "$shot" $((lx + 3)) $((ly + 125)))" = efefef ] || e2e_fail "the loupe has no text band where expected"
end=$((SECONDS + 30))
until [ -s "$E2E_DIR/pick.status" ]; do
  [ $SECONDS -ge $end ] && e2e_fail "Escape did not end the pick"
  xdotool key Escape 2>/dev/null || true
  sleep 0.2
done

for bad in p3-cut printer empty; do
  "$helper" "$bad"
  pick "#ff0000" "a profile that cannot be used ($bad)" --format hex
  lines=$(wc -l <"$E2E_DIR/pick.err")
  [ "$lines" = 1 ] || e2e_fail "$bad: $lines lines on standard error, expected one: $(cat "$E2E_DIR/pick.err")"
  grep -q "the display's color profile cannot be used" "$E2E_DIR/pick.err" ||
    e2e_fail "$bad: standard error says: $(cat "$E2E_DIR/pick.err")"
done
echo "ok"
