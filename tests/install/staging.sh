#!/usr/bin/env bash
# Installs the build into a staging folder as a package would (DESTDIR,
# prefix /usr) and checks what a desktop needs: the program, its menu entry,
# its icon and its metainfo, each valid for the desktop's own tools.
set -euo pipefail
build=$1
source=$2
app_id=org.kelvra.Kelvra

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

status=0
fail() { echo "FAIL: $*"; status=1; }

for f in bin/kelvra \
         libexec/kelvra/kelvra-windows \
         share/applications/$app_id.desktop \
         share/icons/hicolor/scalable/apps/$app_id.svg \
         share/metainfo/$app_id.metainfo.xml; do
  [ -f "$stage/usr/$f" ] || fail "missing /usr/$f"
done
[ "$status" -eq 0 ] || exit 1

[ -x "$stage/usr/bin/kelvra" ] || fail "the program is not executable"
# kelvra prints by itself, and finds the window program where it was
# installed for everything else (help is the window program's).
"$stage/usr/bin/kelvra" --scores "$source/tests/fixtures/panel.txt" | grep -q '^car,name,' ||
  fail "the installed program does not print the scores"
"$stage/usr/bin/kelvra" --help | grep -q '^Usage: kelvra' ||
  fail "the installed program does not start the installed window program"
# The installed icon is the drawing the windows show.
cmp -s "$source/ui/kit/icon/kelvra.svg" "$stage/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ||
  fail "the installed icon differs from the window icon"

desktop-file-validate "$stage/usr/share/applications/$app_id.desktop" || fail "desktop entry"
# The icon and the program named by the entry are the installed ones.
grep -qx "Icon=$app_id" "$stage/usr/share/applications/$app_id.desktop" ||
  fail "the desktop entry names another icon"
grep -qx 'Exec=kelvra %f' "$stage/usr/share/applications/$app_id.desktop" ||
  fail "the desktop entry does not pass the file to the program"

# --no-net: the checks that would fetch URLs are skipped; --strict: any
# warning or info fails too.
appstreamcli validate --no-net --strict "$stage/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "metainfo"

[ "$status" -eq 0 ] && echo "staging install: all checks passed"
exit "$status"
