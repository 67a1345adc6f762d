#!/usr/bin/env bash
# check_install.sh BUILD_DIR STAGE APP_ID: installs the build into the staging folder
# STAGE (DESTDIR, prefix /usr) and checks that every file of the program is there.
set -euo pipefail
build=$1 stage=$2 id=$3
rm -rf "$stage"
mkdir -p "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage/../install.log"

expected=(
  usr/bin/tintora
  usr/lib/tintora/libtintora.so
  usr/lib/tintora/libtintora-metafile.so
  usr/lib/tintora/libtintora-pick.so
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  usr/share/man/man1/tintora.1.gz
  usr/share/doc/tintora/copyright
  usr/share/doc/tintora/README.md
  usr/share/doc/tintora/tintora.1
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done

status=0
for f in "${expected[@]}"; do
  [ -s "$stage/$f" ] || { echo "missing or empty: /$f" >&2; status=1; }
done
[ -x "$stage/usr/bin/tintora" ] || { echo "/usr/bin/tintora is not executable" >&2; status=1; }
# Nothing installed that is not listed above (no tests, benchmarks or libraries).
unexpected=$(cd "$stage" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$unexpected" ] || { echo "installed but not expected:" >&2; echo "$unexpected" >&2; status=1; }
# The executable links no Qt (a pick on X11 runs without it) and finds the program's
# library where it was installed.
if readelf -d "$stage/usr/bin/tintora" | grep NEEDED | grep -q libQt; then
  echo "/usr/bin/tintora links Qt" >&2; status=1
fi
# The metafile renderers are loaded by the metafile worker alone.
if readelf -d "$stage/usr/lib/tintora/libtintora.so" | grep NEEDED | grep -Eq 'libwmf|libemf2svg|libQt6Svg'; then
  echo "the program's library links the metafile renderers" >&2; status=1
fi
version=$("$stage/usr/bin/tintora" --version 2>&1) || true
[[ $version == "Tintora "* ]] || { echo "the installed program says: $version" >&2; status=1; }
# Each render is a PNG of its own size.
for size in 16 22 24 32 48 64 128 256; do
  got=$(identify -format '%m %wx%h' "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
  [ "$got" = "PNG ${size}x${size}" ] || { echo "the ${size} px icon is $got" >&2; status=1; }
done
# The manual page is a page of section 1 with the program's options.
page=$(gzip -dc "$stage/usr/share/man/man1/tintora.1.gz")
for text in '.TH TINTORA 1' '\-\-help' '\-\-version' 'XDG_CONFIG_HOME'; do
  grep -qF -- "$text" <<<"$page" || { echo "the manual page lacks '$text'" >&2; status=1; }
done
# The desktop entry starts the installed program and names the installed icon.
entry="$stage/usr/share/applications/$id.desktop"
grep -qx 'Exec=tintora' "$entry" || { echo "the desktop entry does not start tintora" >&2; status=1; }
grep -qx "Icon=$id" "$entry" || { echo "the desktop entry does not name the icon $id" >&2; status=1; }
# Its action "Pick a Color" starts only the eyedropper, for a keyboard shortcut.
grep -A2 -x '\[Desktop Action pick\]' "$entry" | grep -qx 'Exec=tintora --pick' &&
  grep -qx 'Actions=pick;' "$entry" || { echo "the desktop entry has no Pick a Color action" >&2; status=1; }
[ $status = 0 ] && echo "PASS install: ${#expected[@]} files"
exit $status
