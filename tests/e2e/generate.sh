#!/usr/bin/env bash
# A player in the Spinner, end to end in a real X server: three nodes added with clicks, taken
# back and brought again with Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, then a web made with Generate
# Web... from the keyboard (the save question answered No), saved through the file dialog, and a
# game against the computer played on it from the title window's Play.
# Usage: generate.sh PROGRAM_FOLDER
source "$(dirname "$0")/lib.bash"
e2e_start "$1"

title=$(wait_window Mesk) || fail "the title window did not appear"
# cmdBuilder lies at (3780, 4500) twips, 1275 x 1035: its centre is (294, 334) pixels.
click_in "$title" 294 334
main=$(wait_window MESK) || fail "the main window did not open"
find_map

keys() {
    xdotool windowfocus --sync "$main"
    xdotool key "$@"
}

# --- Build, undo, redo ----------------------------------------------------------------------------
# Each step waits until it shows; the checks that a step did no more are then made at once.
map_click 100 100
map_click 200 100
map_click 300 100
expect "node 3 was not drawn" node_shown 300 100
node_shown 100 100 && node_shown 200 100 || fail "nodes 1 and 2 were not drawn"
keys ctrl+z
expect "Ctrl+Z did not take node 3 back" not node_shown 300 100
node_shown 200 100 || fail "Ctrl+Z took more than one step"
keys ctrl+y
expect "Ctrl+Y did not bring node 3 again" node_shown 300 100
keys ctrl+z ctrl+z
expect "a second Ctrl+Z did not take node 2 back" not node_shown 200 100
node_shown 300 100 && fail "the second Ctrl+Z did not take node 3 back first"
keys ctrl+shift+z
expect "Ctrl+Shift+Z did not bring node 2 again" node_shown 200 100
node_shown 300 100 && fail "Ctrl+Shift+Z did more than one step"

# --- Generate Web...: a grid of 24 nodes, seed 5 -----------------------------------------------------
first_menu Down Down Down Down Return # New, Load, Save, Generate Web...
dialog=$(wait_window "Generate Web") || fail "the Generate Web dialog did not open"
xdotool windowfocus --sync "$dialog"
xdotool key Tab ctrl+a # from the shape to the node count
xdotool type --delay 20 24
xdotool key Tab Tab ctrl+a # past the density to the seed
xdotool type --delay 20 5
xdotool key Return
answer "Current Web has Changed" n # Save current web? No
wait_window_gone "Generate Web" || fail "the Generate Web dialog stayed"
old_web() { node_shown 100 100 && map_pixel_is 150 100 "#000000"; }
expect "the old web is still drawn" not old_web

# --- Save it ----------------------------------------------------------------------------------------
first_menu Down Down Down Return # New, Load, Save
type_file_name "$E2E_WORK/made" "Save Web File"
# Saving writes a scratch file and renames it: once the name is there, the file is whole.
expect "the made web was not written" test -s "$E2E_WORK/made.web"
read -r count links _ < <(head -n 1 "$E2E_WORK/made.web" | tr -d '\r')
[ "$count" = 24 ] || fail "the made web has $count nodes, not 24"
[ "$links" -ge 23 ] || fail "the made web has $links links, too few to be in one piece"
# Every node of the file is drawn where the file puts it.
mapfile -t places < <(sed -n "2,$((count + 1))p" "$E2E_WORK/made.web" | tr -d '\r')
for place in "${places[@]}"; do
    set -- $place
    node_shown "$1" "$2" || fail "the made node at $1,$2 is not drawn"
done

# --- Exit (saved: no question), then play a game on it --------------------------------------------
first_menu Up Return # the last entry, Exit
expect "Exit asked something or did not return to the title window" viewable "$title"
click_in "$title" 182 334 # Play
main=$(wait_window MESK) || fail "the main window did not open for a game"
find_map
xdotool windowfocus --sync "$main"
new_game_dialog "$E2E_WORK/made.web"
xdotool windowfocus --sync "$DIALOG"
xdotool key Tab Tab # from Ok past the players option to the player 1 box
xdotool type --delay 20 Ann
xdotool key Return
expect "no game started on the made web" has_window "MESK (made.web)"
set -- ${places[0]}
expect "the made web was not drawn in the game" node_shown "$1" "$2"
map_click "$1" "$2"
expect "the first made node is not red after Ann's claim" map_pixel_is "$1" "$2" "#FF0000"
# The computer answers after its pause with a node of its own.
answered() {
    local place
    for place in "${places[@]}"; do
        set -- $place
        [ "$(map_pixel "$1" "$2")" = "#0000FF" ] && return 0
    done
    return 1
}
expect "the computer did not answer on the made web" answered

echo "PASS"
