#!/usr/bin/env bash
# The title window appears; Play opens the main window; its Exit returns to the title window; the
# title window's Exit says goodbye and ends the process.
source "$(dirname "$0")/lib.bash"
e2e_start "$1"

title=$(wait_window Mesk)
# Play: the button at (2100, 4500) twips, 85 x 69 pixels.
click_in "$title" $((140 + 40)) $((300 + 30))
main=$(wait_window MESK)
find_window Mesk >/dev/null && fail "title window still shown"

# Game menu, then its last item (Exit).
xdotool windowfocus --sync "$main" 2>/dev/null || true
click_in "$main" 20 8
sleep 0.5
xdotool key Up Return
wait_window_gone MESK
title=$(wait_window Mesk)

# Exit: the farewell shows for two seconds, then the program ends.
click_in "$title" $((364 + 40)) $((300 + 30))
sleep 0.8
read -r tx ty < <(window_origin "$title")
/usr/bin/import -window root "$E2E_TMP/farewell.png"
yellow=$(/usr/bin/convert "$E2E_TMP/farewell.png" -crop "591x41+$tx+$((ty + 372))" txt:- | grep -ci "#FFFF00" || true)
[ "$yellow" -gt 100 ] || fail "no farewell text on the title window ($yellow yellow pixels)"
for i in $(seq 1 100); do
    if ! kill -0 "$MESK_PID" 2>/dev/null; then
        wait "$MESK_PID" || fail "program exited with an error"
        MESK_PID=""
        echo "ok: title, play, exit, farewell"
        exit 0
    fi
    sleep 0.1
done
fail "program still running 10 s after Exit"
