#!/usr/bin/env bash
# A game put away and taken up again, end to end: two people make three claims, the last is taken
# back with Ctrl+Z, the game is saved through Game > Save Game..., the program is ended, and a fresh
# start with the saved file on its command line opens the game where it was; it is played to its
# end. What the map shows and what mesk-replay prints for the saved file and the same clicks are
# the same claims, and the same as the unbroken game's.
# Usage: saved_game.sh PROGRAM_FOLDER
source "$(dirname "$0")/lib.bash"
e2e_start "$1"
program_dir=$(cd "$1" && pwd)

# Chain 1-2-3 and a lone node 4. Ann takes 1, Bob 3, Ann 2 (taken back), then Ann 4 ends it.
printf ' 4  2  0  0\r\n 100  100\r\n 200  100\r\n 300  100\r\n 200  200\r\n 1  2\r\n 2  3\r\n' \
    >"$E2E_WORK/duel.web"
saved="$E2E_WORK/evening.meskgame"

title=$(wait_window Mesk) || fail "the title window did not appear"
click_in "$title" 182 334
wait_window MESK >/dev/null || fail "the main window did not open"
find_map
new_game_dialog "$E2E_WORK/duel.web"
xdotool key Tab Down Tab # the players' option, two people, player 1's name
xdotool type --delay 20 Ann
xdotool key Tab
xdotool type --delay 20 Bob
xdotool key Return
expect "no game started on duel.web" has_window "MESK (duel.web)"
expect "the web was not drawn" node_shown 100 100

map_click 100 100
expect "Ann's claim was not drawn" map_pixel_is 100 100 "#FF0000"
map_click 300 100
expect "Bob's claim was not drawn" map_pixel_is 300 100 "#0000FF"
# Node 2 borders both and is neutral now: Ann's third claim is the lone node, taken back at once.
map_click 200 200
expect "Ann's third claim was not drawn" map_pixel_is 200 200 "#FF0000"
xdotool key ctrl+z
expect "Ctrl+Z did not take the claim back" not map_pixel_is 200 200 "#FF0000"

first_menu Down Down Down Down Down Down Down Return # New, Hall of Fame, Clear Hall of Fame,
# Join Network Game..., Restart, Open Game..., Save Game...
type_file_name "$saved" "Save Game"
expect "the game was not saved" test -s "$saved"
head -n 1 "$saved" | grep -qx 'MESK SAVED GAME 1' || fail "the saved file has no header"

# Ended, and started afresh with the file.
e2e_stop "$MESK_PID"
MESK_PID=""
(cd "$E2E_PROGRAM" && exec ./mesk "$saved") >"$E2E_WORK/mesk2.log" 2>&1 &
MESK_PID=$!
wait_window "MESK (duel.web)" >/dev/null || fail "the saved game did not open in a fresh start"
find_map
expect "node 1 is not Ann's after opening" map_pixel_is 100 100 "#FF0000"
expect "node 3 is not Bob's after opening" map_pixel_is 300 100 "#0000FF"
map_pixel_is 200 200 "#FF0000" && fail "the claim taken back came back with the file"

map_click 200 200 # Ann: nothing is left to decide
expect "Ann's last claim was not drawn" map_pixel_is 200 200 "#FF0000"
answer MESK Return        # No further moves will matter
answer "Game Over" Return # Ann is the Winner, but undo helped: no Hall of Fame
[ ! -e "$E2E_PROGRAM/MESK.HOF" ] || fail "a game helped by undo entered the Hall of Fame"

# The claims as mesk-replay tells them: the saved game played on, and the unbroken game.
"$program_dir/mesk-replay" "$saved" --moves 4 | grep '^claim' >"$E2E_WORK/from-file.txt"
"$program_dir/mesk-replay" "$E2E_WORK/duel.web" --players 2 --moves 1,3,4 | grep '^claim' \
    >"$E2E_WORK/unbroken.txt"
printf 'claim 1 1\nclaim 2 3\nclaim 1 4\n' >"$E2E_WORK/expected.txt"
diff "$E2E_WORK/expected.txt" "$E2E_WORK/from-file.txt" || fail "mesk-replay of the file differs"
diff "$E2E_WORK/unbroken.txt" "$E2E_WORK/from-file.txt" || fail "the file plays unlike the game"
echo "PASS"
