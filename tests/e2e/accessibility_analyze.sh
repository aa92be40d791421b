#!/usr/bin/env bash
# Red's best first claims, as Analyze Web rings them, for a screen reader over a real accessibility
# bus: the Spinner opens on a web of three nodes in a row, A analyzes it, and once the outcome is
# closed the middle node (the one best first claim) reads as such and the change was heard; the
# others read as before. The next edit takes the rings away, and their names with them.
# Usage: accessibility_analyze.sh PROGRAM_FOLDER
source "$(dirname "$0")/own_bus.bash"
source "$(dirname "$0")/lib.bash"

accessibility_on
printf ' 3  2  0  0\r\n 100  100\r\n 200  100\r\n 300  100\r\n 1  2\r\n 2  3\r\n' >"$E2E_WORK/row.web"
e2e_start "$1" "$E2E_WORK/row.web"

main=$(wait_window "MESK (row.web)") || fail "the Spinner did not open with the web"
find_map
expect_line "node 2 is not in the tree" "node Node 2, free"

listen

xdotool windowfocus --sync "$main"
xdotool key a
wait_focused "Analyze Web" >/dev/null || fail "A did not open Analyze Web"
expect_line "the best first claim is not named while the outcome shows" \
    "node Node 2, free, one of red's best first claims"
# The outcome's Ok has the keyboard by now.
xdotool key Return
expect "the outcome did not close" no_window "Analyze Web"
expect "the ringed node's new name was not heard" \
    heard "name Node 2, free, one of red's best first claims"
expect_line "node 1 does not read as before" "node Node 1, free"
expect_line "node 3 does not read as before" "node Node 3, free"

# A node added far from the others is an edit: the rings go, and so does what they were called.
map_click 200 250
expect "the new node was not drawn" node_shown 200 250
expect_line "node 2 still reads as a best first claim after an edit" "node Node 2, free"
echo "PASS"
