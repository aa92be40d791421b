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

title=$(wait_window Mesk) || fail "the title window did not appear"
expect "the title window is not active at start" is_active "$title"
xdotool key Return # Play holds the focus
main=$(wait_window MESK) || fail "Enter on the title window did not play"
expect "the main window is not active once shown" is_active "$main"

# Game > New from the keyboard: Alt+G opens the Game menu, its first entry is New.
before=$(shown_count)
xdotool key alt+g
expect "Alt+G opened no menu" more_shown_than "$before"
xdotool key Return
type_file_name "$E2E_WORK/broken.web" "Select Web File"
dialog=$(wait_window "New Game") || fail "the new-game dialog did not open"
expect "the New Game dialog is not active" is_active "$dialog"
xdotool key Tab Tab # from Ok past the players option to the player 1 box
xdotool type --delay 20 Ann
xdotool key Return
box=$(wait_window "Mesk Error") || fail "no error box for the broken web"
expect "the error box is not active" is_active "$box"
xdotool key Return
wait_window_gone "Mesk Error" || fail "Enter did not close the error box"
wait_window_gone "New Game" || fail "the New Game dialog stayed open"

wait_for "$E2E_PATIENCE" is_active "$main" ||
    fail "after the box no window is active (active: $(active), main window: $(($main)))"
xdotool key F1
wait_window "MESK Help" >/dev/null || fail "F1 right after the box did nothing"
echo "PASS"
