#!/usr/bin/env bash
# The real program killed in the middle of a session and started again on the
# same file: the copy it left is offered, taken up and saved whole; a second
# live program on that file is refused; a copy that is declined is kept under
# a dated name.
set -u
kelvra=$(realpath "$1")
xclose=$(realpath "$2")
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/recoverysession.sh"
copy_holds() { grep -q "$1" "$copy" 2>/dev/null; }
journal_lines() { [ "$(wc -l < "$journal" 2>/dev/null || echo 0)" -ge "$1" ]; }

# 1. A session of 2 subjects x 2 cars: car 1 of subject 1 answered, "Next",
#    two rows of car 2 answered, the subject's name typed; then killed.
begin 2 2
questionnaire
k=0
for choice in 1 5 1 5 1 5; do k=$((k + 1)); answer $k $choice; done
click Questionnaires Next
control Questionnaires 'Car 2' selected || stop "Next did not show car 2"
answer 1 5
answer 2 1
type_into Questionnaires Name Ada || stop "the name did not take"
wait_for journal_holds ' 416461 ' || fail "the name never reached the recovery journal"
kill_program
[ -f "$copy" ] || fail "no recovery copy after the kill"
cp "$copy" killed-copy

# 2. Started again: the copy is offered, Yes being the default; Yes.
begin 10 2
control "$offer" Yes is_default || stop "no recovery offer with Yes as its default"
click "$offer" Yes
questionnaire
first=$app

# 3. A second program on the same file while that session lives: refused,
#    with a message box over its identification window, whose title it has.
begin 10 2
refused "the second program"
app=$first

# 4. Exit in the recovered session: save the partial responses (Yes), then
#    no other session.
click Questionnaires Exit
click 'Attention - uncomplete responses !!!' Yes || stop "no question about the missing answers"
click 'Attention!' No || stop "not saved"
wait_end || fail "the recovered program did not end"
[ -f run.txt ] || stop "no response file"
[ -e "$copy" ] && fail "the copy is still there after the save"
grep -q '^"N. subjects:",2' run.txt || fail "the session did not keep its 2 subjects"
grep -q '^"Name:","Ada"' run.txt || fail "the typed name was lost"
# Answer rows of subject 1 (lines 14 to 19): car 1 as answered (the leftmost
# option is 1, the rightmost 5), car 2 with rows 1 and 2 only.
answers=$(sed -n '14,19p' run.txt | cut -c53- | tr -d ' \r')
expected=$',1,5\n,5,1\n,1,0\n,5,0\n,1,0\n,5,0'
[ "$answers" = "$expected" ] || { fail "answers differ:"; echo "$answers"; }

# 5. Killed again after a change; this time the copy is declined: it is kept
#    under a dated name, and the session starts from the saved file alone.
begin 2 2
click "$existing" Yes || stop "no question about the existing file"
questionnaire
wait_for journal_lines 1 || fail "no journal in the second session"
lines=$(wc -l < "$journal")
answer 6 5
wait_for journal_lines $((lines + 1)) || fail "the change never reached the journal"
kill_program
begin 2 2
click "$offer" No || stop "no second offer"
# The existing file is asked about once the copy has been dealt with.
wait_window "$existing" >/dev/null || stop "no question about the existing file"
ls run-recovered-*.txt >/dev/null 2>&1 || fail "the declined copy was not kept"
[ -e "$copy" ] && fail "the declined copy is still under its recovery name"
click "$existing" No
wait_window "$identify" >/dev/null && "$xclose" "$identify_id"
wait_end || fail "the program did not end"
exit $status
