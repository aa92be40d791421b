#!/usr/bin/env bash
# A two-person game end to end, in a real X server: Play on the title window, Game > New, a web
# chosen in the file dialog, both names typed into the new-game dialog, nodes claimed with clicks
# and their colours read from the screen, the result boxes and the Hall of Fame window answered,
# and the win found in MESK.HOF after leaving the main window.
# Usage: game.sh PROGRAM_FOLDER
source "$(dirname "$0")/lib.bash"
e2e_start "$1"

# Chain 1-2-3 and a lone node 4, at known places on the map.
printf ' 4  2  0  0\r\n 100  100\r\n 200  100\r\n 300  100\r\n 200  200\r\n 1  2\r\n 2  3\r\n' \
    >"$E2E_WORK/duel.web"

title=$(wait_window Mesk) || fail "the title window did not appear"
# cmdMain lies at (2100, 4500) twips, 1275 x 1035: its centre is (182, 334) pixels.
click_in "$title" 182 334
wait_window MESK >/dev/null || fail "the main window did not open"
find_map

# --- Game > New: the web first, then two people with their names ---------------------------------
new_game_dialog "$E2E_WORK/duel.web"
# In twips: optPlayers (300, 1260) 1575 x 255, cmbPlayer1 (540, 1980) and cmbPlayer2 (2640, 1980)
# 1635 x 315, cmdOk (1020, 4020) 1095 x 435.
click_in "$DIALOG" 30 92
click_in "$DIALOG" 80 142
xdotool type --delay 20 Ann
click_in "$DIALOG" 220 142
xdotool type --delay 20 Bob
click_in "$DIALOG" 104 282
expect "no game started on duel.web" has_window "MESK (duel.web)"
expect "the web was not drawn" node_shown 100 100
map_pixel_is 100 100 "#FFFFFF" || fail "node 1 is not a free node"

# --- Ann takes 1, Bob takes 3: node 2 between them turns neutral -----------------------------------
map_click 100 100
expect "node 1 is not red after Ann's claim" map_pixel_is 100 100 "#FF0000"
map_click 300 100
expect "node 3 is not blue after Bob's claim" map_pixel_is 300 100 "#0000FF"
expect "node 2 did not turn neutral" map_pixel_is 200 100 "#00FFFF"
map_pixel_is 200 200 "#FFFFFF" || fail "node 4 should still be free"

# --- Ann takes 4: nothing is left to decide, Ann wins with 2 -------------------------------------
map_click 200 200
answer MESK Return        # No further moves will matter
answer "Game Over" Return # Ann is the Winner with 2 points!
answer "HALL of FAME" Return
expect "the map was not wiped after the game" map_pixel_is 100 100 "#FFFFFF"

# --- Leave the main window: the Hall of Fame reaches the disk --------------------------------------
first_menu Up Return # the last entry, Exit
expect "the title window did not come back" viewable "$title"
expect "MESK.HOF was not written" test -s "$E2E_PROGRAM/MESK.HOF"
expect_bytes "$E2E_PROGRAM/MESK.HOF" '\010\000duel.web\001\000\003\000Ann\002\000\000\000' \
    "MESK.HOF differs"

# --- Again on a shipped web, whose name is in upper case as the webs folder holds it -------------
click_in "$title" 182 334
expect "the main window did not open again" has_window MESK
find_map
new_game_dialog "$E2E_PROGRAM/webs/TRIAD.WEB"
xdotool key Return # Ok holds the focus; the last players are offered again
# The web is named by the name rule (the Hall of Fame key), the file is opened as chosen.
expect "no game started on the shipped TRIAD.WEB" has_window "MESK (TRIAD.web)"
expect "TRIAD.WEB was not drawn" node_shown 315 49
map_click 315 49 # node 1 of TRIAD
expect "node 1 of TRIAD.WEB is not red after Ann's claim" map_pixel_is 315 49 "#FF0000"

echo "PASS"
