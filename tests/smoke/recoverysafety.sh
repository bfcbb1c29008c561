#!/usr/bin/env bash
# The real program's recovery never costs a newer file: the copy of a killed
# session, older than the file saved since, is offered with No as the
# default, and that default leaves the file as it is and keeps the copy under
# a dated name. And a file of a live session is refused to a second program
# also under another name of it (a symbolic link).
set -u
kelvra=$(realpath "$1")
xclose=$(realpath "$2")
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/recoverysession.sh"
same() { cmp -s "$1" "$2"; }

# 1. A session of 2 subjects x 2 cars on run.txt, a new file: three answers
#    of car 1 of subject 1, then killed once the journal holds them.
begin 2 2 run.txt
questionnaire
answer 1 2
answer 2 4
answer 3 2
wait_for journal_holds '^[0-9]* 1 1 2 4 2 0 0 0 ' || fail "the answers never reached the journal"
kill_program
[ -f "$copy" ] || stop "no recovery copy after the kill"
[ -e run.txt ] && fail "run.txt was written by the killed session"

# Later a whole session of the same test is saved by another program, and
# its file is then put in place as run.txt (brought over from another
# computer, say): run.txt is newer than the session that was killed. On
# run.txt itself that program would have met the copy first.
begin 1 1 other.txt
questionnaire
k=0
for choice in 1 5 1 1 5 1; do k=$((k + 1)); answer $k $choice; done
click Questionnaires Exit # complete, so saved without a question
click 'Attention!' No || stop "no question after saving"
wait_end || fail "the program that saved did not end"
[ -s other.txt ] || stop "the whole session was not saved"
cp other.txt run.txt
cp run.txt newer

# 2. Started again on run.txt: the copy is offered, No being the default, and
#    the offer says that the file was saved after the session was killed.
begin 1 1 run.txt
control "$offer" No is_default || stop "no recovery offer with No as its default"
control "$offer" '*after this unsaved session was interrupted*' showing ||
  fail "the offer does not say that the file is newer than the copy"
control "$offer" '*2 subjects, 2 cars*' showing || fail "the offer does not describe the copy"
click "$offer" No
# The existing file is asked about once the copy has been dealt with: No,
# so no session starts on it.
click "$existing" No || stop "no question about the existing file"
control "$identify" 'OK - Begin!' showing || fail "the identification window went away"
"$xclose" "$identify_id"
wait_end || fail "the program did not end"
same run.txt newer || fail "run.txt changed although the copy was declined"
kept=$(ls run-recovered-*.txt 2>/dev/null | head -n 1)
[ -n "$kept" ] || fail "the declined copy was not kept under a dated name"
[ -e "$copy" ] && fail "the declined copy is still under its recovery name"
# The kept file is the killed session's: 2 subjects, and the first three
# rows of its car 1 of subject 1 (lines 14 to 16) as answered.
if [ -n "$kept" ]; then
  grep -q '^"N. subjects:",2' "$kept" || fail "the kept file lost the killed session's counts"
  answers=$(sed -n '14,16p' "$kept" | cut -c53- | tr -d ' \r')
  [ "$answers" = $',2,0\n,4,0\n,2,0' ] || { fail "the kept file's answers differ:"; echo "$answers"; }
fi

# 3. A live session on real/run.txt, an existing file taken up (Yes); a
#    second program on alias.txt, a symbolic link to it, is refused with a
#    message box over its identification window, whose title it has.
mkdir real
cp "$smoke/../fixtures/example.txt" real/run.txt
ln -s real/run.txt alias.txt
begin 1 2 real/run.txt
click "$existing" Yes || stop "no question about the existing file"
questionnaire
first=$app
begin 1 2 alias.txt
control "$identify" '*open in another Kelvra session*' showing ||
  fail "the program on the link was not refused"
refused "the program on the link"

# The live session ends without saving: No, then Yes to " Exit ?".
app=$first
click Questionnaires Exit
click 'Attention - uncomplete responses !!!' No || stop "no question about the missing answers"
click 'Attention!' Yes || stop "no exit question"
wait_end || fail "the live program did not end"
same real/run.txt "$smoke/../fixtures/example.txt" || fail "real/run.txt changed"
exit $status
