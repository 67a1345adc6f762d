#!/usr/bin/env bash
# The program from the Debian package, unpacked and started where it lies under Xvfb:
# its windows carry its icon and the class its desktop entry names, and it keeps its
# settings and repository in the XDG folders of a throwaway home, nothing beside its
# executable (even though, run as root, it could write there).
: "${TINTORA_DEB:?TINTORA_DEB must name the built package}"
: "${TINTORA_APP_ID:?TINTORA_APP_ID must name the application id}"
TINTORA_BIN=${TINTORA_BIN:-unused}
source "$(dirname "$0")/../e2e/lib.sh"

root="$E2E_DIR/root"
dpkg-deb -x "$TINTORA_DEB" "$root"
program="$root/usr/bin/tintora"
file -b "$program" | grep -q ', stripped' || e2e_fail "the packaged program is not stripped"
before=$(ls -A "$root/usr/bin")

export HOME="$E2E_DIR/home"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DATA_HOME
"$program" --version >"$E2E_DIR/version" || e2e_fail "--version failed"
[ "$(cat "$E2E_DIR/version")" = "Tintora 1.0" ] || e2e_fail "--version printed '$(cat "$E2E_DIR/version")'"

e2e_start_x
e2e_launch "$program"

# The icon reaches the window system in its rendered sizes, and the window's class is
# the one the desktop entry names.
icons=$(xprop -id "$E2E_WID" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for size in 16 32 48; do
  grep -q "Icon ($size x $size)" <<<"$icons" || e2e_fail "the window has no $size px icon, only: $icons"
done
wmclass=$(grep '^StartupWMClass=' "$root/usr/share/applications/$TINTORA_APP_ID.desktop" | cut -d= -f2)
xprop -id "$E2E_WID" WM_CLASS | grep -q "\"$wmclass\"" ||
  e2e_fail "WM_CLASS $(xprop -id "$E2E_WID" WM_CLASS) does not hold the desktop entry's $wmclass"

# A dialog carries the icon too.
e2e_click 435 382  # About...
e2e_wait_window "About Tintora 1.0"
# The window first found may still be on its way up: wait for the shown one with
# its properties.
about=""
end=$((SECONDS + 20))
while [ -z "$about" ]; do
  for id in $(xdotool search --onlyvisible --name '^About Tintora 1\.0$' 2>/dev/null); do
    xprop -id "$id" _NET_WM_ICON 2>/dev/null | grep -q 'Icon (16 x 16)' && about=$id
  done
  [ -n "$about" ] || [ $SECONDS -lt $end ] || e2e_fail "the About box has no icon"
  [ -n "$about" ] || sleep 0.1
done
e2e_shot "about" >/dev/null
xdotool windowfocus --sync "$about"
xdotool key Return
end=$((SECONDS + 20))
while xdotool search --onlyvisible --name '^About Tintora 1\.0$' >/dev/null 2>&1; do
  [ $SECONDS -lt $end ] || e2e_fail "the About box did not close"
  sleep 0.1
done

e2e_click 520 382  # Close
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "exit status $status"
[ -s "$HOME/.config/Tintora/Tintora.ini" ] || e2e_fail "no settings in ~/.config/Tintora"
[ -f "$HOME/.local/share/Tintora/default.cls" ] || e2e_fail "no repository in ~/.local/share/Tintora"
grep -qF "Repo=$HOME/.local/share/Tintora/default.cls" "$HOME/.config/Tintora/Tintora.ini" ||
  e2e_fail "the settings name another repository: $(grep Repo= "$HOME/.config/Tintora/Tintora.ini")"
[ "$(ls -A "$root/usr/bin")" = "$before" ] || e2e_fail "files beside the executable: $(ls -A "$root/usr/bin")"
echo "PASS $E2E_NAME"
