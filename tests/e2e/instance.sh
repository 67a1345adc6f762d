# Shared steps of the tests of the single-instance channel and the files' locks. Source
# it after lib.sh. Without a session bus the running program is found through a lock
# and a local socket in the runtime folder, named after a digest of the folder that
# holds its files (the test's copy keeps them beside itself, in $E2E_DIR/app).
E2E_PEERS="/usr/bin/python3 $(dirname "${BASH_SOURCE[0]}")/socket_peers.py"
E2E_A11Y="/usr/bin/python3 $(dirname "${BASH_SOURCE[0]}")/a11y_client.py"

# The runtime folder's lock and socket for the copy in $E2E_DIR/app, without the
# ".lock" and ".socket" endings.
e2e_instance_base() {
  printf '%s/tintora-%s' "$XDG_RUNTIME_DIR" "$(printf '%s' "$E2E_DIR/app" | sha1sum | cut -c1-16)"
}

# Starts the program again in its folder and waits for it to end (up to 30 s); prints
# its exit status (124 when it did not end). Its output goes to $E2E_DIR/again.log.
e2e_start_again() {
  local status=0
  (cd "$E2E_DIR/app" && timeout 30 ./tintora >"$E2E_DIR/again.log" 2>&1) || status=$?
  echo "$status"
}

# Starts the program again in its folder and leaves it running (output in
# $E2E_DIR/beside.log); sets E2E_BESIDE_PID. The cleanup ends it.
e2e_start_beside() {
  (cd "$E2E_DIR/app" && exec ./tintora >"$E2E_DIR/beside.log" 2>&1) &
  E2E_BESIDE_PID=$!
  E2E_EXTRA_PIDS+=("$E2E_BESIDE_PID")
}

# The number of visible main windows and message boxes of process $1.
e2e_windows_of() { xdotool search --all --onlyvisible --pid "$1" --name '^Tintora 1\.0$' 2>/dev/null | wc -l; }

# A private session bus with a screen-reader bus beside it (the single instance then
# goes through the session bus). Programs started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# show their texts there, e2e_wait_text reads them.
e2e_start_buses() {
  local address pid
  read -r address pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd ' ')
  export DBUS_SESSION_BUS_ADDRESS=$address
  E2E_EXTRA_PIDS+=("$pid")
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_DIR/at-spi.log" 2>&1 &
  E2E_EXTRA_PIDS+=($!)
  e2e_wait_for "the screen-reader bus did not start" e2e_a11y_bus_up
}
e2e_a11y_bus_up() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress >/dev/null 2>&1
}

# Waits (up to 30 s) for a text holding $1 in a program on the screen-reader bus (a
# message box's label, say); prints what the reader sees ("role|name|description|value").
e2e_wait_text() {
  local end=$((SECONDS + 30)) line
  until line=$($E2E_A11Y find "$1" 2>/dev/null); do
    [ $SECONDS -ge $end ] && e2e_fail "no text holding '$1' on the screen"
    sleep 0.3
  done
  printf '%s\n' "$line"
}

# Presses the button named $1 of a program on the screen-reader bus (OK of a message box).
e2e_press() { $E2E_A11Y press "$1" >/dev/null || e2e_fail "no button '$1' to press"; }

# Milliseconds since some fixed moment, for the report of how long a step took.
e2e_ms() { echo $(($(date +%s%N) / 1000000)); }
