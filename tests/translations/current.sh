#!/usr/bin/env bash
# Fails when a translation file is behind its sources: lupdate, run on a copy
# of it as `make translations` runs it, must change nothing.
# Usage: current.sh [--update] LUPDATE SOURCE-LIST TS-FILE...
# With --update, brings the files themselves up to date instead (new texts
# come in unfinished, gone ones are dropped); that is `make translations`.
#
# The source list starts with the project's include path, so that lupdate
# sees a class declared with another class's translation context (the
# questionnaire's parts speak as QuestionnaireWindow); the build's own
# update_translations target runs without it and files such texts under
# the wrong context.
set -euo pipefail
update=no
if [ "${1:-}" = --update ]; then
    update=yes
    shift
fi
lupdate=$1 list=$2
shift 2
run() {
    "$lupdate" -silent -locations none -no-obsolete -no-ui-lines \
        -tr-function-alias QT_TRANSLATE_NOOP+=KELVRA_TRANSLATE_NOOP "@$list" -ts "$1"
}
if [ $update = yes ]; then
    for ts in "$@"; do
        run "$ts"
        echo "$(basename "$ts"): $(grep -c 'type="unfinished"' "$ts" || true) unfinished"
    done
    exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    run "$copy"
    if ! cmp -s "$ts" "$copy"; then
        echo "$(basename "$ts") is not current: run make translations," \
             "translate what it adds, and commit it. What lupdate changes:"
        diff -u "$ts" "$copy" | head -60 || true
        status=1
    fi
done
exit $status
