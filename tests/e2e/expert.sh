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

title=$(wait_window Mesk 20) || fail "the title window did not appear"
click_in "$title" 182 334
wait_window MESK >/dev/null || fail "the main window did not open"
sleep 1
find_map

map_click() { # x y, in map pixels
    xdotool mousemove $((MAP_X + $1)) $((MAP_Y + $2)) click 1
}

new_game_dialog "$E2E_WORK/duel.web"
# Ok holds the focus: Tab to the players' option, Tab to player 1's name, Tab to player 2's, Tab to
# the difficulty (Easy), then Right, Right to Hard and Down to Expert under it; Enter is Ok.
xdotool key Tab Tab
xdotool type --delay 20 Ann
xdotool key Tab Tab Right Right Down
sleep 0.3
xdotool key Return
wait_for 10 has_window "MESK (duel.web)" || fail "no game started on duel.web"
sleep 1

map_click 100 100
# The claim is drawn once the move sound has played.
node1_red() { [ "$(map_pixel 100 100)" = "#FF0000" ]; }
wait_for 10 node1_red || fail "node 1 is not red after Ann's claim"
# The computer thinks during its pause of about a second, then claims node 3.
node3_blue() { [ "$(map_pixel 300 100)" = "#0000FF" ]; }
wait_for 10 node3_blue || fail "Expert did not reply with node 3"
sleep 0.5
[ "$(map_pixel 200 100)" = "#00FFFF" ] || fail "node 2 did not turn neutral"

map_click 200 200
answer MESK Return        # No further moves will matter
answer "Game Over" Return # Ann is the Winner with 2 points!
answer "HALL of FAME" Return
sleep 0.5

first_menu Down Down Down Down Return # New, Hall of Fame, Clear Hall of Fame, Exit
wait_for 10 viewable "$title" || fail "the title window did not come back"
wait_for 10 test -s "$E2E_PROGRAM/MESK.HOF" || fail "MESK.HOF was not written"
expect_bytes "$E2E_PROGRAM/MESK.HOF" '\010\000duel.web\004\000\003\000Ann\002\000\000\000' \
    "MESK.HOF does not hold Ann's win under Expert"

echo "PASS"
