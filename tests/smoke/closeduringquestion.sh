#!/usr/bin/env bash
# The real program under a virtual X server: while the questionnaire's
# closing asks its questions, the window manager's close request
# (WM_DELETE_WINDOW) arrives for the questionnaire. The questionnaire must
# survive it; the answers alone decide.
set -u
kelvra=$(realpath "$1")
xclose=$(realpath "$2")
source "$(dirname "$0")/xvfb.sh"
identify='Kelvra Subjective Test program'
unsaved='Attention - uncomplete responses !!!'
fail() { echo "FAIL: $*"; exit 1; }

start_program
type_into "$identify" 'File name' closing.txt || fail "the file name did not take"
click "$identify" 'OK - Begin!'
questionnaire=$(wait_window Questionnaires) || fail "the questionnaire did not appear"

# Exit with nothing answered; a close request during each of the two
# questions, each then answered No. The request is sent only once the
# question is on screen.
click Questionnaires Exit
for title in "$unsaved" 'Attention!'; do
  wait_window "$title" >/dev/null && control "$title" No showing ||
    fail "no question \"$title\""
  "$xclose" "$questionnaire" 2>/dev/null || fail "the questionnaire window is gone"
  # xclose has returned, so the request is queued for the program ahead of
  # the click below: the program handles it while the question is open.
  control "$title" No showing || fail "the question \"$title\" went away with the close request"
  click "$title" No
  wait_gone "$title" || fail "the question \"$title\" stayed after No"
  window_id Questionnaires >/dev/null ||
    fail "the questionnaire is gone after a close request during \"$title\""
done
control Questionnaires Exit showing || fail "the questionnaire lost its controls"
[ -e closing.txt ] && fail "a file was written"

# The window still closes as usual: No to saving, Yes to " Exit ?".
click Questionnaires Exit
click "$unsaved" No || fail "no question after Exit"
click 'Attention!' Yes || fail "no exit question"
wait_end
