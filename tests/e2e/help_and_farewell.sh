#!/usr/bin/env bash
# The real program in a real X server: F1 on the title window opens the help window, and Exit
# says goodbye, plays its sound and ends the program. Run with the program's folder as $1.
set -euo pipefail

dir="$1"
work=$(mktemp -d)
xvfb=""
mesk=""
cleanup() {
    [ -n "$mesk" ] && kill "$mesk" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A display of our own, whichever number is free.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"
export QT_QPA_PLATFORM=xcb

(cd "$dir" && exec ./mesk) >"$work/mesk.log" 2>&1 &
mesk=$!

# Waits up to $1 seconds for a visible window whose whole title matches $2; prints its id.
wait_window() {
    local limit=$(($1 * 10)) id=""
    for _ in $(seq "$limit"); do
        id=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

title=$(wait_window 20 '^Mesk$') || fail "the title window did not appear"
xdotool windowfocus --sync "$title"
xdotool key F1
wait_window 10 '^MESK Help$' >/dev/null || fail "F1 did not open the help window"

# Exit sits at 5460,4500 twips, 1275 x 1035: its centre is (406, 334) pixels in the window.
xdotool mousemove --window "$title" 406 334 click 1
for _ in $(seq 150); do
    kill -0 "$mesk" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$mesk" 2>/dev/null; then
    fail "the program did not end after Exit"
fi
wait "$mesk" || fail "the program ended with an error: $(grep -v ALSA "$work/mesk.log")"
mesk=""
echo "PASS"
