#!/usr/bin/env bash
# Starts the real program under a virtual X server, waits for its first
# window, closes it through the close box and expects the program to end.
set -u
kelvra=$(realpath "$1")
xclose=$(realpath "$2")
source "$(dirname "$0")/xvfb.sh"

start_program
window=$(wait_window 'Kelvra Subjective Test program') ||
  { echo "FAIL: the identification window did not appear"; exit 1; }
echo "identification window: $window"

"$xclose" "$window"
wait_end
