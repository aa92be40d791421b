# Shared helpers for the end-to-end scripts: a private X server, the program started in it from a
# scratch copy of its folder, windows found by exact title, clicks, keys, screen pixels and waits.
# Source it, then call e2e_start "$PROGRAM_FOLDER". On failure the work folder is kept with a
# screenshot and the logs; otherwise everything is removed and both processes are ended.

set -euo pipefail

# /usr/bin/convert and /usr/bin/import are ImageMagick's; the first convert on PATH may not be.
CONVERT=/usr/bin/convert
IMPORT=/usr/bin/import

E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/mesk-e2e-$(basename "$0" .sh).XXXXXX")
E2E_PROGRAM="$E2E_WORK/mesk" # the program's scratch folder: MESK.HOF and Player.dat land here
# A home of the test's own: Qt's settings and caches and the player's data folder land there,
# never in the real home.
export HOME="$E2E_WORK/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
XVFB_PID=""
MESK_PID=""
WM_PID=""
# Set before e2e_start: a window manager (openbox) frames, places and activates the windows, as on
# a player's desktop; E2E_SCREEN is the screen's size.
E2E_WM=${E2E_WM:-}
E2E_SCREEN=${E2E_SCREEN:-1024x768}

# Ends a process of ours: politely first, then for certain.
e2e_stop() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || return 0
    local _
    for _ in $(seq 30); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$1" 2>/dev/null || true
}

e2e_cleanup() {
    e2e_stop "$MESK_PID"
    e2e_stop "$WM_PID"
    e2e_stop "$XVFB_PID"
    rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

# Reports the failure with what is needed to see why: a screenshot, the program's output and, if the
# X server died, its log. Keeps the work folder (less the program copy) for a look afterwards.
fail() {
    echo "FAIL: $*" >&2
    trap - EXIT
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
        "$IMPORT" -window root "$E2E_WORK/failure.png" 2>/dev/null &&
            echo "screenshot: $E2E_WORK/failure.png" >&2
    elif [ -n "$XVFB_PID" ]; then
        echo "the X server ${DISPLAY:-} has gone:" >&2
        sed 's/^/Xvfb: /' "$E2E_WORK/xvfb.log" >&2
    fi
    [ -s "$E2E_WORK/mesk.log" ] && sed 's/^/mesk: /' "$E2E_WORK/mesk.log" >&2
    e2e_stop "$MESK_PID"
    e2e_stop "$WM_PID"
    e2e_stop "$XVFB_PID"
    rm -rf "$E2E_PROGRAM"
    echo "kept: $E2E_WORK" >&2
    exit 1
}

# Polls a command for up to $1 seconds; succeeds as soon as the command does.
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

# Starts an X server of our own on whichever display number is free (-displayfd lets the server
# claim one itself, so scripts running at once never collide) and exports DISPLAY.
start_xvfb() {
    local fd_file="$E2E_WORK/display"
    # -noreset: otherwise the server resets when its last client leaves, and a program connecting
    # at that moment is refused.
    Xvfb -displayfd 9 -screen 0 "${E2E_SCREEN}x24" -nolisten tcp -noreset 9>"$fd_file" \
        2>"$E2E_WORK/xvfb.log" &
    XVFB_PID=$!
    wait_for 10 test -s "$fd_file" || return 1
    DISPLAY=":$(head -n 1 "$fd_file")"
    export DISPLAY
    wait_for 10 xdpyinfo
}

# Starts Xvfb and then the program from a scratch copy of its folder, so that the files it writes
# are this test's own; output goes to mesk.log in the work folder. Arguments after the folder are
# the program's command line.
e2e_start() {
    local program_dir
    program_dir=$(cd "${1:?program folder}" && pwd)
    shift
    start_xvfb || fail "Xvfb did not start"
    echo "display $DISPLAY"
    if [ -n "$E2E_WM" ]; then
        "$E2E_WM" >"$E2E_WORK/wm.log" 2>&1 &
        WM_PID=$!
        # The manager is up once it has claimed the screen's supporting-window property.
        wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
            fail "the window manager $E2E_WM did not start"
    fi
    cp -r "$program_dir" "$E2E_PROGRAM"
    rm -f "$E2E_PROGRAM/MESK.HOF" "$E2E_PROGRAM/Player.dat"
    # A developer's shell may ask Qt for the offscreen platform; and no sound card is needed.
    export QT_QPA_PLATFORM=xcb
    export SDL_AUDIODRIVER=dummy
    (cd "$E2E_PROGRAM" && exec ./mesk "$@") >"$E2E_WORK/mesk.log" 2>&1 &
    MESK_PID=$!
}

# Succeeds once the program has ended.
program_ended() { ! kill -0 "$MESK_PID" 2>/dev/null; }

# The program's exit status once it has ended; it is then no longer ours to stop.
program_status() {
    local status=0
    wait "$MESK_PID" || status=$?
    MESK_PID=""
    return "$status"
}

# --- Windows -------------------------------------------------------------------------------------
# xdotool's --name is a case-insensitive regex, and the title window "Mesk" and the main window
# "MESK" differ only in case (and captions like "MESK (mine.web)" hold regex characters): titles are
# compared exactly, over the top-level windows (no window manager reparents them under Xvfb).

# Top-level window ids titled exactly $1, shown or not, one a line. A window manager puts each
# window inside a frame of its own, so then the whole tree is searched.
windows_titled() {
    local depth=-children
    [ -z "$E2E_WM" ] || depth=-tree
    xwininfo -root "$depth" | awk -v name=" \"$1\": " 'index($0, name) { print $1 }'
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
has_window() { [ -n "$(windows_titled "$1")" ]; }

# The id of a shown window titled exactly $1.
find_window() {
    local id
    for id in $(windows_titled "$1"); do
        if viewable "$id"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Prints the id of a shown window titled exactly $1, waiting up to $2 seconds (15).
wait_window() {
    wait_for "${2:-15}" find_window "$1" || return 1
    find_window "$1"
}

no_window() { ! find_window "$1"; }

# Waits up to $2 seconds (15) until no window titled exactly $1 is shown.
wait_window_gone() { wait_for "${2:-15}" no_window "$1"; }

# Window position on the screen as "X Y".
window_origin() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
}

# Clicks button $4 (1) at ($2, $3) relative to window $1's top-left corner.
click_in() {
    local id=$1 dx=$2 dy=$3 button=${4:-1} ox oy
    read -r ox oy < <(window_origin "$id")
    xdotool mousemove --sync $((ox + dx)) $((oy + dy)) click "$button"
}

# Waits for a shown window titled exactly $1, gives it the keyboard and presses the keys. The keys
# go without --window: a box that closes on key-down would get the key-up as a dead window, leave
# the key stuck, and auto-repeat would then answer every later box.
answer() { # title keys...
    local title=$1 id
    shift
    id=$(wait_window "$title" 15) || fail "no window \"$title\" is shown"
    sleep 0.3
    xdotool windowfocus --sync "$id"
    xdotool key "$@"
    sleep 0.5
}

# --- The screen ----------------------------------------------------------------------------------

# Saves the whole screen to the file $1.
screenshot() { "$IMPORT" -window root "$1"; }

# The colour of one screen pixel as #RRGGBB.
pixel() {
    "$CONVERT" x:root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# Finds the map of the shown main window by its one-pixel black border below the menu bar. Sets
# MAP_LEFT and MAP_TOP (the border, on the screen) and MAP_X, MAP_Y (the map's pixel 0,0).
find_map() {
    screenshot "$E2E_WORK/main.png"
    MAP_TOP=$("$CONVERT" "$E2E_WORK/main.png" -crop 1x80+300+0 -depth 8 txt:- |
        awk -F'[,:]' '/#000000/ { print $2; exit }')
    [ -n "$MAP_TOP" ] || fail "no map border found below the menu bar"
    MAP_LEFT=$("$CONVERT" "$E2E_WORK/main.png" -crop 40x1+0+$((MAP_TOP + 50)) -depth 8 txt:- |
        awk -F'[,:]' '/#000000/ { print $1; exit }')
    [ -n "$MAP_LEFT" ] || fail "no left map border found"
    MAP_X=$((MAP_LEFT + 1))
    MAP_Y=$((MAP_TOP + 1))
    echo "map origin on screen: ($MAP_X, $MAP_Y)"
}

# The colour of the map pixel ($1, $2) as #RRGGBB.
map_pixel() { pixel $((MAP_X + $1)) $((MAP_Y + $2)); }

# Opens the main window's first menu (above the map) and presses the keys, if any.
first_menu() {
    xdotool mousemove $((MAP_LEFT + 25)) $((MAP_TOP / 2)) click 1
    sleep 0.5
    [ "$#" -eq 0 ] || xdotool key "$@"
}

# Game > New in the shown main window: the web file $1 typed into the file dialog. Sets DIALOG to
# the New Game dialog that then opens.
new_game_dialog() {
    first_menu Down Return
    wait_for 10 has_window "Select Web File" || fail "the web file dialog did not open"
    sleep 0.5
    xdotool type --delay 20 "$1"
    xdotool key Return
    DIALOG=$(wait_window "New Game") || fail "the new-game dialog did not open for $1"
    sleep 0.5
}

# --- Files ---------------------------------------------------------------------------------------

# Fails unless file $1 holds exactly the bytes printf makes of $2; $3 says what differs.
expect_bytes() {
    local expected actual
    # shellcheck disable=SC2059 # the expected bytes are written as printf escapes (\r, \000)
    expected=$(printf "$2" | od -c)
    actual=$(od -c <"$1")
    if [ "$expected" != "$actual" ]; then
        echo "expected:" >&2
        echo "$expected" >&2
        echo "actual:" >&2
        echo "$actual" >&2
        fail "$3"
    fi
}
