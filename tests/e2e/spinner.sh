#!/usr/bin/env bash
# The Spinner end to end, in a real X server: open it from the title window, add three nodes with
# clicks on the map, link two of them through the node popup, save through the file dialog, check
# the file's exact text, leave through Exit back to the title window, come back, load the web and
# see it drawn as it was.
# Usage: spinner.sh PROGRAM_FOLDER
source "$(dirname "$0")/lib.bash"
e2e_start "$1"

# --- The title window, then the Spinner ----------------------------------------------------------
title=$(wait_window Mesk 20) || fail "the title window did not appear"
# cmdBuilder lies at (3780, 4500) twips, 1275 x 1035: its centre is (294, 334) pixels.
click_in "$title" 294 334
wait_window MESK >/dev/null || fail "the main window did not open"
sleep 1
find_map

map_click() { # button x y, in map pixels
    xdotool mousemove $((MAP_X + $2)) $((MAP_Y + $3)) click "$1"
    sleep 0.4
}

# --- Three nodes, then a link from node 1 to node 2 ----------------------------------------------
map_click 1 100 100
map_click 1 200 100
map_click 1 150 200
[ "$(map_pixel 156 200)" = "#000000" ] || fail "node 3 was not drawn"
[ "$(map_pixel 150 100)" = "#FFFFFF" ] || fail "a link appeared too early"

map_click 3 100 100 # the node popup
xdotool key n       # Co&nnect
sleep 0.4
map_click 1 200 100 # the second node
[ "$(map_pixel 150 100)" = "#000000" ] || fail "the link was not drawn"

# --- Save through the file dialog -----------------------------------------------------------------
first_menu Down Down Down Return # Spinner: New, Load, Save
wait_for 10 has_window "Save Web File" || fail "the save dialog did not open"
sleep 0.5
xdotool type --delay 20 "$E2E_WORK/mine"
xdotool key Return
wait_for 10 test -s "$E2E_WORK/mine.web" || fail "no file was written"
sleep 0.3
expect_bytes "$E2E_WORK/mine.web" ' 3  1  0  0\r\n 100  100\r\n 200  100\r\n 150  200\r\n 1  2\r\n' \
    "the saved web differs"
[ "$(ls "$E2E_WORK"/*.web | wc -l)" -eq 1 ] || fail "extra files were written"

# --- Exit: nothing unsaved, so no question, and the title window comes back -----------------------
first_menu Up Return # the last entry, Exit
wait_for 10 viewable "$title" || fail "the title window did not come back after Exit"
find_window MESK >/dev/null && fail "the main window is still shown"

# --- Come back and load the web: it shows as it was saved -----------------------------------------
click_in "$title" 294 334
wait_window MESK >/dev/null || fail "the main window did not open again"
sleep 1
[ "$(map_pixel 150 100)" = "#FFFFFF" ] || fail "the Spinner did not start empty"
first_menu Down Down Return # New, Load
wait_for 10 has_window "Select Web File" || fail "the open dialog did not open"
sleep 0.5
xdotool type --delay 20 "$E2E_WORK/mine.web"
xdotool key Return
wait_for 10 has_window "MESK (mine.web)" || fail "the caption does not name the loaded web"
sleep 0.5
[ "$(map_pixel 150 100)" = "#000000" ] || fail "the loaded link is not drawn"
for node in "100 100" "200 100" "150 200"; do
    set -- $node
    [ "$(map_pixel $(($1 + 6)) "$2")" = "#000000" ] || fail "loaded node at $1,$2 not drawn"
done

echo "PASS"
