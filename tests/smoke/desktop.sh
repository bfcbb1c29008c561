#!/usr/bin/env bash
# One whole session of the real program on a desktop set up as operators'
# are: a dark colour scheme (GNOME's Adwaita dark), a 14-point system font
# (as GTK's settings give it), or the Italian language. One subject, one
# car, every answer at the better pole; the response file must come out
# whole, with the file format's own English texts whatever the language.
# Usage: desktop.sh KELVRA dark|font14|italian TRANSLATIONS-DIR
set -u
kelvra=$(realpath "$1")
desktop=$2
translations=$(realpath "$3")
source "$(dirname "$0")/xvfb.sh"
fail() { echo "FAIL: $*"; exit 1; }

ts=-
environment=(LANGUAGE=en)
case $desktop in
  dark) program_args=(-style Adwaita-Dark) ;;
  font14)
    mkdir -p "$work/config/gtk-3.0"
    printf '[Settings]\ngtk-font-name=DejaVu Sans 14\n' >"$work/config/gtk-3.0/settings.ini"
    environment+=(QT_QPA_PLATFORMTHEME=gtk3 XDG_CONFIG_HOME="$work/config")
    ;;
  italian)
    ts=$translations/kelvra_it.ts
    environment=(LANGUAGE=it)
    ;;
  *) fail "unknown desktop $desktop" ;;
esac
# What the windows call a text in the run's language.
say() { "$smoke/translated.py" "$ts" "$1" "$2"; }

identify=$(say IdentificationWindow 'Kelvra Subjective Test program') || exit 1
questionnaire=$(say QuestionnaireWindow Questionnaires) || exit 1
attention=$(say QuestionnaireWindow 'Attention!') || exit 1
question=$(say CriterionRow 'Question %1: %2 of 5, %3 – %4') || exit 1

start_program "${environment[@]}"
window=$(wait_window "$identify") || fail "no identification window titled \"$identify\""
case $desktop in
  dark)
    light=$("$smoke/brightness.py" "$window") || fail "the window's pixels cannot be read"
    [ "$light" -lt 100 ] || fail "the identification window is light ($light of 255)"
    echo "identification window brightness: $light of 255"
    ;;
  font14)
    # The designed window is 393 x 310 pixels; the larger font grows it.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" -gt 500 ] && [ "$HEIGHT" -gt 390 ] ||
      fail "the identification window kept its size at 14 points: ${WIDTH}x$HEIGHT"
    echo "identification window at 14 points: ${WIDTH}x$HEIGHT"
    ;;
esac
type_into "$identify" "$(say IdentificationWindow 'N. of subjects')" 1 &&
  type_into "$identify" "$(say IdentificationWindow 'N. of cars')" 1 &&
  type_into "$identify" "$(say IdentificationWindow 'File name')" desktop.txt ||
  fail "the session could not be set up"
click "$identify" "$(say IdentificationWindow 'OK - Begin!')"
wait_window "$questionnaire" >/dev/null || fail "the questionnaire did not appear"
# The better pole of each criterion: left, right, left, left, right, left.
k=0
for choice in 1 5 1 1 5 1; do
  k=$((k + 1))
  option=${question//%1/$k}
  option="${option//%2/$choice}"
  option="${option%%%3*}*"
  choose "$questionnaire" "$option" || fail "answer $k was not taken ($option)"
done
click "$questionnaire" "$(say QuestionnaireWindow '&Exit')"
# Saved without a question; then the program asks about another session.
wait_window "$attention" >/dev/null || fail "no question after Exit"

status=0
lines() { [ "$(wc -l <desktop.txt)" -eq 30 ]; }
if ! wait_for lines 2>/dev/null; then
  echo "FAIL: the response file does not have its 30 lines"
  status=1
elif ! grep -q '^"Results:"' desktop.txt || ! grep -q '"Subjective responses"' desktop.txt; then
  echo "FAIL: the response file lost its own texts:"
  cat desktop.txt
  status=1
fi
# No other session, so the program ends ("No" in Italian too: Qt's own
# translation names the button).
click "$attention" No
wait_end || status=1
exit $status
