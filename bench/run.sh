#!/bin/bash
# make bench: the core and command-line benchmarks as they are, the window
# benchmarks on an X display as an operator has one (a virtual one, 1920x1080,
# started here unless BENCH_PLATFORM=offscreen). Usage: bench/run.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

"$build/bench/kelvra_bench_core"
"$build/bench/kelvra_bench_analysis"
"$build/bench/kelvra_bench_cli"
"$build/bench/kelvra_bench_hash"

platform=${BENCH_PLATFORM:-xcb}
if [ "$platform" = xcb ]; then
  # Xvfb picks a free display itself and writes its number once it listens.
  Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" \
    >/dev/null 2>&1 &
  xvfb=$!
  deadline=$((SECONDS + 20))
  until [ -s "$work/display" ]; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
  done
  export DISPLAY=":$(head -n 1 "$work/display")"
fi
export QT_QPA_PLATFORM=$platform
for bench in ui reopen results recovery; do
  "$build/bench/kelvra_bench_$bench"
done
