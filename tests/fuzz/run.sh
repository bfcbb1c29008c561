#!/bin/sh
# Runs a fuzz target for a number of seconds, starting from the seed files
# and from what earlier runs found; any finding fails the run. The target's
# dictionary, if it has one, is the .dict file named after it.
#   run.sh FUZZER SECONDS WORK_DIR SEED_DIR [more libFuzzer options]
set -eu
fuzzer=$1 seconds=$2 work=$3 seeds=$4
shift 4
here=$(dirname "$0")
case $(basename "$fuzzer") in
fuzz_responsereader) dict=$here/responsefile.dict ;;
fuzz_recoveryjournal) dict=$here/journal.dict ;;
*) dict= ;;
esac
mkdir -p "$work/corpus" "$work/findings"
exec "$fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 ${dict:+-dict="$dict"} \
  -artifact_prefix="$work/findings/" "$@" "$work/corpus" "$seeds"
