#!/usr/bin/env bash
# The program hosts a network game for a peer that is no well-behaved Mesk (network_peer.py):
# once the host has claimed, the peer sends garbage or hangs up. Each time the program stays
# running and says why in its own box, the board stays on screen as it was, and nobody can
# connect to the port any more; then the next game is hosted in the same run.
# Usage: network_faults.sh PROGRAM_FOLDER
source "$(dirname "$0")/own_bus.bash"
source "$(dirname "$0")/lib.bash"
HERE="$(cd "$(dirname "$0")" && pwd)"

accessibility_on
e2e_start "$1"
PEER_PID=""
trap 'e2e_stop "$PEER_PID"; e2e_cleanup' EXIT

printf ' 4  2  0  0\r\n 100  100\r\n 200  100\r\n 300  100\r\n 200  200\r\n 1  2\r\n 2  3\r\n' \
    >"$E2E_WORK/duel.web"

port_closed() {
    ! /usr/bin/python3 -c 'import socket, sys; socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=5)' "$1" 2>/dev/null
}

title=$(wait_window Mesk) || fail "the title window did not appear"
click_in "$title" 182 334
wait_window MESK >/dev/null || fail "the main window did not open"
find_map

for case in "garbage:no message of Mesk's" "hang-up:was lost"; do
    what=${case%%:*} fault=${case#*:}
    echo "--- the peer's $what"
    new_game_dialog "$E2E_WORK/duel.web"
    # In twips: cmbPlayer1 (540, 1980) 1635 x 315; cmdHost (2820, 4620) 855 x 375.
    click_in "$DIALOG" 80 142
    xdotool key ctrl+a
    xdotool type --delay 20 Ann
    click_in "$DIALOG" 216 320
    wait_window "Waiting for a Player" >/dev/null || fail "the host does not wait"
    expect "the waiting window shows no game code" labels_have "Waiting for a Player" '^label Game code: [0-9]\{4\}$'
    code=$(sed -n 's/^label Game code: //p' "$E2E_WORK/labels")
    port=$(sed -n 's/^label Port: //p' "$E2E_WORK/labels")
    /usr/bin/python3 "$HERE/network_peer.py" "$port" "$code" "$what" >"$E2E_WORK/peer" 2>&1 &
    PEER_PID=$!
    wait_window "MESK (duel.web)" >/dev/null || fail "no game began with the peer"
    expect "the web was not drawn" node_shown 100 100
    map_click 100 100
    expect "Ann's claim was not drawn" map_pixel_is 100 100 "#FF0000"
    expect "the peer did not do its part" grep -qx "done" "$E2E_WORK/peer"
    expect "the program says nothing of the peer's $what" labels_have "Network Game" "$fault"
    kill -0 "$MESK_PID" || fail "the program ended on the peer's $what"
    # The board stays as it was under the box; nobody is listened for any more.
    map_pixel_is 100 100 "#FF0000" || fail "the board changed after the peer's $what"
    node_shown 300 100 || fail "the board was erased after the peer's $what"
    port_closed "$port" || fail "the port $port still takes callers after the fault"
    answer "Network Game" Return
    kill -0 "$MESK_PID" || fail "the program ended after its message"
    e2e_stop "$PEER_PID"
    PEER_PID=""
done
echo "PASS"
