#!/usr/bin/env bash
# Two programs on one machine play a whole network game by mouse, each with its own folder and
# home: Ann hosts through Game > New and the Host button and picks blue in the waiting window;
# Bob joins through Game > Join Network Game..., typing the address, port and code the waiting
# window shows (read from it as a screen reader reads it), and plays red. The claims are those
# mesk-replay --players 2 makes of the same clicks, each seen in its colour on both screens; both
# announce the same winner, and the win is in both Halls of Fame as Network.
# Usage: network_game.sh PROGRAM_FOLDER
source "$(dirname "$0")/own_bus.bash"
source "$(dirname "$0")/lib.bash"
PROGRAM_FOLDER=$(cd "$1" && pwd)

accessibility_on

# Chain 1-2-3 and a lone node 4, at known places on the map.
printf ' 4  2  0  0\r\n 100  100\r\n 200  100\r\n 300  100\r\n 200  200\r\n 1  2\r\n 2  3\r\n' \
    >"$E2E_WORK/duel.web"
NODE_X=(0 100 200 300 200)
NODE_Y=(0 100 100 100 200)
MOVES=1,3,4

# The game as one program plays the same clicks at one desk.
"$PROGRAM_FOLDER/mesk-replay" "$E2E_WORK/duel.web" --players 2 --moves "$MOVES" \
    >"$E2E_WORK/replay" || fail "mesk-replay could not play $MOVES"
grep -q '^winner ' "$E2E_WORK/replay" || fail "mesk-replay's game has no winner"

# The host is the program lib.bash starts; the guest gets a folder and a home of its own.
e2e_start "$PROGRAM_FOLDER"
start_guest "$PROGRAM_FOLDER"


play_on_both

# --- Ann hosts: the web, her name, Host..., and blue in the waiting window -------------------------
new_game_dialog "$E2E_WORK/duel.web"
# In twips: cmbPlayer1 (540, 1980) 1635 x 315; cmdHost (2820, 4620) 855 x 375.
click_in "$DIALOG" 80 142
xdotool type --delay 20 Ann
click_in "$DIALOG" 216 320
wait_id=$(wait_window_of "$HOST_PID" "Waiting for a Player") || fail "the host does not wait"
expect "the waiting window shows no game code" labels_have "Waiting for a Player" '^label Game code: [0-9]\{4\}$'
code=$(sed -n 's/^label Game code: //p' "$E2E_WORK/labels")
port=$(sed -n 's/^label Port: //p' "$E2E_WORK/labels")
grep -q '^label Address: .*127\.0\.0\.1' "$E2E_WORK/labels" || fail "no loopback address shown"
echo "hosting on port $port with code $code"
raise_and_focus "$wait_id"
xdotool key alt+b # You play: Blue

# --- Bob joins from the Game menu: no web file, no New Game dialog ----------------------------------
raise_and_focus "$main_guest"
first_menu Down Down Down Down Return # New, Hall of Fame, Clear Hall of Fame, Join Network Game...
join_id=$(wait_window_of "$GUEST_PID" "Join a Network Game") || fail "the join window did not open"
raise_and_focus "$join_id"
xdotool type --delay 20 "127.0.0.1:$port"
xdotool key Tab
xdotool type --delay 20 "$code"
xdotool key Tab ctrl+a
xdotool type --delay 20 Bob
xdotool key Return
game_host=$(wait_window_of "$HOST_PID" "MESK (duel.web)") || fail "no game began at the host"
game_guest=$(wait_window_of "$GUEST_PID" "MESK (duel.web)") || fail "no game began at the guest"
if [ "$game_host" != "$main_host" ] || [ "$game_guest" != "$main_guest" ]; then
    fail "the games began in other windows than the main windows"
fi

# --- The claims of the replay, each clicked by its player and seen on both screens --------------
# Red is Bob (the guest), blue Ann (the host).
colour_of() { if [ "$1" = 1 ]; then echo "#FF0000"; else echo "#0000FF"; fi; }
window_of_player() { if [ "$1" = 1 ]; then echo "$main_guest"; else echo "$main_host"; fi; }
mapfile -t claims < <(sed -n 's/^claim //p' "$E2E_WORK/replay")
last=$((${#claims[@]} - 1))
for i in "${!claims[@]}"; do
    read -r player node <<<"${claims[$i]}"
    x=${NODE_X[$node]} y=${NODE_Y[$node]} colour=$(colour_of "$player")
    mover=$(window_of_player "$player")
    xdotool windowraise "$mover"
    expect "the mover's window did not come to the top" on_top "$mover"
    map_click "$x" "$y"
    [ "$i" -lt "$last" ] || break # the last claim ends the game: the boxes tell it
    for w in "$main_host" "$main_guest"; do
        xdotool windowraise "$w"
        expect "window $w did not come to the top" on_top "$w"
        expect "node $node is not $colour in window $w after player $player's claim" \
            map_pixel_is "$x" "$y" "$colour"
    done
done

# --- Both announce the replay's winner, and both record the win as Network -------------------------
read -r _ winner score < <(grep '^winner ' "$E2E_WORK/replay")
if [ "$winner" = 1 ]; then winner_name=Bob; else winner_name=Ann; fi
for pid in "$HOST_PID" "$GUEST_PID"; do
    answer_of "$pid" MESK Return # No further moves will matter
done
two_winners() {
    read_labels "Game Over" &&
        [ "$(grep -c "^label $winner_name is the Winner" "$E2E_WORK/labels")" = 2 ]
}
expect "both programs do not name $winner_name the winner" two_winners
grep -q "^with $score points!" "$E2E_WORK/labels" || fail "the winner's score is not $score"
for pid in "$HOST_PID" "$GUEST_PID"; do
    answer_of "$pid" "Game Over" Return
    answer_of "$pid" "HALL of FAME" Return
done
# Leaving the main window writes the Hall of Fame.
for pair in "$main_host $title_host" "$main_guest $title_guest"; do
    read -r main title <<<"$pair"
    raise_and_focus "$main"
    first_menu Up Return # the last entry, Exit
    expect "the title window did not come back" viewable "$title"
done
# Network is difficulty 5; the score is a 32-bit number.
win="\\010\\000duel.web\\005\\000\\003\\000${winner_name}\\00${score}\\000\\000\\000"
expect "the host wrote no MESK.HOF" test -s "$E2E_PROGRAM/MESK.HOF"
expect "the guest wrote no MESK.HOF" test -s "$GUEST_DIR/MESK.HOF"
expect_bytes "$E2E_PROGRAM/MESK.HOF" "$win" "the host's Hall of Fame lacks the win"
expect_bytes "$GUEST_DIR/MESK.HOF" "$win" "the guest's Hall of Fame lacks the win"
echo "PASS"
