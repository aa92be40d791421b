#!/usr/bin/env bash
# The map as a screen reader finds it, over a real accessibility bus (AT-SPI) of the test's own:
# a game against the computer is set up by keys, the map's nodes are found in the tree as the
# cells of its table, the cursor's node is the focused cell and its moves are heard, a claim by
# Enter is heard and read back as the new state of the node and of its neighbours, and the counts
# read with what they count.
# Usage: accessibility.sh PROGRAM_FOLDER
source "$(dirname "$0")/own_bus.bash"
source "$(dirname "$0")/lib.bash"

accessibility_on
e2e_start "$1"

# Two rows of three linked nodes: a claim in one leaves the game going in the other.
printf ' 6  4  0  0\r\n 100  100\r\n 200  100\r\n 300  100\r\n 100  250\r\n 200  250\r\n 300  250\r\n 1  2\r\n 2  3\r\n 4  5\r\n 5  6\r\n' \
    >"$E2E_WORK/rows.web"

xdotool mousemove 1000 760
title=$(wait_window Mesk) || fail "the title window did not appear"
xdotool windowfocus --sync "$title"
xdotool key Return
main=$(wait_window MESK) || fail "Enter on the title window did not play"
find_map
xdotool windowfocus --sync "$main"
xdotool key alt+g Return
type_file_name "$E2E_WORK/rows.web" "Select Web File"
wait_focused "New Game" >/dev/null || fail "the New Game dialog did not open"
xdotool key Tab Tab
xdotool type --delay 20 Kay
xdotool key Return
expect "no game started on rows.web" has_window "MESK (rows.web)"
expect "the web was not drawn" node_shown 100 100

expect_line "node 3 is not in the tree as a free node red may claim" \
    "node Node 3, free, red may claim it"
listen

xdotool windowfocus --sync "$main"
xdotool key Tab Home Right
expect "the move to node 2 was not announced" heard "focus Node 2, free, red may claim it"
expect_line "the cursor's node 2 is not the focused cell" \
    "focused node Node 2, free, red may claim it"

xdotool key Return
expect "Enter did not claim node 2" map_pixel_is 200 100 "#FF0000"
expect_line "the claimed node does not read as red" "focused node Node 2, red"
expect "the claim was not announced" heard "name Node 2, red"
expect_line "its neighbour does not read as bordering red" \
    "node Node 1, free, borders red, red may claim it"
expect_line "the counts do not read with what they count" "count Kay (red), captured: 1"
expect_line "the grand total does not read as such" "count Grand Total: 6"
echo "PASS"
