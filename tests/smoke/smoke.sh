#!/usr/bin/env bash
# Starts the real program under a virtual X server, waits for its first
# window, closes it through the close box and expects the program to end.
set -u
kelvra=$1
xclose=$2

display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null; wait 2>/dev/null; }
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

QT_QPA_PLATFORM=xcb "$kelvra" &
app=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Kelvra Subjective Test program$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then echo "FAIL: the identification window did not appear"; exit 1; fi
echo "identification window: $window"

"$xclose" "$window"
for _ in $(seq 100); do
  if ! kill -0 "$app" 2>/dev/null; then
    wait "$app"; status=$?
    echo "program ended with status $status"
    [ "$status" -eq 0 ] && exit 0
    exit 1
  fi
  sleep 0.1
done
echo "FAIL: the program did not end after its window was closed"
exit 1
