#!/usr/bin/env bash
# A whole game against the computer with the keyboard alone: Enter on the title window plays,
# Alt+G and Enter open Game > New, the web's name is typed into the file dialog, the New Game
# dialog is filled in with Tab and typing and taken with Enter; on the map Tab shows the focus
# frame, the arrows move the cursor ring and Enter claims; the result boxes and the Hall of Fame
# are answered with Enter, the win reaches MESK.HOF once the window is left with Alt+G and Exit,
# and the title window's Exit is reached with Tab. The mouse only rests in a corner.
# Usage: keyboard_game.sh PROGRAM_FOLDER [de]: with de the same game is played in German, the
# windows found by their German titles and the Game menu by its German key.
source "$(dirname "$0")/lib.bash"
if [ "${2:-}" = de ]; then
    export LANGUAGE=de
    GAME_KEY=alt+s SELECT_WEB="Netzdatei wählen" NEW_GAME="Neues Spiel" GAME_OVER="Spiel vorbei"
    HALL="BESTENLISTE"
else
    GAME_KEY=alt+g SELECT_WEB="Select Web File" NEW_GAME="New Game" GAME_OVER="Game Over"
    HALL="HALL of FAME"
fi
e2e_start "$1"

# A hub with four threads, and a node alone: once red holds the hub, no claim can change the
# outcome. Node 2 lies left of the hub, node 3 right of it.
printf ' 6  4  0  0\r\n 300  150\r\n 200  150\r\n 400  150\r\n 300  80\r\n 300  220\r\n 100  300\r\n 1  2\r\n 1  3\r\n 1  4\r\n 1  5\r\n' \
    >"$E2E_WORK/hub.web"

xdotool mousemove 1000 760 # out of every window's way
title=$(wait_window Mesk) || fail "the title window did not appear"
xdotool windowfocus --sync "$title"
xdotool key Return # Play holds the focus
main=$(wait_window MESK) || fail "Enter on the title window did not play"
find_map

# --- Game > New by keys: the web typed, a name typed, Enter --------------------------------------
xdotool windowfocus --sync "$main"
xdotool key "$GAME_KEY" Return # New is the Game menu's first entry
type_file_name "$E2E_WORK/hub.web" "$SELECT_WEB"
dialog=$(wait_focused "$NEW_GAME") || fail "the New Game dialog did not open"
xdotool key Tab Tab # from Ok past the players option to the player 1 box
xdotool type --delay 20 Kay
xdotool key Return
expect "Enter in the New Game dialog started no game" has_window "MESK (hub.web)"
expect "the web was not drawn" node_shown 300 150
wait_window_gone "$NEW_GAME" || fail "the New Game dialog stayed"

# --- The map by keys -----------------------------------------------------------------------------
border=$(map_pixel -1 150)
[ "$border" = "#000000" ] || fail "before any key the map's border is $border, not black"
xdotool windowfocus --sync "$main"
xdotool key Tab
expect "Tab showed no focus frame on the map" not map_pixel_is -1 150 "#000000"
map_pixel_is 300 150 "#FFFFFF" || fail "a key claimed a node"
# The cursor starts on node 1; Right goes to node 3 and Left back over the hub to node 2.
xdotool key Right
expect "Right did not bring the ring to node 3" not map_pixel_is 410 150 "#FFFFFF"
xdotool key Left Left
expect "Left Left did not bring the ring to node 2" not map_pixel_is 190 150 "#FFFFFF"
expect "the ring stayed on node 3" map_pixel_is 410 150 "#FFFFFF"
xdotool key Right Return # the hub
expect "Enter did not claim the hub for red" map_pixel_is 300 150 "#FF0000"
answer MESK Return        # No further moves will matter
answer "$GAME_OVER" Return # Kay is the Winner
answer "$HALL" Return
expect "the map was not wiped after the game" map_pixel_is 300 150 "#FFFFFF"

# --- Leave by keys: the Hall of Fame reaches the disk --------------------------------------------
xdotool windowfocus --sync "$main"
xdotool key "$GAME_KEY" Up Return # Exit is the Game menu's last entry
expect "Alt+G and Exit did not bring the title window back" viewable "$title"
expect "MESK.HOF was not written" test -s "$E2E_PROGRAM/MESK.HOF"
grep -q "hub.web" "$E2E_PROGRAM/MESK.HOF" || fail "the win on hub.web is not in MESK.HOF"
grep -q "Kay" "$E2E_PROGRAM/MESK.HOF" || fail "Kay is not in MESK.HOF"

xdotool windowfocus --sync "$title"
xdotool key Tab Tab Return # from Play past Spinner to Exit
expect "Enter on Exit did not end the program" program_ended
program_status || fail "the program ended with an error"
echo "PASS"
