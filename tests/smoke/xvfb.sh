# Shared by the scripts that drive the real program: starts a virtual X
# server on a free display, exports DISPLAY and stops the server (and the
# program, once $app is set) when the script exits. Source it.

display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() { [ -n "$app" ] && kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null; wait 2>/dev/null; }
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# wait_window TITLE: prints the id of the first visible window with exactly
# that title, waiting up to ten seconds; fails when none appears.
wait_window() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# wait_end: waits up to ten seconds for the program to end; fails unless it
# ended with status 0.
wait_end() {
  for _ in $(seq 100); do
    if ! kill -0 "$app" 2>/dev/null; then
      wait "$app"; local status=$?
      app=""
      echo "program ended with status $status"
      [ "$status" -eq 0 ]
      return
    fi
    sleep 0.1
  done
  echo "FAIL: the program did not end"
  return 1
}
