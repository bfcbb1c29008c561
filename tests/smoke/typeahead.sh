#!/usr/bin/env bash
# Keys typed ahead of the real program: while it is stopped (a busy machine),
# the operator types a cell's six numbers and a move, again and again; each
# burst queues in the X server behind the one before, which the program may
# still be handling. Every number must land in the row and cell it was typed
# for, the moves that yield to the event loop included.
set -u
kelvra=$(realpath "$1")
xclose=$(realpath "$2")
source "$(dirname "$0")/xvfb.sh"
identify='Kelvra Subjective Test program'
fail() { echo "FAIL: $*"; exit 1; }

start_program
type_into "$identify" 'N. of subjects' 2 &&
  type_into "$identify" 'N. of cars' 3 &&
  type_into "$identify" 'File name' ahead.txt || fail "the session could not be set up"
click "$identify" 'OK - Begin!'
wait_window Questionnaires >/dev/null || fail "the questionnaire did not appear"
# The keyboard enters the first row; 2 is chosen there and typed over.
choose Questionnaires 'Question 1: 2 of 5*' || fail "the first row did not take the focus"
control Questionnaires 'Question 1: 2 of 5*' focused || fail "the first row has no focus"

# burst KEY...: typed while the program is stopped, then let go at once.
burst() {
  kill -STOP "$app"
  xdotool key --delay 5 "$@"
  kill -CONT "$app"
}
burst 1 5 4 1 5 1 Next              # car 1, then Page Down to car 2 (a yield)
burst 2 3 4 5 1 2 alt+n             # car 2, then Next by its mnemonic (a yield)
burst 3 3 3 3 3 3 Return            # car 3, then Return on Next: subject 2
burst 4 4 4 4 4 4 Prior             # subject 2's car 1, then Page Up: car 3
burst 5 Next 2                      # car 3's first row, back to subject 2's car 1

# The click on Exit travels behind the keys, as the operator's would.
click Questionnaires Exit
click 'Attention - uncomplete responses !!!' Yes || fail "no question about the missing answers"
click 'Attention!' No || fail "not saved"
wait_end || fail "the program did not end"

# The answer rows of each subject, criterion by criterion, one column a car.
rows() {
  sed -n "$1p" ahead.txt | cut -d, -f2- | tr -d ' \r'
}
expected1=$'1,2,5\n5,3,3\n4,4,3\n1,5,3\n5,1,3\n1,2,3'
expected2=$'2,0,0\n4,0,0\n4,0,0\n4,0,0\n4,0,0\n4,0,0'
status=0
got=$(rows 14,19)
[ "$got" = "$expected1" ] || { echo "FAIL: subject 1's answers differ:"; echo "$got"; status=1; }
got=$(rows 28,33)
[ "$got" = "$expected2" ] || { echo "FAIL: subject 2's answers differ:"; echo "$got"; status=1; }
exit $status
