#!/usr/bin/env bash
# The title window appears; Play opens the main window; its Exit returns to the title window; the
# title window's Exit says goodbye and ends the process.
source "$(dirname "$0")/lib.bash"
e2e_start "$1"

title=$(wait_window Mesk) || fail "no visible window named Mesk"
# Play: the button at (2100, 4500) twips, 85 x 69 pixels.
click_in "$title" $((140 + 40)) $((300 + 30))
main=$(wait_window MESK) || fail "no visible window named MESK"
find_window Mesk >/dev/null && fail "title window still shown"

# Game menu, then its last item (Exit).
xdotool windowfocus --sync "$main" 2>/dev/null || true
read -r mx my < <(window_origin "$main")
open_menu_at $((mx + 20)) $((my + 8))
xdotool key Up Return
wait_window_gone MESK || fail "window MESK is still visible"
title=$(wait_window Mesk) || fail "no visible window named Mesk after Exit"

# Exit: the farewell shows for two seconds, then the program ends.
read -r tx ty < <(window_origin "$title")
yellow=0
farewell_shown() {
    screenshot "$E2E_WORK/farewell.png" || return 1
    yellow=$("$CONVERT" "$E2E_WORK/farewell.png" -crop "591x41+$tx+$((ty + 372))" txt:- |
        grep -ci "#FFFF00" || true)
    [ "$yellow" -gt 100 ]
}
click_in "$title" $((364 + 40)) $((300 + 30))
wait_for "$E2E_PATIENCE" farewell_shown ||
    fail "no farewell text on the title window ($yellow yellow pixels)"
expect "program still running after Exit" program_ended
program_status || fail "program exited with an error"
echo "ok: title, play, exit, farewell"
