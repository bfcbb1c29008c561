#!/usr/bin/env bash
# Fails when a translation file is behind its sources: lupdate, run as the
# build's update_translations runs it, must change nothing in a copy of it.
# Usage: current.sh LUPDATE SOURCE-LIST TS-FILE...
set -euo pipefail
lupdate=$1 list=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -locations none -no-obsolete -no-ui-lines \
        -tr-function-alias QT_TRANSLATE_NOOP+=KELVRA_TRANSLATE_NOOP "@$list" -ts "$copy"
    if ! cmp -s "$ts" "$copy"; then
        echo "$(basename "$ts") is not current: build the target update_translations," \
             "translate what it adds, and commit it. What lupdate changes:"
        diff -u "$ts" "$copy" | head -60 || true
        status=1
    fi
done
exit $status
