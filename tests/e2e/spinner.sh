#!/usr/bin/env bash
# The Spinner end to end, in a real X server: open it from the title window, add three nodes with
# clicks on the map, link two of them through the node popup, save through the file dialog, check
# the file's exact text, leave through Exit back to the title window, come back, load the web and
# see it drawn as it was.
# Usage: spinner.sh PROGRAM_FOLDER
source "$(dirname "$0")/lib.bash"
e2e_start "$1"

# --- The title window, then the Spinner ----------------------------------------------------------
title=$(wait_window Mesk) || fail "the title window did not appear"
# cmdBuilder lies at (3780, 4500) twips, 1275 x 1035: its centre is (294, 334) pixels.
click_in "$title" 294 334
wait_window MESK >/dev/null || fail "the main window did not open"
find_map

# --- Three nodes, then a link from node 1 to node 2 ----------------------------------------------
map_click 100 100
map_click 200 100
map_click 150 200
expect "node 3 was not drawn" node_shown 150 200
[ "$(map_pixel 150 100)" = "#FFFFFF" ] || fail "a link appeared too early"

# The node popup, then Co&nnect in it; the prompt for the second node then shows in its place.
before=$(shown_count)
map_click 100 100 3
expect "no popup opened on node 1" more_shown_than "$before"
xdotool key n
map_click 200 100 # the second node
expect "the link was not drawn" map_pixel_is 150 100 "#000000"

# --- Save through the file dialog -----------------------------------------------------------------
first_menu Down Down Down Return # Spinner: New, Load, Save
type_file_name "$E2E_WORK/mine" "Save Web File"
# Saving writes a scratch file and renames it: once the name is there, the file is whole.
expect "no file was written" test -s "$E2E_WORK/mine.web"
expect_bytes "$E2E_WORK/mine.web" ' 3  1  0  0\r\n 100  100\r\n 200  100\r\n 150  200\r\n 1  2\r\n' \
    "the saved web differs"
[ "$(ls "$E2E_WORK"/*.web | wc -l)" -eq 1 ] || fail "extra files were written"

# --- Exit: nothing unsaved, so no question, and the title window comes back -----------------------
first_menu Up Return # the last entry, Exit
expect "the title window did not come back after Exit" viewable "$title"
find_window MESK >/dev/null && fail "the main window is still shown"

# --- Come back and load the web: it shows as it was saved -----------------------------------------
click_in "$title" 294 334
wait_window MESK >/dev/null || fail "the main window did not open again"
find_map
[ "$(map_pixel 150 100)" = "#FFFFFF" ] || fail "the Spinner did not start empty"
first_menu Down Down Return # New, Load
type_file_name "$E2E_WORK/mine.web" "Select Web File"
expect "the caption does not name the loaded web" has_window "MESK (mine.web)"
expect "the loaded link is not drawn" map_pixel_is 150 100 "#000000"
for node in "100 100" "200 100" "150 200"; do
    set -- $node
    [ "$(map_pixel $(($1 + 6)) "$2")" = "#000000" ] || fail "loaded node at $1,$2 not drawn"
done

echo "PASS"
