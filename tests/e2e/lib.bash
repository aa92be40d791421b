# Shared helpers for the end-to-end scripts: a private Xvfb, the program started in it, and waits.
# Source it, then call e2e_start "$PROGRAM_DIR".

set -euo pipefail

E2E_TMP=$(mktemp -d)
XVFB_PID=""
MESK_PID=""

e2e_cleanup() {
    [ -n "$MESK_PID" ] && kill "$MESK_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        /usr/bin/import -window root "${E2E_SHOT:-/tmp/mesk-e2e-failure.png}" 2>/dev/null || true
        echo "screenshot: ${E2E_SHOT:-/tmp/mesk-e2e-failure.png}" >&2
    fi
    exit 1
}

# Starts Xvfb on a free display and the program from a scratch copy of its folder.
e2e_start() {
    local program_dir=$1
    cp -r "$program_dir" "$E2E_TMP/mesk"
    rm -f "$E2E_TMP/mesk/MESK.HOF" "$E2E_TMP/mesk/Player.dat"
    exec 9>"$E2E_TMP/display"
    Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq 1 100); do
        [ -s "$E2E_TMP/display" ] && break
        sleep 0.1
    done
    [ -s "$E2E_TMP/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
    export SDL_AUDIODRIVER=dummy
    (cd "$E2E_TMP" && exec "$E2E_TMP/mesk/mesk" >"$E2E_TMP/mesk.log" 2>&1) &
    MESK_PID=$!
}

# xdotool matches names as case-insensitive regexes, and the title window ("Mesk") and the main
# window ("MESK") differ only in case: compare the names exactly instead.
find_window() {
    local name=$1 id
    for id in $(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$name" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Prints the id of the visible window with exactly this name, waiting up to 15 s.
wait_window() {
    local name=$1 i id
    for i in $(seq 1 150); do
        if id=$(find_window "$name"); then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "no visible window named $name"
}

# Waits until no visible window has this name.
wait_window_gone() {
    local name=$1 i
    for i in $(seq 1 150); do
        find_window "$name" >/dev/null || return 0
        sleep 0.1
    done
    fail "window $name is still visible"
}

# Window position as "X Y".
window_origin() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
}

# Clicks at (dx, dy) relative to the window's top-left corner.
click_in() {
    local id=$1 dx=$2 dy=$3 button=${4:-1} ox oy
    read -r ox oy < <(window_origin "$id")
    xdotool mousemove --sync $((ox + dx)) $((oy + dy)) click "$button"
}

# The colour of one screen pixel as "R,G,B".
pixel_at() {
    /usr/bin/import -window root -crop "1x1+$1+$2" txt:- | tail -n1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}
