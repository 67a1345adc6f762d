# Shared steps of the end-to-end tests: a private Xvfb, a copy of the program in a
# temporary folder (it keeps its files beside the executable), window lookup, mouse
# and screenshots. Source it, then call e2e_start_x and e2e_launch.
set -euo pipefail

: "${TINTORA_BIN:?TINTORA_BIN must name the built program}"
E2E_NAME=$(basename "${BASH_SOURCE[1]:-$0}" .sh)
E2E_ARTIFACTS=${TINTORA_TEST_BIN_DIR:-/tmp}/e2e-artifacts
mkdir -p "$E2E_ARTIFACTS"
E2E_DIR=$(mktemp -d "/tmp/tintora-e2e-$E2E_NAME.XXXXXX")
E2E_XVFB_PID=""
E2E_APP_PID=""
E2E_WID=""

e2e_cleanup() {
  local i
  # A program that has ended is not killed: its number may belong to another process
  # by now (process numbers wrap quickly with many short-lived tools).
  if [ -n "$E2E_APP_PID" ] && [ ! -e "$E2E_DIR/app.status" ]; then
    kill "$E2E_APP_PID" 2>/dev/null || true
    # The runner shell writes the killed program's status into the folder: let it
    # finish (briefly) before the folder goes, so neither trips over the other.
    for i in $(seq 1 40); do
      [ -e "$E2E_DIR/app.status" ] && break
      sleep 0.05
    done
  fi
  for extra in "${E2E_EXTRA_PIDS[@]:-}"; do [ -n "$extra" ] && kill "$extra" 2>/dev/null || true; done
  if [ -n "$E2E_XVFB_PID" ]; then
    # The display is free for the next test only once its server has gone.
    kill "$E2E_XVFB_PID" 2>/dev/null || true
    for i in $(seq 1 100); do
      kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
      sleep 0.05
    done
  fi
  rm -rf "$E2E_DIR" 2>/dev/null || true
}
trap e2e_cleanup EXIT
E2E_EXTRA_PIDS=()

e2e_fail() {
  echo "FAIL ($E2E_NAME): $*" >&2
  if [ -s "$E2E_DIR/app.log" ]; then
    echo "-- last lines the program printed:" >&2
    tail -n 30 "$E2E_DIR/app.log" >&2
  fi
  if [ -s "$E2E_DIR/xvfb.log" ]; then
    echo "-- last lines the X server printed:" >&2
    tail -n 10 "$E2E_DIR/xvfb.log" >&2
  fi
  e2e_shot "failure" || true
  exit 1
}

# Starts Xvfb on a free display (1280x1024, 24 bit) and exports DISPLAY. Other
# screens can be given as Xvfb arguments in E2E_XVFB_SCREENS. The server does not
# reset when its last client leaves, so a program started right after another one
# ended never meets a server in the middle of a reset.
e2e_start_x() {
  local fifo="$E2E_DIR/displayfd"
  mkfifo "$fifo"
  # shellcheck disable=SC2086
  Xvfb -displayfd 3 ${E2E_XVFB_SCREENS:--screen 0 1280x1024x24} -nolisten tcp -noreset 3>"$fifo" 2>"$E2E_DIR/xvfb.log" &
  E2E_XVFB_PID=$!
  local display
  read -r -t 20 display <"$fifo" || e2e_fail "Xvfb did not start"
  export DISPLAY=":$display"
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# Copies the program into the test folder and starts it there; given a path, starts
# that program where it is instead (an installed or unpacked copy). Does not wait for
# a window; sets E2E_APP_PID.
# A runner shell waits for the program and writes its exit status to app.status, so
# the status can be read from any shell, subshells included.
e2e_start_program() {
  local program=${1:-}
  if [ -z "$program" ]; then
    mkdir -p "$E2E_DIR/app"
    cp "$TINTORA_BIN" "$E2E_DIR/app/tintora"
    program="$E2E_DIR/app/tintora"
  fi
  rm -f "$E2E_DIR/app.pid" "$E2E_DIR/app.status"
  (
    cd "$(dirname "$program")"
    "$program" >"$E2E_DIR/app.log" 2>&1 &
    echo $! >"$E2E_DIR/app.pid"
    status=0
    wait $! || status=$?
    echo "$status" >"$E2E_DIR/app.status"
  ) &
  local i
  for i in $(seq 1 100); do
    [ -s "$E2E_DIR/app.pid" ] && break
    sleep 0.05
  done
  E2E_APP_PID=$(cat "$E2E_DIR/app.pid")
}

# Starts the program as e2e_start_program does and waits for its main window; sets
# E2E_WID.
e2e_launch() {
  e2e_start_program "$@"
  e2e_wait_window "Tintora 1.0" app
  E2E_WID=$E2E_FOUND_WID
}

# Waits (up to 60 s: a sanitized build starts slowly on a busy machine) for a visible
# window whose title is exactly $1; sets E2E_FOUND_WID. With "app" as $2 it gives up
# at once when the program has ended.
e2e_wait_window() {
  local title=$1 i
  for i in $(seq 1 600); do
    E2E_FOUND_WID=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    [ -n "$E2E_FOUND_WID" ] && return 0
    if [ "${2:-}" = app ] && [ -s "$E2E_DIR/app.status" ]; then
      e2e_fail "the program ended (status $(cat "$E2E_DIR/app.status")) before its window showed"
    fi
    sleep 0.1
  done
  e2e_fail "no window titled '$title'"
}

# Window origin on the screen: sets E2E_WX, E2E_WY.
e2e_window_origin() {
  eval "$(xdotool getwindowgeometry --shell "${1:-$E2E_WID}")"
  E2E_WX=$X
  E2E_WY=$Y
}

# Moves the pointer to screen coordinates and waits until it is there. A synced move
# to where the pointer already is would wait for a motion that never comes, so that
# move is skipped.
e2e_pointer_to() {  # x y
  local here
  here=$(xdotool getmouselocation | sed -n 's/^x:\([0-9-]*\) y:\([0-9-]*\) .*/\1 \2/p')
  [ "$here" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
}

# Mouse actions at client coordinates of the main window.
e2e_move() {
  e2e_window_origin
  e2e_pointer_to $((E2E_WX + $1)) $((E2E_WY + $2))
}
e2e_click() {
  e2e_move "$1" "$2"
  xdotool click "${3:-1}"
}
e2e_drag() {  # x1 y1 x2 y2
  e2e_move "$1" "$2"
  xdotool mousedown 1
  local steps=8 i
  for i in $(seq 1 $steps); do
    e2e_pointer_to $((E2E_WX + $1 + ($3 - $1) * i / steps)) $((E2E_WY + $2 + ($4 - $2) * i / steps))
  done
  xdotool mouseup 1
}

# Screenshot of the whole screen into the artifacts folder; prints its path.
e2e_shot() {
  local file="$E2E_ARTIFACTS/$E2E_NAME-$1.png"
  import -window root "$file" 2>/dev/null
  echo "$file"
}

# The 0xRRGGBB pixel at screen coordinates of a screenshot, as "rrggbb".
e2e_pixel() {  # file x y
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-Fa-f]\{6\}' | tr -d '#' | tr 'A-F' 'a-f'
}

# Pixel at client coordinates of the main window in a fresh screenshot.
e2e_window_pixel() {
  e2e_window_origin
  local shot
  shot=$(e2e_shot "probe")
  e2e_pixel "$shot" $((E2E_WX + $1)) $((E2E_WY + $2))
}

# Waits (up to 20 s: a loaded machine paints late) until the pixel at client
# coordinates of the main window is Color ("rrggbb"); fails with What otherwise.
e2e_expect_window_pixel() {  # x y color what
  local got end=$((SECONDS + 20))
  while :; do
    got=$(e2e_window_pixel "$1" "$2")
    [ "$got" = "$3" ] && return 0
    [ $SECONDS -ge $end ] && break
    sleep 0.1
  done
  e2e_fail "$4: pixel ($1, $2) shows $got, expected $3"
}

# The eyedropper's window: it is up from the start of a grab to its end.
e2e_grabbing() { xdotool search --onlyvisible --name '^Pick a color\.\.\.$' >/dev/null 2>&1; }
e2e_wait_grab() {
  local end=$((SECONDS + 30))
  until e2e_grabbing; do
    [ $SECONDS -ge $end ] && e2e_fail "the grab did not begin"
    sleep 0.05
  done
}
e2e_wait_grab_end() {
  local end=$((SECONDS + 30))
  while e2e_grabbing; do
    [ $SECONDS -ge $end ] && e2e_fail "the grab did not end"
    sleep 0.05
  done
}

# The program's visible windows with their size and place on the screen, a line
# each: "id width height x y". A window that goes while it is looked at is left out.
e2e_program_windows() {
  local id
  for id in $(xdotool search --onlyvisible --classname '^tintora$' 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
      /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
      /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} /Map State:/ {m = $3}
      END { if (m == "IsViewable" && w != "") print id, w, h, x, y }'
  done
}

# Waits (up to $2 seconds, default 10) for a visible window titled exactly $1 other
# than the main window (the program's message boxes carry its title); sets E2E_FOUND_WID.
e2e_wait_other_window() {
  local i
  for i in $(seq 1 $((${2:-10} * 10))); do
    E2E_FOUND_WID=$(xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null | grep -v "^$E2E_WID\$" | head -n 1 || true)
    [ -n "$E2E_FOUND_WID" ] && return 0
    sleep 0.1
  done
  return 1
}

# Types Path into Qt's file dialog titled $1 (open or save), presses Return and waits
# (up to 30 s) for the dialog to close.
e2e_file_dialog() {  # title path
  e2e_wait_window "$1"
  xdotool windowfocus --sync "$E2E_FOUND_WID"
  sleep 0.3
  xdotool type "$2"
  xdotool key Return
  local end=$((SECONDS + 30))
  while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
    [ $SECONDS -ge $end ] && e2e_fail "the $1 dialog stayed open"
    sleep 0.1
  done
}

# Waits for the program to end (up to 60 s); prints its exit status.
e2e_wait_exit() {
  local i
  for i in $(seq 1 600); do
    if [ -s "$E2E_DIR/app.status" ]; then
      cat "$E2E_DIR/app.status"
      E2E_APP_PID=""
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "program did not end"
}

# Clipboard text (the CLIPBOARD selection).
e2e_clipboard() { xclip -selection clipboard -o 2>/dev/null || true; }
# Waits (up to 20 s) until the clipboard holds Text; fails the test naming What.
e2e_expect_clipboard() {  # text what
  local i got=""
  for i in $(seq 1 100); do
    got=$(e2e_clipboard)
    [ "$got" = "$1" ] && return 0
    sleep 0.2
  done
  e2e_fail "$2: clipboard holds '$got', expected '$1'"
}

# A small window manager (twm: no title bars, windows where programs put them), for
# tests that minimize and restore windows.
e2e_start_wm() {
  printf 'RandomPlacement\nUsePPosition "on"\nNoTitle\n' >"$E2E_DIR/twmrc"
  twm -f "$E2E_DIR/twmrc" >"$E2E_DIR/twm.log" 2>&1 &
  E2E_EXTRA_PIDS+=($!)
  sleep 0.5
}

# A notification area (trayer) along the top edge of the screen; sets E2E_TRAY_PID.
e2e_start_tray() {
  trayer --edge top --align right --widthtype pixel --width 120 --height 24 --expand false \
    >"$E2E_DIR/trayer.log" 2>&1 &
  E2E_TRAY_PID=$!
  E2E_EXTRA_PIDS+=($E2E_TRAY_PID)
  e2e_wait_window panel
}

# Runs a command until it succeeds, failing the test with What after 30 s.
e2e_wait_for() {  # what command...
  local what=$1 end=$((SECONDS + 30))
  shift
  until "$@"; do
    [ $SECONDS -ge $end ] && e2e_fail "$what"
    sleep 0.1
  done
}

# Map state of a window: IsViewable, IsUnMapped or IsUnviewable.
e2e_map_state() { xwininfo -id "${1:-$E2E_WID}" | awk '/Map State:/ {print $3}'; }
