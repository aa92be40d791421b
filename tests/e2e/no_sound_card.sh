#!/usr/bin/env bash
# A start on a machine with no sound card and no sound server: the game plays in silence, and its
# whole run from the title window to the farewell says so in at most one line on standard error,
# none of them the audio library's own complaints.
source "$(dirname "$0")/lib.bash"

start_xvfb || fail "Xvfb did not start"
program_dir=$(cd "${1:?program folder}" && pwd)
cp -r "$program_dir" "$E2E_PROGRAM"
rm -f "$E2E_PROGRAM/MESK.HOF" "$E2E_PROGRAM/Player.dat"
# No card: ALSA is pointed at one that does not exist; no server: a runtime folder without the
# sound servers' sockets, and a PulseAudio address that leads nowhere. SDL chooses its driver.
runtime="$E2E_WORK/runtime"
mkdir -m 700 "$runtime"
(
    cd "$E2E_PROGRAM" &&
        exec env -u SDL_AUDIODRIVER QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" \
            ALSA_CARD=MeskNoSuchCard PULSE_SERVER="unix:$runtime/no-such-socket" ./mesk
) >"$E2E_WORK/mesk.out" 2>"$E2E_WORK/mesk.log" &
MESK_PID=$!

title=$(wait_window Mesk) || fail "no title window"
# Exit: the farewell (a sound of its own) plays, then the program ends.
click_in "$title" $((364 + 40)) $((300 + 30))
expect "program still running after Exit" program_ended
program_status || fail "program exited with an error"
lines=$(wc -l <"$E2E_WORK/mesk.log")
if [ "$lines" -gt 1 ] || grep -q "ALSA lib" "$E2E_WORK/mesk.log"; then
    fail "a start without a sound card printed $lines lines on standard error"
fi
echo "ok: no sound card, $lines line on standard error: $(cat "$E2E_WORK/mesk.log")"
