#!/usr/bin/env bash
# The real program under a virtual X server: while the questionnaire's
# closing asks its questions, the window manager's close request
# (WM_DELETE_WINDOW) arrives for the questionnaire. The questionnaire must
# survive it; the answers alone decide.
set -u
kelvra=$(realpath "$1")
xclose=$(realpath "$2")
source "$(dirname "$0")/xvfb.sh"

work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT
cd "$work"

QT_QPA_PLATFORM=xcb "$kelvra" &
app=$!

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.2; }

identify=$(wait_window 'Kelvra Subjective Test program') ||
  { echo "FAIL: the identification window did not appear"; exit 1; }
sleep 0.5
click "$identify" 164 245             # file name
xdotool type closing.txt
click "$identify" 296 288             # OK - Begin!
questionnaire=$(wait_window Questionnaires) ||
  { echo "FAIL: the questionnaire did not appear"; exit 1; }
sleep 0.5

# Exit with nothing answered; a close request during each of the two
# questions, each answered No (the message boxes' escape answer).
click "$questionnaire" 484 458        # Exit
for title in 'Attention - uncomplete responses !!!' 'Attention!'; do
  box=$(wait_window "$title") || { echo "FAIL: no question \"$title\""; exit 1; }
  "$xclose" "$questionnaire"
  sleep 0.5
  "$xclose" "$box"
  sleep 0.5
done
if ! xdotool search --onlyvisible --name '^Questionnaires$' >/dev/null; then
  echo "FAIL: the questionnaire is gone after No, No"
  exit 1
fi
[ -e closing.txt ] && { echo "FAIL: a file was written"; exit 1; }

# The window still closes as usual: No to saving, Yes to " Exit ?".
click "$questionnaire" 484 458
box=$(wait_window 'Attention - uncomplete responses !!!') || { echo "FAIL: no question"; exit 1; }
"$xclose" "$box"
box=$(wait_window 'Attention!') || { echo "FAIL: no exit question"; exit 1; }
xdotool mousemove --window "$box" 10 10
xdotool key y
wait_end
