#!/usr/bin/env bash
# Runs one whole session of the real program under a decimal-comma locale:
# one subject, one car, every answer at the better pole, so every score of
# the result section is 9 and must be written as a single "9,00" cell. The
# results window is opened and closed on the way.
set -u
kelvra=$(realpath "$1")
xclose=$(realpath "$2")
source "$(dirname "$0")/xvfb.sh"
identify='Kelvra Subjective Test program'
fail() { echo "FAIL: $*"; exit 1; }

# German numbers, English words: the windows would follow the locale into
# German, and this script finds them by their English names.
start_program LC_ALL=de_DE.UTF-8 LANGUAGE=en
type_into "$identify" 'N. of subjects' 1 &&
  type_into "$identify" 'N. of cars' 1 &&
  type_into "$identify" 'File name' comma.txt || fail "the session could not be set up"
click "$identify" 'OK - Begin!'

wait_window Questionnaires >/dev/null || fail "the questionnaire did not appear"
# The better pole of each criterion: left, right, left, left, right, left.
k=0
for choice in 1 5 1 1 5 1; do
  k=$((k + 1))
  choose Questionnaires "Question $k: $choice of 5*" || fail "answer $k was not taken"
done
click Questionnaires 'Show results'   # complete, so no question
results=$(wait_window 'Kelvra results') || fail "the results window did not appear"
"$xclose" "$results"
wait_gone 'Kelvra results' || fail "the results window did not close"
click Questionnaires Exit
# Saved without a question; then the program asks about another session.
wait_window 'Attention!' >/dev/null || fail "no question after Exit"

status=0
lines() { [ "$(wc -l < comma.txt)" -eq 30 ]; }
if ! wait_for lines 2>/dev/null; then
  echo "FAIL: the response file does not have its 30 lines"; status=1
else
  # Lines 24 to 30: the six score rows and the total row.
  cells=$(sed -n '24,30p' comma.txt | cut -c53- | tr -d '\r' | sort | uniq -c)
  expected="      7 ,9,00                "
  if [ "$cells" != "$expected" ]; then
    echo "FAIL: result cells are not single 9,00 cells:"; sed -n '21,30p' comma.txt | cat -A
    status=1
  fi
fi
# No other session, so the program ends.
click 'Attention!' No
wait_end || status=1
exit $status
