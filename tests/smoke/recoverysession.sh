# What the recovery scripts share: the windows' captions, the companions of
# run.txt, and the steps of beginning a session and answering in it.
# Sourced after xvfb.sh.
identify='Kelvra Subjective Test program'
offer='Recovery of unsaved responses'
existing='Saving of responses on file'
copy=.run.txt.kelvra-recovery
journal=.run.txt.kelvra-journal
status=0
fail() { echo "FAIL: $*"; status=1; }
stop() { echo "FAIL: $*"; exit 1; }

# begin SUBJECTS CARS [FILE]: a new program on FILE (run.txt unless given),
# "OK - Begin!" clicked; $identify_id is its identification window.
begin() {
  start_program
  identify_id=$(wait_window "$identify") || stop "the identification window did not appear"
  type_into "$identify" 'N. of subjects' "$1" && type_into "$identify" 'N. of cars' "$2" &&
    type_into "$identify" 'File name' "${3:-run.txt}" || stop "the session could not be set up"
  click "$identify" 'OK - Begin!'
}
questionnaire() { wait_window Questionnaires >/dev/null || stop "the questionnaire did not appear"; }
answer() { choose Questionnaires "Question $1: $2 of 5*" || stop "answer $1 was not taken"; }
# The journal holds the operator's texts as hexadecimal bytes.
journal_holds() { grep -q "$1" "$journal" 2>/dev/null; }
kill_program() { kill -KILL "$app"; wait "$app" 2>/dev/null; app=""; }

# refused WHO: the program just begun was refused with a message box over its
# identification window; closed with OK, it opened no second questionnaire
# and ended once its window was closed.
refused() {
  click "$identify" OK || fail "$1 was not refused"
  control "$identify" OK '!showing' || fail "the refusal did not close"
  # Checked after the refusal closed, so its handler has run to the end.
  SMOKE_WAIT=0 control Questionnaires '*' showing 2>/dev/null &&
    fail "$1 opened a questionnaire"
  [ "$(xdotool search --onlyvisible --name '^Questionnaires$' | wc -l)" -eq 1 ] ||
    fail "not exactly one questionnaire on screen"
  "$xclose" "$identify_id"
  wait_end || fail "the refused program did not end"
}
