#!/usr/bin/env bash
# A two-person game end to end, in a real X server: Play on the title window, Game > New, a web
# chosen in the file dialog, both names typed into the new-game dialog, nodes claimed with clicks
# and their colours read from the screen, the result boxes and the Hall of Fame window answered,
# and the win found in MESK.HOF after leaving the main window.
# Usage: game.sh PROGRAM_FOLDER
set -euo pipefail

program_dir=$(cd "${1:?program folder}" && pwd)
convert=/usr/bin/convert

work=$(mktemp -d)
xvfb_pid=""
mesk_pid=""

cleanup() {
    [ -n "$mesk_pid" ] && kill "$mesk_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    "$convert" x:root "$work/failure.png" 2>/dev/null && echo "screenshot: $work/failure.png" >&2
    [ -s "$work/mesk.log" ] && sed 's/^/mesk: /' "$work/mesk.log" >&2
    trap - EXIT
    [ -n "$mesk_pid" ] && kill "$mesk_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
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
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp 2>"$work/xvfb.log" &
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

# --- A copy of the program's folder, so that MESK.HOF and Player.dat are this test's own -------
cp -r "$program_dir" "$work/prog"
rm -f "$work/prog/MESK.HOF" "$work/prog/Player.dat"
# Chain 1-2-3 and a lone node 4, at known places on the map.
printf ' 4  2  0  0\r\n 100  100\r\n 200  100\r\n 300  100\r\n 200  200\r\n 1  2\r\n 2  3\r\n' \
    >"$work/duel.web"

# Waits for a top-level window with this exact title, gives it the keyboard and presses keys.
answer() { # title keys...
    local title=$1
    shift
    wait_for 15 has_window "$title" || fail "no window \"$title\""
    local id
    id=$(window_named "$title")
    wait_for 10 viewable "$id" || fail "window \"$title\" is not shown"
    sleep 0.3
    xdotool windowfocus --sync "$id"
    xdotool key "$@"
    sleep 0.5
}

(cd "$work/prog" && exec ./mesk) >"$work/mesk.log" 2>&1 &
mesk_pid=$!
wait_for 20 xdotool search --name '^Mesk$' || fail "the title window did not appear"
title=$(xdotool search --name '^Mesk$' | head -n 1)
wait_for 10 viewable "$title" || fail "the title window is not shown"
eval "$(xdotool getwindowgeometry --shell "$title")"
# cmdMain lies at (2100, 4500) twips, 1275 x 1035: its centre is (182, 334) pixels.
xdotool mousemove $((X + 182)) $((Y + 334)) click 1
wait_for 10 has_window MESK || fail "the main window did not open"
main=$(window_named MESK)
wait_for 10 viewable "$main" || fail "the main window is not shown"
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

node_colour() { pixel $((ox + $1)) $((oy + $2)); }
map_click() { # x y, in map pixels
    xdotool mousemove $((ox + $1)) $((oy + $2)) click 1
    sleep 1
}

# --- Game > New: the web first, then two people with their names ---------------------------------
xdotool mousemove $((left + 25)) $((top / 2)) click 1
sleep 0.5
xdotool key Down Return
wait_for 10 has_window "Select Web File" || fail "the web file dialog did not open"
sleep 0.5
xdotool type --delay 20 "$work/duel.web"
xdotool key Return
wait_for 10 has_window "New Game" || fail "the new-game dialog did not open"
dialog=$(window_named "New Game")
wait_for 10 viewable "$dialog" || fail "the new-game dialog is not shown"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$dialog")"
# In twips: optPlayers (300, 1260) 1575 x 255, cmbPlayer1 (540, 1980) and cmbPlayer2 (2640, 1980)
# 1635 x 315, cmdOk (1020, 3660) 1095 x 435.
xdotool mousemove $((X + 30)) $((Y + 92)) click 1
sleep 0.3
xdotool mousemove $((X + 80)) $((Y + 142)) click 1
xdotool type --delay 20 Ann
xdotool mousemove $((X + 220)) $((Y + 142)) click 1
xdotool type --delay 20 Bob
xdotool mousemove $((X + 104)) $((Y + 258)) click 1
wait_for 10 has_window "MESK (duel.web)" || fail "no game started on duel.web"
sleep 1
[ "$(node_colour 100 100)" = "#FFFFFF" ] || fail "node 1 is not a free node"

# --- Ann takes 1, Bob takes 3: node 2 between them turns neutral -----------------------------------
map_click 100 100
[ "$(node_colour 100 100)" = "#FF0000" ] || fail "node 1 is not red after Ann's claim"
map_click 300 100
[ "$(node_colour 300 100)" = "#0000FF" ] || fail "node 3 is not blue after Bob's claim"
[ "$(node_colour 200 100)" = "#00FFFF" ] || fail "node 2 did not turn neutral"
[ "$(node_colour 200 200)" = "#FFFFFF" ] || fail "node 4 should still be free"

# --- Ann takes 4: nothing is left to decide, Ann wins with 2 -------------------------------------
map_click 200 200
answer MESK Return        # No further moves will matter
answer "Game Over" Return # Ann is the Winner with 2 points!
answer "HALL of FAME" Return
sleep 0.5
[ "$(node_colour 100 100)" = "#FFFFFF" ] || fail "the map was not wiped after the game"

# --- Leave the main window: the Hall of Fame reaches the disk --------------------------------------
xdotool mousemove $((left + 25)) $((top / 2)) click 1
sleep 0.5
xdotool key Down Down Down Down Return # New, Hall of Fame, Clear Hall of Fame, Exit
wait_for 10 viewable "$title" || fail "the title window did not come back"
wait_for 10 test -s "$work/prog/MESK.HOF" || fail "MESK.HOF was not written"
expected=$(printf '\010\000duel.web\001\000\003\000Ann\002\000\000\000' | od -c)
actual=$(od -c <"$work/prog/MESK.HOF")
if [ "$expected" != "$actual" ]; then
    echo "expected:" >&2
    echo "$expected" >&2
    echo "actual:" >&2
    echo "$actual" >&2
    fail "MESK.HOF differs"
fi

echo "PASS"
