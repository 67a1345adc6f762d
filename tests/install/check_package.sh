#!/usr/bin/env bash
# check_package.sh BUILD_DIR OUT_DIR APP_ID: builds the Debian package with CPack into
# OUT_DIR and checks its control fields and its contents.
set -euo pipefail
build=$1 out=$2 id=$3
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; exit 1; }
debs=("$out"/tintora_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || { echo "expected one tintora_*.deb in $out" >&2; ls "$out" >&2; exit 1; }
deb=${debs[0]}
ln -sf "$(basename "$deb")" "$out/tintora.deb"

status=0
field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {  # name value
  [ "$(field "$1")" = "$2" ] || { echo "$1 is '$(field "$1")', expected '$2'" >&2; status=1; }
}
expect_field Package tintora
expect_field Version 1.0-1
expect_field Architecture "$(dpkg --print-architecture)"
expect_field Section graphics
# Depends comes from the libraries the program links (dpkg-shlibdeps), with versions.
depends=$(field Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libwmf; do
  grep -q "^$lib[^ ]* (>= " <<<"${depends//, /$'\n'}" || { echo "Depends lacks $lib: $depends" >&2; status=1; }
done
grep -q 'Tintora is a desktop color picker' <<<"$(field Description)" ||
  { echo "Description lacks the long text" >&2; status=1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
expected=(
  /usr/bin/tintora
  "/usr/share/applications/$id.desktop"
  "/usr/share/metainfo/$id.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$id.svg"
  /usr/share/man/man1/tintora.1.gz
  /usr/share/doc/tintora/copyright
  /usr/share/doc/tintora/README.md
  /usr/share/doc/tintora/tintora.1
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for f in "${expected[@]}"; do
  grep -qx -- "$f" <<<"$contents" || { echo "the package lacks $f" >&2; status=1; }
done
# The program is root's and executable.
dpkg-deb -c "$deb" | grep -E ' \./usr/bin/tintora$' | grep -q '^-rwxr-xr-x root/root' ||
  { echo "/usr/bin/tintora is not root's and executable" >&2; status=1; }
[ $status = 0 ] && echo "PASS package: $(basename "$deb"), ${#expected[@]} files"
exit $status
