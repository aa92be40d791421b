#!/usr/bin/env bash
# tools/check-layers on a small tree: it must name every upward include and every stray Qt
# header by file and line, and pass the includes that point down.
set -uo pipefail

checker="$(dirname "$0")/../../tools/check-layers"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT

put() { # FILE LINE...
    mkdir -p "$(dirname "$root/$1")"
    local f="$root/$1"
    shift
    printf '%s\n' "$@" >"$f"
}

# The three includes that once closed a circle between web, services, game and ui.
put web/MapInput.cpp '#include "web/MapInput.h"' '' '#include "game/TurnFlow.h"'
put web/ModeSwitch.cpp '#include "web/ModeSwitch.h"' '' '#include "services/HallOfFame.h"'
put services/qt/Help.cpp '#include <QDir>' '#include "ui/HelpWindow.h"'
# Qt in the plain core, directly or through a qt/ header; a program reaching above the core.
put game/Claim.cpp '#include <vector>' '#include <QString>'
put web/Editor.cpp '#include "web/qt/MapView.h"'
put programs/replay/main.cpp '#include "game/TurnFlow.h"' '#include "app/MapInput.h"'
# Downward includes, Qt where it belongs and a program's own header: all fine.
put app/MapInput.cpp '#include "game/TurnFlow.h"' '#include "web/Editor.h"'
put game/TurnFlow.cpp '#include "web/MainWindowModes.h"' '#include "game/Claim.h"'
# The rules reaching the window seam or a file store.
put game/EndOfGame.cpp '#include "game/Scoring.h"' '#include "services/HallOfFame.h"'
put game/Turn.h '#include "model/Frontend.h"'
put web/qt/MapView.cpp '#include <QWidget>' '#include "model/ProgramState.h"'
put ui/MainWindow.cpp '#include <QMenu>' '#include "app/ModeSwitch.h"' '#include "web/qt/MapView.h"'
put programs/replay/Console.h '#include "model/Frontend.h"'
put programs/replay/Console.cpp '#include "Console.h"'
put main.cpp '#include <QApplication>' '#include "ui/Application.h"'

out="$(python3 "$checker" "$root")"
status=$?
echo "$out"
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, expected 1"; exit 1; }

expected=(
    "web/MapInput.cpp:3:"
    "web/ModeSwitch.cpp:3:"
    "services/qt/Help.cpp:2:"
    "game/Claim.cpp:2:"
    "web/Editor.cpp:1:"
    "programs/replay/main.cpp:2:"
    "game/EndOfGame.cpp:2:"
    "game/Turn.h:1:"
)
for e in "${expected[@]}"; do
    grep -qF "$root/$e" <<<"$out" || { echo "FAIL: not reported: $e"; exit 1; }
done
reported=$(grep -c "^$root/" <<<"$out")
[ "$reported" -eq "${#expected[@]}" ] ||
    { echo "FAIL: $reported reports, expected ${#expected[@]}"; exit 1; }
echo "PASS"
