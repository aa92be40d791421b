#!/usr/bin/env bash
# The real program in a real X server: F1 on the title window opens the help window, and Exit
# says goodbye, plays its sound and ends the program. Run with the program's folder as $1.
source "$(dirname "$0")/lib.bash"
e2e_start "$1"

title=$(wait_window Mesk) || fail "the title window did not appear"
xdotool windowfocus --sync "$title"
xdotool key F1
wait_window "MESK Help" >/dev/null || fail "F1 did not open the help window"

# Exit sits at 5460,4500 twips, 1275 x 1035: its centre is (406, 334) pixels in the window.
click_in "$title" 406 334
expect "the program did not end after Exit" program_ended
program_status || fail "the program ended with an error"
echo "PASS"
