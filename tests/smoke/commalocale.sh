#!/usr/bin/env bash
# Runs one whole session of the real program under a decimal-comma locale:
# one subject, one car, every answer at the better pole, so every score of
# the result section is 9 and must be written as a single "9,00" cell. The
# results window is opened and closed on the way.
# The controls are clicked at their places at 96 dots per inch.
set -u
kelvra=$(realpath "$1")
xclose=$(realpath "$2")
source "$(dirname "$0")/xvfb.sh"

work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT
cd "$work"

LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=xcb "$kelvra" &
app=$!

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.2; }
retype() { click "$1" "$2" "$3"; xdotool key ctrl+a; xdotool type "$4"; }

identify=$(wait_window 'Kelvra Subjective Test program') ||
  { echo "FAIL: the identification window did not appear"; exit 1; }
sleep 0.5
retype "$identify" 156 169 1          # N. of subjects
retype "$identify" 156 193 1          # N. of cars
retype "$identify" 164 245 comma.txt  # file name
click "$identify" 296 288             # OK - Begin!

questionnaire=$(wait_window Questionnaires) ||
  { echo "FAIL: the questionnaire did not appear"; exit 1; }
sleep 0.5
# The better pole of each criterion: left, right, left, left, right, left;
# a radio button without text takes clicks on its round box only.
k=0
for pole in 194 354 194 194 354 194; do
  click "$questionnaire" "$pole" $((219 + 40 * k))
  k=$((k + 1))
done
click "$questionnaire" 348 458        # Show results: complete, so no question
results=$(wait_window 'Kelvra results') || { echo "FAIL: the results window did not appear"; exit 1; }
sleep 0.3
"$xclose" "$results"
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Kelvra results$' >/dev/null 2>&1 || break
  sleep 0.1
done
click "$questionnaire" 484 458        # Exit

box=$(wait_window 'Attention!') || { echo "FAIL: no question after Exit"; exit 1; }
status=0
if [ ! -f comma.txt ]; then
  echo "FAIL: no response file written"; status=1
else
  lines=$(wc -l < comma.txt)
  [ "$lines" -eq 30 ] || { echo "FAIL: $lines lines instead of 30"; status=1; }
  # Lines 24 to 30: the six score rows and the total row.
  cells=$(sed -n '24,30p' comma.txt | cut -c53- | tr -d '\r' | sort | uniq -c)
  expected="      7 ,9,00                "
  if [ "$cells" != "$expected" ]; then
    echo "FAIL: result cells are not single 9,00 cells:"; sed -n '21,30p' comma.txt | cat -A
    status=1
  fi
fi
# The question about another session, closed: No, so the program ends.
"$xclose" "$box"
wait_end || status=1
exit $status
