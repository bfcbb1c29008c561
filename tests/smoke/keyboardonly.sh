#!/usr/bin/env bash
# One whole session of the real program from the keyboard alone: no click.
# Tab moves the focus, digits answer, and Return presses whichever button
# has the focus, in every window: "OK - Begin!", "Show results", the results'
# "Return", "Exit" and the question after it.
set -u
kelvra=$(realpath "$1")
source "$(dirname "$0")/xvfb.sh"
identify='Kelvra Subjective Test program'
fail() { echo "FAIL: $*"; exit 1; }

# tab_to WINDOW CONTROL: presses Tab until CONTROL has the keyboard, at
# most 30 times. The virtual X server has no window manager: the window
# gets the keyboard as a desktop gives it to the window in front.
focused() { SMOKE_WAIT=1 control "$1" "$2" focused 2>/dev/null; }
tab_to() {
  local presses window
  window=$(wait_window "$1") || return 1
  xdotool windowfocus --sync "$window" 2>/dev/null
  for presses in $(seq 30); do
    focused "$1" "$2" && return 0
    xdotool key Tab
  done
  return 1
}
# type_keys WINDOW NAME TEXT: TEXT typed into the text box NAME, reached by Tab.
type_keys() {
  tab_to "$1" "$2@text" || return 1
  xdotool key ctrl+a type "$3"
  wait_for has_text "$1" "$2@text" "$3"
}
# press WINDOW BUTTON: Return on BUTTON, reached by Tab.
press() { tab_to "$1" "$2" && xdotool key Return; }

start_program LANGUAGE=en
wait_window "$identify" >/dev/null || fail "the identification window did not appear"
type_keys "$identify" 'N. of subjects' 1 &&
  type_keys "$identify" 'N. of cars' 1 &&
  type_keys "$identify" 'File name' keys.txt || fail "the session could not be set up"
press "$identify" 'OK - Begin!' || fail "OK - Begin! never took the focus"

wait_window Questionnaires >/dev/null || fail "Return on OK - Begin! opened no questionnaire"
# The focus starts in question 1; a digit answers the row it is in and
# moves on to the next.
tab_to Questionnaires 'Question 1: 1 of 5*' || fail "question 1 never took the focus"
k=0
for choice in 1 5 1 1 5 1; do
  k=$((k + 1))
  xdotool key "$choice"
  control Questionnaires "Question $k: $choice of 5*" checked || fail "answer $k was not taken"
done
press Questionnaires 'Show results' || fail "Show results never took the focus"
wait_window 'Kelvra results' >/dev/null || fail "Return on Show results opened no results"
press 'Kelvra results' 'Return' || fail "the results' Return never took the focus"
wait_gone 'Kelvra results' || fail "Return on the results' Return did not close them"
press Questionnaires Exit || fail "Exit never took the focus"
wait_window 'Attention!' >/dev/null || fail "no question after Return on Exit"
press 'Attention!' No || fail "No never took the focus"
wait_end || exit 1

# Saved: the answers of the one cell, each at the better pole.
[ -f keys.txt ] || fail "no response file"
answers=$(sed -n '14,19p' keys.txt | cut -c53- | tr -d ' \r' | paste -sd ' ')
[ "$answers" = ",1 ,5 ,1 ,1 ,5 ,1" ] || fail "the file holds \"$answers\""
echo "a whole session from the keyboard alone"
