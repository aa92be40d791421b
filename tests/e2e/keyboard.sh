#!/usr/bin/env bash
# A player who uses the keyboard in every window and the mouse on the map, against the computer:
# Enter on the title window plays, the web is typed into the file dialog, a name typed into the
# New Game dialog is taken with Enter, F1 there opens a help window that Escape closes, a claim is
# made with the right button, and the main window is left with Yes while the computer still
# pauses. The program is then back at its title window, alive, and Exit from the keyboard ends it.
# Usage: keyboard.sh PROGRAM_FOLDER
source "$(dirname "$0")/lib.bash"
e2e_start "$1"

printf ' 3  1  0  0\r\n 100  100\r\n 200  100\r\n 300  200\r\n 1  2\r\n' >"$E2E_WORK/trio.web"

title=$(wait_window Mesk) || fail "the title window did not appear"
xdotool windowfocus --sync "$title"
xdotool key Return # Play holds the focus
main=$(wait_window MESK) || fail "Enter on the title window did not play"
find_map

# --- Game > New: the web typed into the file dialog, a name and Enter in the New Game dialog ----
xdotool windowfocus --sync "$main"
new_game_dialog "$E2E_WORK/trio.web"
xdotool windowfocus --sync "$DIALOG"
xdotool key F1
help=$(wait_window "MESK Help") || fail "F1 in the New Game dialog opened no help"
xdotool windowfocus --sync "$help"
xdotool key Escape
wait_window_gone "MESK Help" || fail "Escape did not close the help over the dialog"
xdotool windowfocus --sync "$DIALOG"
xdotool key Tab Tab # from Ok past the players option to the player 1 box
xdotool type --delay 20 Ann
xdotool key Return
expect "Enter after the name started no game" has_window "MESK (trio.web)"
expect "the web was not drawn" node_shown 100 100
map_pixel_is 100 100 "#FFFFFF" || fail "node 1 is not a free node"

# --- A right-button claim, then Exit and Yes inside the computer's pause ---------------------------
map_click 100 100 3
# The computer's pause of about a second starts once the claim is drawn.
expect "the right-button claim was not drawn" map_pixel_is 100 100 "#FF0000"
first_menu Up Return # the last entry, Exit
answer "End Current Game" Return
expect "the title window did not come back" viewable "$title"
# What is checked is that nothing happens: no window shows when the pause and the rest of the
# move end behind the closed window. Two seconds is twice the pause, which runs on the clock.
sleep 2
program_ended && fail "the program ended when its window was closed during a move"
has_window MESK && viewable "$(windows_titled MESK | head -n 1)" && fail "the main window stayed"

# --- Exit from the keyboard ---------------------------------------------------------------------
xdotool windowfocus --sync "$title"
xdotool key Tab Tab # Play is focused again; on past Spinner to Exit
xdotool key Return
expect "Enter on Exit did not end the program" program_ended
program_status || fail "the program ended with an error"
echo "PASS"
