#!/usr/bin/env bash
# `tintora --extract` without a display: the colors of a small picture, largest share
# first, in the default and a chosen format; a picture that cannot be read ends with
# status 1, a mistaken command line with 2; no settings file is written.
source "$(dirname "$0")/lib.sh"
DATA="$(cd "$(dirname "$0")/../data" && pwd)"
(
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
  # A copy of the program in a folder of its own shows whether it writes settings.
  bin_dir="$E2E_DIR/bin"
  mkdir -p "$bin_dir"
  cp "$TINTORA_BIN" "$bin_dir/tintora"
  bin="$bin_dir/tintora"
  before=$(cd "$bin_dir" && find . | sort)
  out="$E2E_DIR/out" err="$E2E_DIR/err"
  # 7 columns of #1e90ff and 3 of #ff8c00 over 9 rows; a 10th row is fully transparent red.
  picture="$DATA/extract-70-30.png"

  "$bin" --extract "$picture" >"$out" 2>"$err" || e2e_fail "--extract ended with status $?: $(cat "$err")"
  [ "$(cat "$out")" = $'#1e90ff\n#ff8c00' ] || e2e_fail "--extract printed '$(cat "$out")'"
  [ ! -s "$err" ] || e2e_fail "--extract wrote to standard error: $(cat "$err")"

  "$bin" --extract "$picture" --colors 2 --format rgb >"$out" 2>"$err" || e2e_fail "--format rgb: status $?"
  [ "$(cat "$out")" = $'rgb(30, 144, 255)\nrgb(255, 140, 0)' ] || e2e_fail "--format rgb printed '$(cat "$out")'"
  "$bin" --extract="$picture" --format '%r-%g-%b' >"$out" 2>"$err" || e2e_fail "a template: status $?"
  [ "$(cat "$out")" = $'30-144-255\n255-140-0' ] || e2e_fail "a template printed '$(cat "$out")'"

  expect_status() {  # STATUS TEXT-ON-STDERR ARGS...
    local want=$1 text=$2 status=0
    shift 2
    "$bin" "$@" >"$out" 2>"$err" || status=$?
    [ "$status" = "$want" ] || e2e_fail "$* ended with status $status (not $want): $(cat "$err")"
    [ ! -s "$out" ] || e2e_fail "$* wrote to standard output: $(cat "$out")"
    grep -qF -- "$text" "$err" || e2e_fail "$* said: $(cat "$err")"
  }
  expect_status 1 "cannot be loaded" --extract "$E2E_DIR/missing.png"
  printf 'not a picture' >"$E2E_DIR/broken.png"
  expect_status 1 "broken.png" --extract "$E2E_DIR/broken.png"
  expect_status 2 "--colors takes a number from 2 to 32, not '33'" --extract "$picture" --colors 33
  expect_status 2 "not '1'" --extract "$picture" --colors 1
  expect_status 2 "not 'many'" --extract "$picture" --colors many
  expect_status 2 "Missing value after '--extract'" --extract
  expect_status 2 "--colors goes with --extract" --colors 4
  expect_status 2 'unknown format "rbg"' --extract "$picture" --format rbg

  after=$(cd "$bin_dir" && find . | sort)
  [ "$before" = "$after" ] || e2e_fail "files appeared beside the program: $(diff <(echo "$before") <(echo "$after"))"
)
echo "PASS $E2E_NAME"
