#!/bin/sh
# Runs the fuzz target for a number of seconds, starting from the fixture
# files and from what earlier runs found; any finding fails the run.
#   run.sh FUZZER SECONDS WORK_DIR SEED_DIR [more libFuzzer options]
set -eu
fuzzer=$1 seconds=$2 work=$3 seeds=$4
shift 4
mkdir -p "$work/corpus" "$work/findings"
exec "$fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -dict="$(dirname "$0")/responsefile.dict" \
  -artifact_prefix="$work/findings/" "$@" "$work/corpus" "$seeds"
