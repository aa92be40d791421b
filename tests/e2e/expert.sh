#!/usr/bin/env bash
# A game against Expert end to end, in a real X server: the New Game dialog filled in by keyboard
# alone with Expert chosen by the arrow keys, the computer's reply made after its pause, the game
# played to its end, and the win found in MESK.HOF under difficulty 4.
# Usage: expert.sh PROGRAM_FOLDER
source "$(dirname "$0")/lib.bash"
e2e_start "$1"

# Chain 1-2-3 and a lone node 4. Ann takes 1; Expert's best reply is 3, which turns 2 neutral;
# Ann takes 4 and wins 2 to 1.
printf ' 4  2  0  0\r\n 100  100\r\n 200  100\r\n 300  100\r\n 200  200\r\n 1  2\r\n 2  3\r\n' \
    >"$E2E_WORK/duel.web"

title=$(wait_window Mesk) || fail "the title window did not appear"
click_in "$title" 182 334
wait_window MESK >/dev/null || fail "the main window did not open"
find_map

new_game_dialog "$E2E_WORK/duel.web"
# Ok holds the focus: Tab to the players' option, Tab to player 1's name, Tab to player 2's, Tab to
# the difficulty (Easy), then Right, Right to Hard and Down to Expert under it; Enter is Ok.
xdotool key Tab Tab
xdotool type --delay 20 Ann
xdotool key Tab Tab Right Right Down Return
expect "no game started on duel.web" has_window "MESK (duel.web)"
expect "the web was not drawn" node_shown 100 100

map_click 100 100
# The claim is drawn once the move sound has played.
expect "node 1 is not red after Ann's claim" map_pixel_is 100 100 "#FF0000"
# The computer thinks during its pause of about a second, then claims node 3.
expect "Expert did not reply with node 3" map_pixel_is 300 100 "#0000FF"
expect "node 2 did not turn neutral" map_pixel_is 200 100 "#00FFFF"

map_click 200 200
answer MESK Return        # No further moves will matter
answer "Game Over" Return # Ann is the Winner with 2 points!
answer "HALL of FAME" Return

first_menu Up Return # the last entry, Exit
expect "the title window did not come back" viewable "$title"
expect "MESK.HOF was not written" test -s "$E2E_PROGRAM/MESK.HOF"
expect_bytes "$E2E_PROGRAM/MESK.HOF" '\010\000duel.web\004\000\003\000Ann\002\000\000\000' \
    "MESK.HOF does not hold Ann's win under Expert"

echo "PASS"
