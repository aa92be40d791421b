#!/usr/bin/env bash
# A web file named on the command line, as the desktop passes it (`mesk FILE.web`): the program
# starts as usual and comes up in the Spinner with that web drawn and named in the caption; Exit
# leads back to the title window as from any Spinner. A file that is no web gets the usual message
# and the Spinner opens empty.
# Usage: open_web.sh PROGRAM_FOLDER
source "$(dirname "$0")/lib.bash"

mkdir -p "$E2E_WORK/My Webs"
printf ' 3  2  0  0\r\n 100  100\r\n 300  100\r\n 200  200\r\n 1  2\r\n 2  3\r\n' \
    >"$E2E_WORK/My Webs/Ring.Big.WEB"
printf 'not a web at all\n' >"$E2E_WORK/My Webs/NOTES.web"

# Relative to where the program is started (its scratch folder), as a file manager may pass it.
e2e_start "$1" "../My Webs/Ring.Big.WEB"
main=$(wait_window "MESK (Ring.web)") || fail "the Spinner did not open with the web"
title=$(windows_titled Mesk)
[ -n "$title" ] || fail "the title window was never made"
viewable "$title" && fail "the title window is still shown"
find_map
expect "the link from node 1 to node 2 is not drawn" map_pixel_is 200 100 "#000000"
[ "$(map_pixel 250 150)" = "#000000" ] || fail "the link from node 2 to node 3 is not drawn"
[ "$(map_pixel 100 100)" = "#FFFFFF" ] || fail "node 1 is not drawn white"
[ "$(map_pixel 150 150)" = "#FFFFFF" ] || fail "something is drawn where no link runs"

# It is the Spinner: its first menu ends in Exit, and Exit asks nothing.
first_menu Up Return
expect "Exit did not lead back to the title window" viewable "$title"
no_window "MESK (Ring.web)" || fail "the Spinner is still shown"

# --- A file that is no web ------------------------------------------------------------------------
e2e_stop "$MESK_PID"
(cd "$E2E_PROGRAM" && exec ./mesk "$E2E_WORK/My Webs/NOTES.web") >"$E2E_WORK/mesk.log" 2>&1 &
MESK_PID=$!
answer "Mesk Error" Return
main=$(wait_window MESK) || fail "the Spinner did not open after the message"
# With no window manager nothing hands the window back its focus once the box has gone.
xdotool windowfocus --sync "$main"
find_map
[ "$(map_pixel 200 100)" = "#FFFFFF" ] || fail "the Spinner is not empty"
first_menu Up Return # the last entry, Exit
title_shown() { viewable "$(windows_titled Mesk | head -n 1)"; }
expect "no way back to the title window" title_shown

echo "PASS"
