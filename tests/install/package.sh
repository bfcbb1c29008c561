#!/usr/bin/env bash
# Builds the Debian package from the current build and checks that it holds
# the program and its window program, its menu entry, icon and metainfo, and that it depends on the
# Qt libraries the program links, so apt installs them with it.
set -euo pipefail
build=$1
app_id=org.kelvra.Kelvra

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
debs=("$out"/kelvra_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no kelvra_*.deb"; ls "$out"; exit 1; }
deb=${debs[0]}

status=0
fail() { echo "FAIL: $*"; status=1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in ./usr/bin/kelvra \
         ./usr/libexec/kelvra/kelvra-windows \
         ./usr/share/applications/$app_id.desktop \
         ./usr/share/icons/hicolor/scalable/apps/$app_id.svg \
         ./usr/share/metainfo/$app_id.metainfo.xml; do
  grep -qx -- "$f" <<<"$contents" || fail "the package lacks $f"
done

[ "$(dpkg-deb -f "$deb" Package)" = kelvra ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

[ "$status" -eq 0 ] && echo "package $(basename "$deb"): all checks passed"
exit "$status"
