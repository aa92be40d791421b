#!/usr/bin/env bash
# Two copies of Mesk at once in one program folder: copy B opens the main window and only looks,
# copy A plays a game to a win and closes; when B closes after it, A's win is still in MESK.HOF
# (each close reads the file again under a lock and merges, instead of writing its own table).
# Usage: two_copies.sh PROGRAM_FOLDER
source "$(dirname "$0")/lib.bash"
e2e_start "$1"
A_PID=$MESK_PID
B_PID=""

# The second copy is ours to stop too, however the script ends.
eval "$(declare -f fail | sed '1s/^fail/lib_fail/')"
fail() {
    e2e_stop "$B_PID"
    lib_fail "$@"
}
trap 'e2e_stop "$B_PID"; e2e_cleanup' EXIT

printf ' 4  2  0  0\r\n 100  100\r\n 200  100\r\n 300  100\r\n 200  200\r\n 1  2\r\n 2  3\r\n' \
    >"$E2E_WORK/duel.web"

title_a=$(wait_window_of "$A_PID" Mesk) || fail "copy A's title window did not appear"
(cd "$E2E_PROGRAM" && exec ./mesk) >"$E2E_WORK/mesk-b.log" 2>&1 &
B_PID=$!
title_b=$(wait_window_of "$B_PID" Mesk) || fail "copy B's title window did not appear"

# --- B opens the main window in game mode and only looks ---------------------------------------
press_in "$title_b" 182 334
main_b=$(wait_window_of "$B_PID" MESK) || fail "copy B's main window did not open"

# --- A plays Ann against Bob and wins, then leaves the main window --------------------------------
press_in "$title_a" 182 334
main_a=$(wait_window_of "$A_PID" MESK) || fail "copy A's main window did not open"
xdotool windowraise "$main_a"
expect "copy A's main window did not come to the top" on_top "$main_a"
find_map
new_game_dialog "$E2E_WORK/duel.web"
click_in "$DIALOG" 30 92
click_in "$DIALOG" 80 142
xdotool type --delay 20 Ann
click_in "$DIALOG" 220 142
xdotool type --delay 20 Bob
click_in "$DIALOG" 104 282
expect "no game started on duel.web in copy A" has_window "MESK (duel.web)"
expect "copy A did not draw the web" node_shown 100 100
for node in "100 100 #FF0000" "300 100 #0000FF" "200 200 #FF0000"; do # Ann, Bob, Ann
    read -r x y colour <<<"$node"
    map_click "$x" "$y"
    expect "the node at $x,$y did not turn $colour" map_pixel_is "$x" "$y" "$colour"
done
# The box is titled MESK like B's main window: it is the shown MESK window that is not B's.
box_of_a() {
    local id
    for id in $(windows_titled MESK); do
        if [ "$id" != "$main_b" ] && viewable "$id"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
expect "copy A shows no \"No further moves will matter\" box" box_of_a
answer_window "$(box_of_a)" Return
answer_of "$A_PID" "Game Over" Return # Ann is the Winner with 2 points!
answer_of "$A_PID" "HALL of FAME" Return
first_menu Up Return # the last entry, Exit
expect "copy A's title window did not come back" viewable "$title_a"
win='\010\000duel.web\001\000\003\000Ann\002\000\000\000'
expect "copy A did not write MESK.HOF" test -s "$E2E_PROGRAM/MESK.HOF"
expect_bytes "$E2E_PROGRAM/MESK.HOF" "$win" "copy A's MESK.HOF differs"

# --- B, which started before the win and never saw it, leaves its main window last ---------------
xdotool windowraise "$main_b"
expect "copy B's main window did not come to the top" on_top "$main_b"
find_map
first_menu Up Return # the last entry, Exit
expect "copy B's title window did not come back" viewable "$title_b"
# Closing the main window writes the table before the title window comes back.
expect_bytes "$E2E_PROGRAM/MESK.HOF" "$win" "copy B's close lost copy A's win"
[ ! -e "$E2E_PROGRAM/MESK.HOF.lock" ] || fail "a lock file was left beside MESK.HOF"

echo "PASS"
