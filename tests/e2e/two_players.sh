#!/usr/bin/env bash
# A two-person game under a window manager, by keyboard in every dialog and by mouse on the map:
# the players are chosen with Tab and the arrow keys, and while each player thinks, the name of
# the one who waits reads in its own colour on the panel at every moment (only the mover's name
# flashes). Both names read in colour once the game is over.
# Usage: two_players.sh PROGRAM_FOLDER
E2E_WM=openbox
source "$(dirname "$0")/lib.bash"
command -v openbox >/dev/null || fail "openbox is not installed (tools/bootstrap installs it)"
e2e_start "$1"

# Chain 1-2-3 and a lone node 4: Ann takes 1, Bob 3, Ann 4, and nothing is left to decide.
printf ' 4  2  0  0\r\n 100  100\r\n 200  100\r\n 300  100\r\n 200  200\r\n 1  2\r\n 2  3\r\n' \
    >"$E2E_WORK/duel.web"

title=$(wait_window Mesk) || fail "the title window did not appear"
xdotool windowfocus --sync "$title"
xdotool key Return # Play holds the focus
main=$(wait_window MESK) || fail "Enter on the title window did not play"

# The map's one-pixel black border, searched below the client area's top (the frame's title bar
# lies above it) once the manager has placed the window; the panel's labels sit at fixed places
# from the client area's corner.
client_corner() {
    xwininfo -id "$main" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'
}
map_in_place() {
    read -r CX CY < <(client_corner)
    map_settled "$CX" "$CY"
}
expect "no map border found below the menu bar" map_in_place
# The central area's corner is the map border's place less (4, 4) pixels; the panel lies at
# (4, 348) in it, lblPlayer1 at (16, 36) and lblPlayer2 at (16, 56) in the panel.
PANEL_X=$((MAP_LEFT))
PANEL_Y=$((MAP_TOP + 344))

# Succeeds when the name label of player $1 shows some of its own colour.
name_in_colour() {
    local y colour
    if [ "$1" = 1 ]; then y=$((PANEL_Y + 36)) colour=FF0000; else y=$((PANEL_Y + 56)) colour=0000FF; fi
    local pixels
    pixels=$("$CONVERT" x:root -crop "60x17+$((PANEL_X + 16))+$y" -depth 8 txt:- 2>/dev/null)
    [[ "$pixels" == *"#$colour"* ]]
}

# While player $1 waits, its name stays coloured: it is looked at every quarter second for about
# 2.5 s, several flashes of the other name. Time passing is the point here, so it is slept.
waiting_name_stays() {
    local i
    for i in $(seq 10); do
        name_in_colour "$1" || fail "player $1's name is not in its colour while the other moves"
        sleep 0.25
    done
}

# --- Game > New by keyboard: Tab to the players, Down picks Player vs. Player, names, Enter -------
before=$(shown_count)
xdotool key alt+g
expect "Alt+G opened no menu" more_shown_than "$before"
xdotool key Return
type_file_name "$E2E_WORK/duel.web" "Select Web File"
dialog=$(wait_focused "New Game") || fail "the new-game dialog did not open"
xdotool key Tab Down Tab # Ok, the checked player option, the choice moved down, player 1's box
xdotool type --delay 20 Ann
xdotool key Tab
xdotool type --delay 20 Bob
xdotool key Return
expect "Enter after the names started no game" has_window "MESK (duel.web)"
expect "the web was not drawn" node_shown 100 100
expect "Bob's name is not blue at the start" name_in_colour 2

map_click 100 100 # Ann
expect "Ann's claim was not drawn" map_pixel_is 100 100 "#FF0000"
waiting_name_stays 1
map_click 300 100 # Bob
expect "Bob's claim was not drawn" map_pixel_is 300 100 "#0000FF"
waiting_name_stays 2
map_click 200 200 # Ann: nothing is left to decide
answer MESK Return        # No further moves will matter
answer "Game Over" Return # Ann is the Winner with 2 points!
answer "HALL of FAME" Return
# Once the game is over both names read in colour, and stay so (looked at as above).
both_names_in_colour() { name_in_colour 1 && name_in_colour 2; }
expect "the names are not both in colour after the game" both_names_in_colour
for _ in $(seq 10); do
    name_in_colour 1 || fail "Ann's name is not red after the game"
    name_in_colour 2 || fail "Bob's name is not blue after the game"
    sleep 0.25
done
echo "PASS"
