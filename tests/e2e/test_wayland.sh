#!/usr/bin/env bash
# The program on Wayland, natively (Qt's Wayland plugin, no X server at all), in a
# headless weston with a private session bus that offers no desktop portal and no tray.
# The window shows (weston's scene graph lists it); the screen-reader bus sees the
# controls; "Grab Color", pressed through that bus as a reader would press it, says
# clearly that no color picker can be reached, and so does tintora --pick (status 2);
# SIGTERM, as when the session ends, closes the window, which saves the settings, and
# the program ends normally.
source "$(dirname "$0")/lib.sh"
A11Y="/usr/bin/python3 $(dirname "$0")/a11y_client.py"

for tool in weston weston-debug dbus-daemon /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || e2e_fail "$tool is missing: run scripts/setup"
done
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
  e2e_fail "Qt's Wayland plugin is missing: run scripts/setup"

unset DISPLAY
export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=tintora-e2e

# Runs until the condition command succeeds, at most $1 seconds; fails with $2.
wait_for() {  # seconds what command...
  local end=$((SECONDS + $1)) what=$2
  shift 2
  until "$@"; do
    [ $SECONDS -ge $end ] && e2e_fail "$what"
    [ -s "$E2E_DIR/app.status" ] && e2e_fail "the program ended (status $(cat "$E2E_DIR/app.status")) while waiting: $what"
    sleep 0.2
  done
}

# The compositor, with its debug interface for the scene graph.
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug \
  --log="$E2E_DIR/weston.log" >/dev/null 2>&1 &
E2E_EXTRA_PIDS+=($!)
wait_for 30 "weston did not open its socket" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"

# A session bus of our own: no service files, so no portal can be started on it.
cat >"$E2E_DIR/session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$XDG_RUNTIME_DIR</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
dbus-daemon --config-file="$E2E_DIR/session.conf" --nofork --print-address=1 >"$E2E_DIR/bus.address" 2>"$E2E_DIR/bus.log" &
E2E_EXTRA_PIDS+=($!)
wait_for 30 "the session bus did not start" test -s "$E2E_DIR/bus.address"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_DIR/bus.address")
# The accessibility bus; it ends with the session bus.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_DIR/at-spi.log" 2>&1 &
E2E_EXTRA_PIDS+=($!)
a11y_bus_up() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}
wait_for 30 "the accessibility bus did not start" a11y_bus_up

# The program, on Wayland only, with the screen-reader bridge on as a reader would turn it on.
mkdir -p "$E2E_DIR/app"
cp "$TINTORA_BIN" "$E2E_DIR/app/tintora"
(
  cd "$E2E_DIR/app"
  QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./tintora >"$E2E_DIR/app.log" 2>&1 &
  echo $! >"$E2E_DIR/app.pid"
  status=0
  wait $! || status=$?
  echo "$status" >"$E2E_DIR/app.status"
) &
wait_for 10 "the program did not start" test -s "$E2E_DIR/app.pid"
E2E_APP_PID=$(cat "$E2E_DIR/app.pid")

# The compositor shows a top-level window with the program's title and id.
scene() { timeout 10 weston-debug scene-graph 2>/dev/null || true; }
window_shown() { scene | grep -q "top-level window 'Tintora 1.0' of io.github.tintora.Tintora"; }
wait_for 60 "weston shows no window titled 'Tintora 1.0'" window_shown
grep -q "xcb\|XWayland" "$E2E_DIR/app.log" && e2e_fail "the program went through X: $(cat "$E2E_DIR/app.log")"

# A reader finds the current-color swatch by name and hears its value.
swatch() { $A11Y find "Current color" >"$E2E_DIR/swatch.txt" 2>>"$E2E_DIR/a11y.log"; }
wait_for 60 "no control named 'Current color' on the accessibility bus" swatch
grep -q '^graphic|Current color|#[0-9A-F]\{6\}, red [0-9]*, green [0-9]*, blue [0-9]*, opacity 100%|' \
  "$E2E_DIR/swatch.txt" || e2e_fail "the swatch reads '$(cat "$E2E_DIR/swatch.txt")'"

# "Grab Color": there is no portal on this bus, and the program says so.
press() { $A11Y press "$1" 2>>"$E2E_DIR/a11y.log"; }
wait_for 30 "'Grab Color' could not be pressed" press "Grab Color"
message() { $A11Y find "No screen color can be grabbed here." >"$E2E_DIR/message.txt" 2>>"$E2E_DIR/a11y.log"; }
wait_for 30 "no message that the screen cannot be read" message
grep -q "color picker cannot be reached" "$E2E_DIR/message.txt" ||
  e2e_fail "the message does not name the missing color picker: $(cat "$E2E_DIR/message.txt")"
wait_for 30 "the message's OK button could not be pressed" press "OK"
message_gone() { ! message; }
wait_for 30 "the message did not close" message_gone
window_shown || e2e_fail "the main window went with the message"

# tintora --pick: no portal, so no color; a message and status 2, without hanging.
pick_status=0
(cd "$E2E_DIR/app" && QT_QPA_PLATFORM=wayland timeout 30 ./tintora --pick >"$E2E_DIR/pick.out" 2>"$E2E_DIR/pick.err") ||
  pick_status=$?
[ "$pick_status" = 2 ] || e2e_fail "tintora --pick ended with status $pick_status: $(cat "$E2E_DIR/pick.err")"
[ -s "$E2E_DIR/pick.out" ] && e2e_fail "tintora --pick printed a color: $(cat "$E2E_DIR/pick.out")"
grep -q "^tintora: .*color picker cannot be reached" "$E2E_DIR/pick.err" ||
  e2e_fail "tintora --pick did not say why: $(cat "$E2E_DIR/pick.err")"

# The session ends: SIGTERM closes the window, which writes the settings.
[ -e "$E2E_DIR/app/Tintora.ini" ] && e2e_fail "the settings file was there before the window closed"
kill -TERM "$E2E_APP_PID"
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "the program ended with status $status after SIGTERM"
grep -q '^\[Settings\]' "$E2E_DIR/app/Tintora.ini" 2>/dev/null || e2e_fail "SIGTERM did not save the settings"
grep -qi "segmentation\|aborted\|QFATAL\|AddressSanitizer" "$E2E_DIR/app.log" && e2e_fail "the program crashed"

echo "PASS ($E2E_NAME)"
