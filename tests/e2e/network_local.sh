#!/usr/bin/env bash
# Games on the local network with a real Avahi daemon: Ann hosts, her game is announced while
# she waits, Bob's join window lists it by her name and computer, and choosing it (by keys: the
# list comes before the address box) fills in the address; with the code typed the game begins
# on both sides. The daemon runs on a system bus of the test's own (the machine's system bus and
# any daemon on it are left alone); a daemon already running on the machine is used instead.
# Usage: network_local.sh PROGRAM_FOLDER
source "$(dirname "$0")/own_bus.bash"
source "$(dirname "$0")/lib.bash"
PROGRAM_FOLDER=$(cd "$1" && pwd)
if ! command -v avahi-daemon >/dev/null || ! command -v avahi-browse >/dev/null; then
    fail "Avahi is not installed (tools/bootstrap installs avahi-utils)"
fi

# --- Avahi: the machine's own daemon if one runs, else one of ours on a bus of ours -------------
SYSTEM_BUS_PID=""
AVAHI_PID=""
stop_avahi() {
    e2e_stop "$AVAHI_PID"
    e2e_stop "$SYSTEM_BUS_PID"
}
if ! avahi-browse --parsable --terminate _mesk._tcp >/dev/null 2>&1; then
    cat >"$E2E_WORK/system-bus.conf" <<END
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$E2E_WORK/system-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/>
  </policy>
</busconfig>
END
    dbus-daemon --config-file="$E2E_WORK/system-bus.conf" --nofork >"$E2E_WORK/system-bus.log" 2>&1 &
    SYSTEM_BUS_PID=$!
    export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$E2E_WORK/system-bus"
    wait_for 30 test -S "$E2E_WORK/system-bus" || fail "no system bus of our own"
    # Only the interfaces that can carry multicast: the loopback cannot.
    printf '[server]\nuse-ipv6=no\nenable-dbus=yes\n[publish]\npublish-hinfo=no\npublish-workstation=no\n' \
        >"$E2E_WORK/avahi.conf"
    mkdir -p /run/avahi-daemon 2>/dev/null || true
    avahi-daemon --no-drop-root --no-chroot --no-rlimits --no-proc-title \
        --file="$E2E_WORK/avahi.conf" >"$E2E_WORK/avahi.log" 2>&1 &
    AVAHI_PID=$!
    wait_for 30 avahi-browse --parsable --terminate _mesk._tcp || {
        sed 's/^/avahi: /' "$E2E_WORK/avahi.log" >&2
        stop_avahi
        skip "no Avahi daemon could be started here (root and a network that carries multicast are needed)"
    }
fi

accessibility_on

printf ' 4  2  0  0\r\n 100  100\r\n 200  100\r\n 300  100\r\n 200  200\r\n 1  2\r\n 2  3\r\n' \
    >"$E2E_WORK/duel.web"

e2e_start "$PROGRAM_FOLDER"
start_guest "$PROGRAM_FOLDER" stop_avahi


play_on_both

# --- Ann hosts -------------------------------------------------------------------------------------
new_game_dialog "$E2E_WORK/duel.web"
click_in "$DIALOG" 80 142 # cmbPlayer1
xdotool type --delay 20 Ann
click_in "$DIALOG" 216 320 # Host...
wait_window_of "$HOST_PID" "Waiting for a Player" >/dev/null || fail "the host does not wait"
expect "the waiting window shows no game code" labels_have "Waiting for a Player" '^label Game code: [0-9]\{4\}$'
code=$(sed -n 's/^label Game code: //p' "$E2E_WORK/labels")
port=$(sed -n 's/^label Port: //p' "$E2E_WORK/labels")
expect "Avahi does not tell of Ann's game" sh -c \
    "avahi-browse --parsable --resolve --terminate _mesk._tcp | grep -q '^=.*;$port;.*\"name=Ann\"'"

# --- Bob finds it in the join window's list ---------------------------------------------------------
raise_and_focus "$main_guest"
first_menu Down Down Down Down Return # Join Network Game...
join_id=$(wait_window_of "$GUEST_PID" "Join a Network Game") || fail "the join window did not open"
expect "the join window does not list Ann's game" labels_have "Join a Network Game" '^item Ann (on '
raise_and_focus "$join_id"
xdotool key shift+Tab Down # from the address box back to the list, its first game chosen
xdotool key Tab Tab        # past the address the list filled in, to the code
xdotool type --delay 20 "$code"
xdotool key Tab ctrl+a
xdotool type --delay 20 Bob
xdotool key Return
wait_window_of "$HOST_PID" "MESK (duel.web)" >/dev/null || fail "no game began at the host"
wait_window_of "$GUEST_PID" "MESK (duel.web)" >/dev/null || fail "no game began at the guest"
# Once the guest has come the game is no longer announced.
expect "Ann's game is still announced after Bob joined" sh -c \
    "! avahi-browse --parsable --resolve --terminate _mesk._tcp | grep -q '\"name=Ann\"'"
echo "PASS"
