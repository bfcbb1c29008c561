# Shared by the scripts that drive the real program; source it once $kelvra
# is set. It makes a fresh work folder ($work, the current folder from then
# on), a private D-Bus session with the accessibility bus, through which
# control.py finds the program's controls by name, and a virtual X server.
# Every step waits for what it needs, with a deadline, never for a set time.
# At exit it stops all of them and, when the script failed, prints the
# program's own output.

smoke=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
work=$(mktemp -d)
cd "$work" || exit 1
app="" runs=0 xvfb=""

cleanup() {
  local status=$? pid
  # The programs, the server and the bus still running: this shell's jobs.
  for pid in $(jobs -p); do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  if [ "$status" -ne 0 ]; then
    for log in "$work"/program-*.log; do
      [ -e "$log" ] || continue
      echo "--- the program's output (${log##*/}):"
      [ -s "$log" ] && cat "$log" || echo "(none)"
    done
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

# wait_for COMMAND...: runs COMMAND every tenth of a second until it succeeds;
# fails once SMOKE_WAIT seconds (20 unless set) have passed without.
wait_for() {
  local deadline=$((SECONDS + ${SMOKE_WAIT:-20}))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# The accessibility bus keeps its socket under XDG_RUNTIME_DIR: a private one
# keeps scripts running side by side apart. The session bus starts it on
# demand, and is started without DISPLAY so that it never depends on an X
# server that may have to be started again.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
env -u DISPLAY dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" \
  >/dev/null 2>"$work/bus.log" &
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
a11y_bus() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}
wait_for a11y_bus || { echo "the accessibility bus did not start"; cat "$work/bus.log"; exit 1; }

# start_x: a virtual X server on a free display, which Xvfb picks itself and
# writes to the given file descriptor, so scripts never race for one. By
# default an X server resets whenever its last client leaves, and refuses
# connections meanwhile: a program started just after a probe or after the
# previous program ended could not connect. -noreset keeps it up.
start_x() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  wait_for test -s "$work/display" || return 1
  export DISPLAY=":$(head -n 1 "$work/display")"
  # A loaded machine can take a while before the server answers a client.
  wait_for x_answers
}
x_answers() { kill -0 "$xvfb" 2>/dev/null && xdotool getdisplaygeometry >/dev/null 2>&1; }
# ensure_x: proves the server answers; one that died or never answered is
# replaced once.
ensure_x() {
  x_answers && return 0
  echo "the virtual X server ${DISPLAY:-} does not answer; starting another"
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  start_x || { echo "the virtual X server does not answer"; exit 1; }
}
start_x || ensure_x

# start_program [NAME=VALUE...]: the program, with those settings added to
# its environment, the arguments in the array program_args (none unless
# set) and its output kept in the work folder; $app is its id.
program_args=()
start_program() {
  ensure_x
  runs=$((runs + 1))
  env "$@" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$kelvra" "${program_args[@]}" \
    >"$work/program-$runs.log" 2>&1 &
  app=$!
}

# control WINDOW CONTROL COMMAND: control.py on a control of program $app.
control() { "$smoke/control.py" "$app" "$@"; }

# click WINDOW CONTROL: a click of the mouse at the control's centre, once
# its window is on screen. Clicks travel in order with the X server's other
# events, as the operator's do.
click() {
  local point
  wait_window "$1" >/dev/null && point=$(control "$1" "$2" where) || return 1
  # shellcheck disable=SC2086 # the point is two numbers
  xdotool mousemove $point click 1
}
# choose WINDOW CONTROL: clicks a radio button and waits until it is checked.
choose() { click "$@" && control "$1" "$2" checked; }

# type_into WINDOW NAME TEXT: replaces the text of the text box NAME by
# typing TEXT once a click gave it the keyboard; waits until it holds TEXT.
type_into() {
  wait_for click_focus "$1" "$2@text" || return 1
  xdotool key ctrl+a type "$3"
  wait_for has_text "$1" "$2@text" "$3"
}
# A click that came before the window could take it is lost: click again.
click_focus() { click "$@" && SMOKE_WAIT=2 control "$@" focused 2>/dev/null; }
has_text() { [ "$(control "$1" "$2" text)" = "$3" ]; }

# window_id TITLE: the id of a window with exactly that title on screen.
window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .; }
wait_window() { wait_for window_id "$1"; }
no_window() { ! window_id "$1" >/dev/null; }
wait_gone() { wait_for no_window "$1"; }

# wait_end: waits for program $app to end; fails unless it ended with
# status 0.
ended() { ! kill -0 "$app" 2>/dev/null; }
wait_end() {
  wait_for ended || { echo "FAIL: the program did not end"; return 1; }
  wait "$app"
  local status=$?
  app=""
  echo "program ended with status $status"
  [ "$status" -eq 0 ]
}
