#!/usr/bin/env bash
# Under a window manager at pixel ratio 2, as on a high-density desktop: every window of ours opens
# with its whole frame, title bar included, on the screen, and every window of a fixed size says
# so to the manager (equal least and largest size in its WM_NORMAL_HINTS), so that the manager
# offers no maximise that would leave the controls in a corner of a grey window.
# Usage: window_frames.sh PROGRAM_FOLDER
E2E_WM=openbox
E2E_SCREEN=1600x1200
source "$(dirname "$0")/lib.bash"
command -v openbox >/dev/null || fail "openbox is not installed (tools/bootstrap installs it)"
export QT_SCALE_FACTOR=2
e2e_start "$1"

printf ' 2  1  0  0\r\n 100  100\r\n 200  100\r\n 1  2\r\n' >"$E2E_WORK/pair.web"
screen_width=${E2E_SCREEN%x*}
screen_height=${E2E_SCREEN#*x}
root=$(xwininfo -root | awk '/Window id:/ { print $4 }')

# The window manager's frame around window $1: its ancestor just below the root.
frame_of() {
    local id=$1 parent
    while parent=$(xwininfo -id "$id" -tree | awk '/Parent window id:/ { print $4 }') &&
        [ -n "$parent" ] && [ "$((parent))" != "$((root))" ]; do
        id=$parent
    done
    echo "$id"
}

# "X Y WIDTH HEIGHT" of window $1 on the screen.
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# Succeeds when the frame of window $1 lies wholly on the screen.
frame_on_screen() {
    local x y w h
    read -r x y w h < <(geometry_of "$(frame_of "$1")")
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_width" ] &&
        [ $((y + h)) -le "$screen_height" ]
}

# Succeeds when window $1 asks for one size only: its least and largest sizes are the same.
fixed_size_hints() {
    local hints least largest
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    least=$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
    largest=$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
    [ -n "$least" ] && [ "$least" = "$largest" ]
}

# Succeeds when the window manager lists maximising among the actions window $1 allows.
maximisable() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE; }

# Checks the shown window titled $1; $2 is "fixed" when it is a window of one size.
check_window() {
    local id
    id=$(wait_window "$1") || fail "no window \"$1\" is shown"
    expect "the frame of \"$1\" reaches past the screen: $(geometry_of "$(frame_of "$id")")" \
        frame_on_screen "$id"
    if [ "${2:-}" = fixed ]; then
        fixed_size_hints "$id" ||
            fail "\"$1\" is of one size but lets the manager resize it: $(xprop -id "$id" WM_NORMAL_HINTS)"
        expect "the manager offers to maximise \"$1\"" not maximisable "$id"
    fi
    echo "$1: frame $(geometry_of "$(frame_of "$id")")"
}

# Opens a menu of the main window by its key, once the window has the keyboard back, and chooses
# the menu's entry $2 (Down presses).
menu_entry() {
    local before downs
    wait_focused MESK >/dev/null || fail "the main window did not get the keyboard back"
    before=$(shown_count)
    xdotool key "alt+$1"
    expect "Alt+$1 opened no menu" more_shown_than "$before"
    for ((downs = 0; downs < $2; downs++)); do xdotool key Down; done
    xdotool key Return
}

check_window Mesk fixed
xdotool key Return # Play holds the focus
check_window MESK fixed
main=$(find_window MESK)

# A dialog of the game's own: New Game, over a web chosen in the file dialog.
menu_entry g 0
check_window "Select Web File"
type_file_name "$E2E_WORK/pair.web" "Select Web File"
check_window "New Game" fixed
answer "New Game" Escape

# The Hall of Fame window and a message box.
menu_entry g 1
check_window "HALL of FAME" fixed
answer "HALL of FAME" Escape
menu_entry h 1
check_window "About MESK" fixed
answer "About MESK" Return

# The help window keeps its frame on the screen too; it may be resized.
xdotool windowfocus --sync "$main"
xdotool key F1
check_window "MESK Help"
answer "MESK Help" Escape

# The Spinner's input box and its Generate Web dialog.
xdotool windowfocus --sync "$main"
# The entries open without a game (the keys pass over greyed ones): New, Hall of Fame, Clear Hall
# of Fame, Join Network Game..., Open Game..., Exit
menu_entry g 5
title=$(wait_window Mesk) || fail "Exit did not go back to the title window"
click_in "$title" $((2 * 294)) $((2 * 334)) # Spinner, at pixel ratio 2
check_window MESK fixed
menu_entry o 3 # Sound Effects, Show Grid, Snap to Grid, Grid Spacing
check_window "Grid Dot Spacing" fixed
answer "Grid Dot Spacing" Escape
menu_entry s 3 # the Spinner menu: New, Load, Save, Generate Web...
check_window "Generate Web" fixed
answer "Generate Web" Escape
echo "PASS"
