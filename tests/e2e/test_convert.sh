#!/usr/bin/env bash
# tintora --convert without a display: gpl -> design tokens -> ase gives the same swatch
# file as gpl -> ase, an unreadable input or an unwritable output ends with status 1
# (and writes nothing), a usage error with 2; no settings file appears anywhere.
source "$(dirname "$0")/lib.sh"
(
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
  export HOME="$E2E_DIR/home" XDG_CONFIG_HOME="$E2E_DIR/config"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME"
  bin_dir=$(dirname "$TINTORA_BIN")
  before=$(ls -A "$bin_dir")
  work="$E2E_DIR/work"
  mkdir -p "$work"
  cd "$work"
  printf 'GIMP Palette\nName: Brand\n#\n 30 144 255\tbrand/primary\n255 136   0\tbrand/accent\n  1   2   3\tNear Black\n' >in.gpl
  err="$E2E_DIR/err"

  "$TINTORA_BIN" --convert in.gpl out.tokens.json 2>"$err" || e2e_fail "gpl -> tokens ended with status $?: $(cat "$err")"
  grep -q '"hex": "#1e90ff"' out.tokens.json || e2e_fail "the tokens file lacks brand/primary: $(cat out.tokens.json)"
  "$TINTORA_BIN" --convert out.tokens.json via-tokens.ase 2>"$err" || e2e_fail "tokens -> ase ended with status $?: $(cat "$err")"
  "$TINTORA_BIN" --convert in.gpl direct.ase 2>"$err" || e2e_fail "gpl -> ase ended with status $?: $(cat "$err")"
  [ "$(head -c 4 via-tokens.ase)" = ASEF ] || e2e_fail "the swatch file does not start with ASEF"
  cmp -s via-tokens.ase direct.ase || e2e_fail "the swatch file made through the tokens differs from the direct one"
  "$TINTORA_BIN" --convert via-tokens.ase back.gpl 2>"$err" || e2e_fail "ase -> gpl ended with status $?: $(cat "$err")"
  grep -q '^ 30 144 255	brand/primary$' back.gpl && grep -q '^  1   2   3	Near Black$' back.gpl ||
    e2e_fail "the colors did not come back: $(cat back.gpl)"
  [ ! -s "$err" ] || e2e_fail "a conversion wrote to standard error: $(cat "$err")"

  expect_status() {  # status, what standard error holds, command...
    local want=$1 says=$2 status=0
    shift 2
    "$TINTORA_BIN" "$@" >"$E2E_DIR/out" 2>"$err" || status=$?
    [ "$status" = "$want" ] || e2e_fail "'$*' ended with status $status, not $want: $(cat "$err")"
    grep -qF -- "$says" "$err" || e2e_fail "'$*' printed: $(cat "$err")"
    [ ! -s "$E2E_DIR/out" ] || e2e_fail "'$*' wrote to standard output"
  }
  expect_status 1 '"missing.gpl"' --convert missing.gpl never.ase
  expect_status 1 'no format this program writes' --convert in.gpl never.xyz
  "$TINTORA_BIN" --convert in.gpl written-only.scss || e2e_fail "gpl -> scss ended with status $?"
  expect_status 1 'not a palette format this program reads' --convert written-only.scss never.gpl
  printf '{"a": {"$type": "color", "$value": "{a}"}}' >cycle.tokens.json
  expect_status 1 'circle of aliases' --convert cycle.tokens.json never.gpl
  expect_status 2 'Usage: tintora [options]' --convert in.gpl
  expect_status 2 "unexpected argument 'third.aco'" --convert in.gpl never.ase third.aco
  ls never* >/dev/null 2>&1 && e2e_fail "a failed conversion wrote: $(ls never*)"

  [ -z "$(find "$HOME" "$XDG_CONFIG_HOME" -mindepth 1)" ] ||
    e2e_fail "files appeared in the home or config folder: $(ls -AR "$HOME" "$XDG_CONFIG_HOME")"
  [ "$(ls -A "$bin_dir")" = "$before" ] || e2e_fail "files appeared beside the program"
)
echo "PASS $E2E_NAME"
