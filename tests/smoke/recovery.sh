#!/usr/bin/env bash
# The real program killed in the middle of a session and started again on the
# same file: the copy it left is offered, taken up and saved whole; a second
# live program on that file is refused; a copy that is declined is kept under
# a dated name. The controls are clicked at their places at 96 dots per inch.
set -u
kelvra=$(realpath "$1")
xclose=$(realpath "$2")
source "$(dirname "$0")/xvfb.sh"

work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT
cd "$work"
copy=.run.txt.kelvra-recovery
status=0
fail() { echo "FAIL: $*"; status=1; }

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.2; }
retype() { click "$1" "$2" "$3"; xdotool key ctrl+a; xdotool type "$4"; }
# Keys go to the window under the pointer (no window manager runs).
keys() { xdotool mousemove --window "$1" 20 20; sleep 0.2; shift; xdotool key "$@"; sleep 0.2; }

# begin SUBJECTS CARS: a new program on run.txt, "OK - Begin!" pressed.
begin() {
  QT_QPA_PLATFORM=xcb "$kelvra" &
  app=$!
  identify=$(wait_window 'Kelvra Subjective Test program') ||
    { echo "FAIL: the identification window did not appear"; exit 1; }
  sleep 0.5
  retype "$identify" 156 169 "$1"
  retype "$identify" 156 193 "$2"
  retype "$identify" 164 245 run.txt
  click "$identify" 296 288
}

questionnaire() {
  window=$(wait_window Questionnaires) || { echo "FAIL: the questionnaire did not appear"; exit 1; }
  sleep 0.5
  echo "$window"
}

# wait_copy TEXT: until the recovery copy holds TEXT (ten seconds at most).
wait_copy() {
  for _ in $(seq 100); do
    grep -q "$1" "$copy" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

kill_program() { kill -KILL "$app"; wait "$app" 2>/dev/null; app=""; }

# 1. A session of 2 subjects x 2 cars: car 1 of subject 1 answered, "Next",
#    two rows of car 2 answered, the subject's name typed; then killed.
begin 2 2
q=$(questionnaire)
k=0
for x in 194 354 194 354 194 354; do click "$q" "$x" $((219 + 40 * k)); k=$((k + 1)); done
click "$q" 204 458                      # Next: car 2
click "$q" 354 219
click "$q" 194 259
click "$q" 200 25                       # Name
xdotool type Ada
wait_copy '"Name:","Ada"' || fail "the name never reached the recovery copy"
kill_program
[ -f "$copy" ] || fail "no recovery copy after the kill"
cp "$copy" killed-copy

# 2. Started again: the copy is offered; Yes (the default button).
begin 10 2
box=$(wait_window 'Recovery of unsaved responses') || { echo "FAIL: no recovery offer"; exit 1; }
keys "$box" Return
q=$(questionnaire)
first=$app

# 3. A second program on the same file while that session lives: refused,
#    with a message box over its identification window.
begin 10 2
second=$identify
refusal=""
for _ in $(seq 100); do
  refusal=$(xdotool search --onlyvisible --name '^Kelvra Subjective Test program$' |
            grep -vx "$second" | head -n 1)
  [ -n "$refusal" ] && break
  sleep 0.1
done
[ -n "$refusal" ] || fail "the second program was not refused"
[ -n "$refusal" ] && keys "$refusal" Return
sleep 0.5
[ "$(xdotool search --onlyvisible --name '^Questionnaires$' | wc -l)" -eq 1 ] ||
  fail "the second program opened a questionnaire"
"$xclose" "$second"
wait_end || fail "the refused program did not end"
app=$first

# 4. Exit in the recovered session: save the partial responses (Yes), then
#    no other session.
click "$q" 484 458
box=$(wait_window 'Attention - uncomplete responses !!!') || { echo "FAIL: no question"; exit 1; }
keys "$box" alt+y
box=$(wait_window 'Attention!') || { echo "FAIL: not saved"; exit 1; }
keys "$box" Escape
wait_end || fail "the recovered program did not end"
[ -f run.txt ] || { echo "FAIL: no response file"; exit 1; }
[ -e "$copy" ] && fail "the copy is still there after the save"
grep -q '^"N. subjects:",2' run.txt || fail "the session did not keep its 2 subjects"
grep -q '^"Name:","Ada"' run.txt || fail "the typed name was lost"
# Answer rows of subject 1 (lines 14 to 19): car 1 as clicked (the leftmost
# option is 1, the rightmost 5), car 2 with rows 1 and 2 only.
answers=$(sed -n '14,19p' run.txt | cut -c53- | tr -d ' \r')
expected=$',1,5\n,5,1\n,1,0\n,5,0\n,1,0\n,5,0'
[ "$answers" = "$expected" ] || { fail "answers differ:"; echo "$answers"; }

# 5. Killed again after a change; this time the copy is declined: it is kept
#    under a dated name, and the session starts from the saved file alone.
begin 2 2
box=$(wait_window 'Saving of responses on file') && keys "$box" Return   # existing file: Yes
q=$(questionnaire)
click "$q" 354 419                      # row 6 of car 1, subject 1
wait_copy . || fail "no copy in the second session"
kill_program
begin 2 2
box=$(wait_window 'Recovery of unsaved responses') || { echo "FAIL: no second offer"; exit 1; }
keys "$box" Escape
ls run-recovered-*.txt >/dev/null 2>&1 || fail "the declined copy was not kept"
[ -e "$copy" ] && fail "the declined copy is still under its recovery name"
box=$(wait_window 'Saving of responses on file') && keys "$box" Escape  # existing file: No
identify=$(wait_window 'Kelvra Subjective Test program') && "$xclose" "$identify"
wait_end || fail "the program did not end"
ls -A
exit $status
