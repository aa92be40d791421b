#!/usr/bin/env bash
# Under a window manager, as on a player's desktop: once a box or dialog has closed, the window
# beneath it is active and takes keys at once. Game > New with a web that cannot be loaded ends in
# an error box; after it, F1 (with no click first) must open the help over the main window.
# Usage: activation.sh PROGRAM_FOLDER
E2E_WM=openbox
source "$(dirname "$0")/lib.bash"
command -v openbox >/dev/null || fail "openbox is not installed (tools/bootstrap installs it)"
e2e_start "$1"

printf 'this is not a web\r\n' >"$E2E_WORK/broken.web"

# The active window's id as a number, or nothing.
active() { xdotool getactivewindow 2>/dev/null || true; }
is_active() { [ "$(active)" = "$(($1))" ]; }

title=$(wait_window Mesk 20) || fail "the title window did not appear"
wait_for 10 is_active "$title" || fail "the title window is not active at start"
xdotool key Return # Play holds the focus
main=$(wait_window MESK) || fail "Enter on the title window did not play"
wait_for 10 is_active "$main" || fail "the main window is not active once shown"
sleep 1

# Game > New from the keyboard: Alt+G opens the Game menu, its first entry is New.
xdotool key alt+g
sleep 0.5
xdotool key Return
wait_for 10 has_window "Select Web File" || fail "the web file dialog did not open"
sleep 0.5
xdotool type --delay 20 "$E2E_WORK/broken.web"
xdotool key Return
dialog=$(wait_window "New Game") || fail "the new-game dialog did not open"
wait_for 10 is_active "$dialog" || fail "the New Game dialog is not active"
xdotool key Tab Tab # from Ok past the players option to the player 1 box
xdotool type --delay 20 Ann
xdotool key Return
box=$(wait_window "Mesk Error" 10) || fail "no error box for the broken web"
wait_for 10 is_active "$box" || fail "the error box is not active"
xdotool key Return
wait_window_gone "Mesk Error" 10 || fail "Enter did not close the error box"
wait_window_gone "New Game" 10 || fail "the New Game dialog stayed open"

wait_for 5 is_active "$main" ||
    fail "after the box no window is active (active: $(active), main window: $(($main)))"
xdotool key F1
wait_window "MESK Help" 10 >/dev/null || fail "F1 right after the box did nothing"
echo "PASS"
