# Shared by the scripts that drive the real program: starts a virtual X
# server on a free display, exports DISPLAY and stops the server (and the
# program, once $app is set) when the script exits. Source it.

# Xvfb picks a free display itself and writes its number to the given file
# descriptor, so scripts running side by side never race for one.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -f "$displayfile"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || { echo "the virtual X server did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$displayfile")"
# A loaded machine can take a while before the server answers its first client.
for _ in $(seq 200); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "the virtual X server does not answer"; exit 1; }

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
