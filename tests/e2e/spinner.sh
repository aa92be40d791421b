#!/usr/bin/env bash
# The Spinner end to end, in a real X server: open it from the title window, add three nodes with
# clicks on the map, link two of them through the node popup, save through the file dialog, check
# the file's exact text, leave through Exit back to the title window, come back, load the web and
# see it drawn as it was.
# Usage: spinner.sh PROGRAM_FOLDER
set -euo pipefail

program_dir=$(cd "${1:?program folder}" && pwd)
convert=/usr/bin/convert
work=$(mktemp -d)
xvfb_pid=""
mesk_pid=""

# Ends a process of ours: politely first, then for certain.
stop() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 30); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$1" 2>/dev/null || true
}

cleanup() {
    stop "$mesk_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    "$convert" x:root "$work/failure.png" 2>/dev/null && echo "screenshot: $work/failure.png" >&2
    [ -s "$work/mesk.log" ] && sed 's/^/mesk: /' "$work/mesk.log" >&2
    if [ -n "$xvfb_pid" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "the X server $DISPLAY has gone:" >&2
        sed 's/^/Xvfb: /' "$work/xvfb.log" >&2
    fi
    trap - EXIT
    stop "$mesk_pid"
    stop "$xvfb_pid"
    exit 1
}

# Polls a command for up to $1 seconds.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# Top-level window ids by exact, case-sensitive title (xdotool's --name ignores case, and the
# title window "Mesk" and the main window "MESK" differ only in case).
window_named() {
    xwininfo -root -children | awk -v name=" \"$1\": " 'index($0, name) { print $1 }' | head -n 1
}
has_window() { [ -n "$(window_named "$1")" ]; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The colour of one screen pixel as #RRGGBB.
pixel() {
    "$convert" x:root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# --- An X server of our own on a free display number --------------------------------------------
# A random high number keeps clear of the low numbers that other X servers and -displayfd take.
start_xvfb() {
    local attempt n
    for attempt in $(seq 20); do
        n=$((RANDOM % 800 + 100))
        [ -e "/tmp/.X$n-lock" ] && continue
        # -noreset: without it the server resets when its last client leaves, and a program
        # connecting at that moment is refused.
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset 2>"$work/xvfb.log" &
        xvfb_pid=$!
        if wait_for 10 xdpyinfo -display ":$n" && kill -0 "$xvfb_pid" 2>/dev/null; then
            export DISPLAY=":$n"
            return 0
        fi
        kill "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    return 1
}
start_xvfb || fail "Xvfb did not start"
echo "display $DISPLAY"

# --- The title window, then the Spinner ----------------------------------------------------------
(cd "$program_dir" && exec ./mesk) >"$work/mesk.log" 2>&1 &
mesk_pid=$!
wait_for 20 xdotool search --name '^Mesk$' || fail "the title window did not appear"
title=$(xdotool search --name '^Mesk$' | head -n 1)
wait_for 10 viewable "$title" || fail "the title window is not shown"
eval "$(xdotool getwindowgeometry --shell "$title")"
# cmdBuilder lies at (3780, 4500) twips, 1275 x 1035: its centre is (294, 334) pixels.
xdotool mousemove $((X + 294)) $((Y + 334)) click 1
wait_for 10 has_window MESK || fail "the main window did not open"
wait_for 10 viewable "$(window_named MESK)" || fail "the main window is not shown"
sleep 1

# --- Find the map: its one-pixel black border below the menu bar ---------------------------------
"$convert" x:root "$work/main.png"
top=$("$convert" "$work/main.png" -crop 1x80+300+0 -depth 8 txt:- |
    awk -F'[,:]' '/#000000/ { print $2; exit }')
[ -n "$top" ] || fail "no map border found below the menu bar"
left=$("$convert" "$work/main.png" -crop 40x1+0+$((top + 50)) -depth 8 txt:- |
    awk -F'[,:]' '/#000000/ { print $1; exit }')
[ -n "$left" ] || fail "no left map border found"
ox=$((left + 1))
oy=$((top + 1))
echo "map origin on screen: ($ox, $oy)"

map_click() { # button x y, in map pixels
    xdotool mousemove $((ox + $2)) $((oy + $3)) click "$1"
    sleep 0.4
}

# --- Three nodes, then a link from node 1 to node 2 ----------------------------------------------
map_click 1 100 100
map_click 1 200 100
map_click 1 150 200
[ "$(pixel $((ox + 156)) $((oy + 200)))" = "#000000" ] || fail "node 3 was not drawn"
[ "$(pixel $((ox + 150)) $((oy + 100)))" = "#FFFFFF" ] || fail "a link appeared too early"

map_click 3 100 100 # the node popup
xdotool key n       # Co&nnect
sleep 0.4
map_click 1 200 100 # the second node
[ "$(pixel $((ox + 150)) $((oy + 100)))" = "#000000" ] || fail "the link was not drawn"

# --- Save through the file dialog -----------------------------------------------------------------
xdotool mousemove $((left + 25)) $((top / 2)) click 1 # the Spinner menu
sleep 0.5
xdotool key Down Down Down Return # New, Load, Save
wait_for 10 has_window "Save Web File" || fail "the save dialog did not open"
sleep 0.5
xdotool type --delay 20 "$work/mine"
xdotool key Return
wait_for 10 test -s "$work/mine.web" || fail "no file was written"
sleep 0.3

expected=$(printf ' 3  1  0  0\r\n 100  100\r\n 200  100\r\n 150  200\r\n 1  2\r\n' | od -c)
actual=$(od -c <"$work/mine.web")
if [ "$expected" != "$actual" ]; then
    echo "expected:" >&2
    echo "$expected" >&2
    echo "actual:" >&2
    echo "$actual" >&2
    fail "the saved web differs"
fi
[ "$(ls "$work"/*.web | wc -l)" -eq 1 ] || fail "extra files were written"

# --- Exit: nothing unsaved, so no question, and the title window comes back -----------------------
xdotool mousemove $((left + 25)) $((top / 2)) click 1
sleep 0.5
xdotool key Down Down Down Down Return # New, Load, Save, Exit
wait_for 10 viewable "$title" || fail "the title window did not come back after Exit"
main=$(window_named MESK)
if [ -n "$main" ] && viewable "$main"; then
    fail "the main window is still shown"
fi

# --- Come back and load the web: it shows as it was saved -----------------------------------------
xdotool mousemove $((X + 294)) $((Y + 334)) click 1
wait_for 10 has_window MESK || fail "the main window did not open again"
wait_for 10 viewable "$(window_named MESK)" || fail "the main window is not shown again"
sleep 1
[ "$(pixel $((ox + 150)) $((oy + 100)))" = "#FFFFFF" ] || fail "the Spinner did not start empty"
xdotool mousemove $((left + 25)) $((top / 2)) click 1
sleep 0.5
xdotool key Down Down Return # New, Load
wait_for 10 has_window "Select Web File" || fail "the open dialog did not open"
sleep 0.5
xdotool type --delay 20 "$work/mine.web"
xdotool key Return
wait_for 10 has_window "MESK (mine.web)" || fail "the caption does not name the loaded web"
sleep 0.5
[ "$(pixel $((ox + 150)) $((oy + 100)))" = "#000000" ] || fail "the loaded link is not drawn"
for node in "100 100" "200 100" "150 200"; do
    set -- $node
    [ "$(pixel $((ox + $1 + 6)) $((oy + $2)))" = "#000000" ] || fail "loaded node at $1,$2 not drawn"
done

echo "PASS"
