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
# The scripts read the windows' English texts, whatever language the developer's desktop speaks.
export LANGUAGE=en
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

# Ends the test as skipped, with the reason make test prints: for what this machine cannot offer
# at all (a missing package is a failure, not a skip). ctest counts exit status 77 as a skip.
skip() {
    echo "SKIPPED: $*"
    exit 77
}

# Polls a command for up to $1 seconds; succeeds as soon as the command does. The command runs in
# this shell, so what it sets stays set.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    while ! "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# How long a check waits for what it expects before it fails. It is a ceiling, never a delay:
# every check goes on as soon as its condition holds, and a busy machine may need a while.
E2E_PATIENCE=${E2E_PATIENCE:-30}

# Fails with the message $1 unless the command after it succeeds within the patience.
expect() {
    local message=$1
    shift
    wait_for "$E2E_PATIENCE" "$@" || fail "$message"
}

# Succeeds when the command after it fails: for expect, "until this no longer holds".
not() { ! "$@"; }

# Starts an X server of our own on whichever display number is free (-displayfd lets the server
# claim one itself, so scripts running at once never collide) and exports DISPLAY.
start_xvfb() {
    local fd_file="$E2E_WORK/display"
    # -noreset: otherwise the server resets when its last client leaves, and a program connecting
    # at that moment is refused.
    Xvfb -displayfd 9 -screen 0 "${E2E_SCREEN}x24" -nolisten tcp -noreset 9>"$fd_file" \
        2>"$E2E_WORK/xvfb.log" &
    XVFB_PID=$!
    wait_for "$E2E_PATIENCE" test -s "$fd_file" || return 1
    DISPLAY=":$(head -n 1 "$fd_file")"
    export DISPLAY
    wait_for "$E2E_PATIENCE" xdpyinfo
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
        wait_for "$E2E_PATIENCE" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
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

# Prints the id of a shown window titled exactly $1, waiting up to $2 seconds (the patience).
wait_window() {
    wait_for "${2:-$E2E_PATIENCE}" find_window "$1" || return 1
    find_window "$1"
}

no_window() { ! find_window "$1"; }

# Waits up to $2 seconds (the patience) until no window titled exactly $1 is shown.
wait_window_gone() { wait_for "${2:-$E2E_PATIENCE}" no_window "$1"; }

# Succeeds when window $1 holds the keyboard focus.
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($1))" ]; }

# Prints the id of a shown window titled exactly $1 once it holds the keyboard focus, as a new
# dialog takes it when it opens; fails after the patience.
wait_focused() {
    local id
    id=$(wait_window "$1") || return 1
    wait_for "$E2E_PATIENCE" focused "$id" || return 1
    echo "$id"
}

# The shown top-level windows, topmost first.
shown_windows() {
    local id
    for id in $(xwininfo -root -children | awk '/^ +0x[0-9a-f]+ /{ print $1 }'); do
        if viewable "$id"; then echo "$id"; fi
    done
}
# Succeeds when window $1 is the topmost shown window.
on_top() { [ "$(shown_windows | head -n 1)" = "$1" ]; }

# How many top-level windows are shown. Popup menus and tool tips are windows of their own with no
# title, so this tells when one has opened or closed.
shown_count() { { xdotool search --onlyvisible --maxdepth 1 --name '' || true; } | wc -l; }
more_shown_than() { [ "$(shown_count)" -gt "$1" ]; }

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
# It then waits until that window has gone.
answer() { # title keys...
    local title=$1 id
    shift
    id=$(wait_window "$title") || fail "no window \"$title\" is shown"
    xdotool windowfocus --sync "$id"
    xdotool key "$@"
    expect "the window \"$title\" stayed after $*" not viewable "$id"
}

# --- Two programs at once ----------------------------------------------------------------------
# Their windows have the same titles and, with no window manager, the same places: each is found
# by the process that shows it and raised above the other's before it is looked at or clicked.

# A shown window of process $1 titled exactly $2 (both copies' windows have the same titles).
window_of() {
    local id
    for id in $(windows_titled "$2"); do
        if viewable "$id" && [ "$(xprop -id "$id" _NET_WM_PID | awk '{print $3}')" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
wait_window_of() {
    wait_for "$E2E_PATIENCE" window_of "$1" "$2" || return 1
    window_of "$1" "$2"
}
# Raises window $1 above the other copy's (no window manager stacks them) and gives it the keys.
raise_and_focus() {
    xdotool windowraise "$1"
    expect "window $1 did not come to the top" on_top "$1"
    xdotool windowfocus --sync "$1"
}
# answer, for a window $1 (a box's title may be another window's too): the keys, then it goes.
answer_window() { # id keys...
    local id=$1
    shift
    raise_and_focus "$id"
    xdotool key "$@"
    expect "window $id stayed after $*" not viewable "$id"
}
answer_of() { # pid title keys...
    local pid=$1 title=$2 id
    shift 2
    id=$(wait_window_of "$pid" "$title") || fail "copy $pid shows no window \"$title\""
    answer_window "$id" "$@"
}
# Raises a window above the other copy's and clicks in it.
press_in() {
    xdotool windowraise "$1"
    expect "window $1 did not come to the top" on_top "$1"
    click_in "$@"
}

# --- The screen ----------------------------------------------------------------------------------

# Saves the whole screen to the file $1.
screenshot() { "$IMPORT" -window root "$1"; }

# The colour of one screen pixel as #RRGGBB.
pixel() {
    "$CONVERT" x:root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# The map's one-pixel black border below the menu bar of the main window whose client area starts
# at ($1, $2) on the screen, looked for once in a screenshot. Sets MAP_LEFT and MAP_TOP (the border,
# on the screen) and MAP_X, MAP_Y (the map's pixel 0,0). Fails while the window is not drawn yet:
# the border must lie below a drawn menu bar, with the map's own white inside it.
look_for_map() {
    local x=$(($1 < 0 ? 0 : $1)) y=$2 top left # a window manager may put the corner off screen
    screenshot "$E2E_WORK/main.png" || return 1
    top=$("$CONVERT" "$E2E_WORK/main.png" -crop "1x80+$((x + 300))+$y" -depth 8 txt:- |
        awk -F'[,:]' '/#000000/ { print $2; exit }')
    [ -n "$top" ] && [ "$top" -ge 10 ] || return 1
    top=$((y + top))
    left=$("$CONVERT" "$E2E_WORK/main.png" -crop "40x1+$x+$((top + 50))" -depth 8 txt:- |
        awk -F'[,:]' '/#000000/ { print $1; exit }')
    [ -n "$left" ] || return 1
    left=$((x + left))
    [ "$(pixel $((left + 2)) $((top + 2)))" = "#FFFFFF" ] || return 1
    MAP_TOP=$top MAP_LEFT=$left MAP_X=$((left + 1)) MAP_Y=$((top + 1))
}

# Succeeds once the map is found at the same place in two looks in a row: the window is drawn and
# has stopped moving.
E2E_LAST_MAP=""
map_settled() {
    look_for_map "$@" || return 1
    local here="$MAP_LEFT $MAP_TOP"
    [ "$here" = "$E2E_LAST_MAP" ] && return 0
    E2E_LAST_MAP=$here
    return 1
}

# Finds the map of the shown main window, waiting until it is drawn. With no window manager the
# window's client area starts at the screen's corner; else give its corner as $1 $2.
find_map() {
    E2E_LAST_MAP=""
    expect "no map border found below the menu bar" map_settled "${1:-0}" "${2:-0}"
    echo "map origin on screen: ($MAP_X, $MAP_Y)"
}

# The colour of the map pixel ($1, $2) as #RRGGBB.
map_pixel() { pixel $((MAP_X + $1)) $((MAP_Y + $2)); }
map_pixel_is() { [ "$(map_pixel "$1" "$2")" = "$3" ]; }
# A node at ($1, $2) is drawn: its outline shows 6 pixels to its right.
node_shown() { map_pixel_is $(($1 + 6)) "$2" "#000000"; }

# Clicks button $3 (1) at ($1, $2) on the map.
map_click() { xdotool mousemove $((MAP_X + $1)) $((MAP_Y + $2)) click "${3:-1}"; }

# Clicks at ($1, $2) on the screen and waits until a popup menu has opened there.
open_menu_at() {
    local before
    before=$(shown_count)
    xdotool mousemove "$1" "$2" click 1
    expect "no menu opened at ($1, $2)" more_shown_than "$before"
}

# Opens the main window's first menu (above the map) and presses the keys, if any.
first_menu() {
    open_menu_at $((MAP_LEFT + 25)) $((MAP_TOP / 2))
    [ "$#" -eq 0 ] || xdotool key "$@"
}

# Types the path $1 into the file dialog titled $2 once it has the keyboard, and Enter.
type_file_name() {
    wait_focused "$2" >/dev/null || fail "the file dialog \"$2\" did not open"
    xdotool type --delay 20 "$1"
    xdotool key Return
}

# Game > New in the shown main window: the web file $1 typed into the file dialog. Sets DIALOG to
# the New Game dialog that then opens, once it has the keyboard.
new_game_dialog() {
    first_menu Down Return
    type_file_name "$1" "Select Web File"
    DIALOG=$(wait_focused "New Game") || fail "the new-game dialog did not open for $1"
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

# A second program, the guest, beside the one e2e_start started (the host, HOST_PID): a copy of
# PROGRAM_FOLDER ($1) with a folder and a home of its own, its log kept in guest.log. When the
# test fails or ends the guest is ended too, and so is what $2 names (a command), if given.
start_guest() {
    HOST_PID=$MESK_PID
    GUEST_DIR="$E2E_WORK/guest"
    GUEST_HOME="$E2E_WORK/guest-home"
    E2E_GUEST_ALSO=${2:-true}
    eval "$(declare -f fail | sed '1s/^fail/lib_fail/')"
    fail() {
        [ -s "$E2E_WORK/guest.log" ] && sed 's/^/guest: /' "$E2E_WORK/guest.log" >&2
        e2e_stop "$GUEST_PID"
        $E2E_GUEST_ALSO
        lib_fail "$@"
    }
    trap 'e2e_stop "$GUEST_PID"; e2e_cleanup; $E2E_GUEST_ALSO' EXIT
    cp -r "$1" "$GUEST_DIR"
    rm -f "$GUEST_DIR/MESK.HOF" "$GUEST_DIR/Player.dat"
    mkdir -p "$GUEST_HOME/.config" "$GUEST_HOME/.local/share" "$GUEST_HOME/.cache"
    (cd "$GUEST_DIR" && HOME="$GUEST_HOME" XDG_CONFIG_HOME="$GUEST_HOME/.config" \
        XDG_DATA_HOME="$GUEST_HOME/.local/share" XDG_CACHE_HOME="$GUEST_HOME/.cache" \
        exec ./mesk) >"$E2E_WORK/guest.log" 2>&1 &
    GUEST_PID=$!
}

# Play on both title windows, the guest's first; the host's main window ends in front, its map
# found. Sets title_host, title_guest, main_host and main_guest.
play_on_both() {
    title_host=$(wait_window_of "$HOST_PID" Mesk) || fail "the host's title window did not appear"
    title_guest=$(wait_window_of "$GUEST_PID" Mesk) || fail "the guest's title window did not appear"
    press_in "$title_guest" 182 334
    main_guest=$(wait_window_of "$GUEST_PID" MESK) || fail "the guest's main window did not open"
    press_in "$title_host" 182 334
    main_host=$(wait_window_of "$HOST_PID" MESK) || fail "the host's main window did not open"
    raise_and_focus "$main_host"
    find_map
}

# What a screen reader finds in the windows titled $1 now (every label and its text, read over the
# accessibility bus by atspi_labels.py), saved in $E2E_WORK/labels; labels_have also looks for $2.
E2E_LABEL_READER="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/atspi_labels.py"
read_labels() {
    /usr/bin/python3 "$E2E_LABEL_READER" "$1" >"$E2E_WORK/labels" 2>"$E2E_WORK/reader.log"
}
labels_have() { read_labels "$1" && grep -q "$2" "$E2E_WORK/labels"; }

# The map and the panel as a screen reader finds them (atspi_map.py), saved in $E2E_WORK/tree;
# tree_has: the tree holds the line $1 exactly; expect_line fails with $1 unless it comes to hold
# the line $2, showing the tree it last read.
E2E_MAP_READER="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/atspi_map.py"
read_tree() { /usr/bin/python3 "$E2E_MAP_READER" >"$E2E_WORK/tree" 2>"$E2E_WORK/reader.log"; }
tree_has() { read_tree && grep -qxF "$1" "$E2E_WORK/tree"; }
expect_line() {
    wait_for "$E2E_PATIENCE" tree_has "$2" || {
        sed 's/^/tree: /' "$E2E_WORK/tree" >&2
        fail "$1"
    }
}

# A listener that hears what the program announces, as a screen reader does (atspi_listen.py),
# into $E2E_WORK/heard until the script ends; heard: it heard the line $1 exactly.
listen() {
    /usr/bin/python3 "$(dirname "$E2E_MAP_READER")/atspi_listen.py" 300 >"$E2E_WORK/heard" \
        2>"$E2E_WORK/listener.log" &
    E2E_LISTENER=$!
    trap 'kill "$E2E_LISTENER" 2>/dev/null; e2e_cleanup' EXIT
    expect "the listener did not start" grep -qx listening "$E2E_WORK/heard"
}
heard() { grep -qxF "$1" "$E2E_WORK/heard"; }

# The accessibility bus (on the test's own session bus, own_bus.bash), started and switched on
# before the program looks for it, so that the program offers its tree to a reader.
accessibility_on() {
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null || fail "no accessibility bus (at-spi2-core)"
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null || fail "the accessibility bus could not be switched on"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
