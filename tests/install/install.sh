#!/usr/bin/env bash
# Installs the build into a scratch prefix (and once more through DESTDIR), checks the installed
# tree, the launcher entry and metadata, the command line, and the message for a program without
# its data; then makes the prefix read-only and plays one short game from it with a scratch HOME:
# the Hall of Fame and the player names land in the player's own folder, nothing in the install,
# and the player's own MESK.INI is the one read.
# Usage: install.sh BUILD_FOLDER
source "$(dirname "$0")/../e2e/lib.bash"

build=$(cd "${1:?build folder}" && pwd)
prefix="$E2E_WORK/prefix"

# Root-owned runs aside, a read-only tree cannot be removed until it is writable again.
install_cleanup() {
    chmod -R u+w "$E2E_WORK" 2>/dev/null || true
    e2e_cleanup
}
trap install_cleanup EXIT

cmake --install "$build" --prefix "$prefix" >"$E2E_WORK/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$E2E_WORK/install.log")"
DESTDIR="$E2E_WORK/stage" cmake --install "$build" --prefix /usr >/dev/null 2>&1 ||
    fail "cmake --install with DESTDIR failed"
[ -x "$E2E_WORK/stage/usr/games/mesk" ] || fail "DESTDIR was not honoured"
[ "$(sed -n 's/^TryExec=//p' "$E2E_WORK/stage/usr/share/thumbnailers/mesk.thumbnailer")" = \
    /usr/games/mesk-thumbnailer ] || fail "with DESTDIR the thumbnailer entry names the wrong path"

# --- The tree ---------------------------------------------------------------------------------
# Every program the build makes is installed in games/ with its manual page.
programs=()
for program in "$build"/mesk/mesk*; do
    [ -x "$program" ] && [ -f "$program" ] && programs+=("$(basename "$program")")
done
[ "${#programs[@]}" -ge 3 ] || fail "the build made only: ${programs[*]}"
for program in "${programs[@]}"; do
    [ -x "$prefix/games/$program" ] || fail "games/$program is missing"
    page="$prefix/share/man/man6/$program.6.gz"
    [ -f "$page" ] || fail "the manual page of $program is missing"
    gzip -t "$page" || fail "the manual page of $program is no gzip file"
done
[ ! -e "$prefix/bin" ] || fail "programs were installed in bin/ as well"
[ "$(ls "$prefix/share/man/man6" | wc -l)" -eq "${#programs[@]}" ] ||
    fail "manual pages for programs that are not built: $(ls "$prefix/share/man/man6")"
for file in copyright changelog.gz; do
    [ -f "$prefix/share/doc/mesk/$file" ] || fail "share/doc/mesk/$file is missing"
done
cmp -s <(zcat "$prefix/share/doc/mesk/changelog.gz") "$(dirname "$0")/../../data/debian/changelog" ||
    fail "the installed changelog differs"
[ -f "$prefix/share/mime/packages/mesk.xml" ] || fail "the web file type is missing"
for file in MESK.INI TITLE.BMP TITLE@2x.BMP MESK_ICON.BMP SPINNER_ICON.BMP mesk.hlp webhelp.txt \
    TOLVANE.TXT mesk_de.hlp webhelp_de.txt TOLVANE_de.TXT OPENING.WAV webs/TRIAD.WEB; do
    [ -f "$prefix/share/mesk/$file" ] || fail "share/mesk/$file is missing"
done
for file in "${programs[@]}" MESK.HOF Player.dat; do
    [ ! -e "$prefix/share/mesk/$file" ] || fail "share/mesk/$file should not be installed"
done
desktop="$prefix/share/applications/mesk.desktop"
metainfo="$prefix/share/metainfo/org.example.mesk.metainfo.xml"
[ -f "$desktop" ] || fail "the desktop entry is missing"
[ -f "$metainfo" ] || fail "the AppStream metadata is missing"
for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/mesk.png"
    [ -f "$icon" ] || fail "the ${size} px icon is missing"
    [ "$(/usr/bin/identify -format '%wx%h' "$icon")" = "${size}x${size}" ] ||
        fail "the ${size} px icon has the wrong size"
done
svg="$prefix/share/icons/hicolor/scalable/apps/mesk.svg"
[ -f "$svg" ] || fail "the scalable icon is missing"
python3 -c 'import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
sys.exit(0 if root.tag.endswith("svg") and len(root) > 0 else 1)' "$svg" ||
    fail "the scalable icon is no SVG drawing"
grep -qx 'Exec=mesk %f' "$desktop" || fail "the desktop entry does not start mesk with a file"
grep -qx 'MimeType=application/x-mesk-web;application/x-mesk-game;' "$desktop" ||
    fail "the desktop entry opens no web files or saved games"
grep -qx 'Icon=mesk' "$desktop" || fail "the desktop entry names no icon"
grep -qx 'Categories=Game;BoardGame;StrategyGame;' "$desktop" || fail "wrong categories"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate refused the entry"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused the metadata"
fi

# --- What the texts tell a player ---------------------------------------------------------------
# The computer plays at four levels: every text that lists them lists them all.
man_source() { zcat "$prefix/share/man/man6/$1.6.gz"; }
for level in Easy Medium Hard Expert; do
    grep -q "$level" "$metainfo" || fail "the metadata does not name the level $level"
    man_source mesk | grep -q "$level" || fail "mesk(6) does not name the level $level"
done
catalog="$prefix/share/mesk/TOLVANE.TXT"
grep -q 'four levels' "$catalog" && ! grep -qi 'three levels' "$catalog" ||
    fail "the Catalog text does not say four levels: $(grep -i levels "$catalog")"
# The manual pages point to each other: mesk(6) to every other program's page, each to mesk(6).
see_also() { man_source "$1" | sed -n '/^\.SH "SEE ALSO"/,/^\.SH [^"]/p' | sed 's/\\-/-/g'; }
for program in "${programs[@]}"; do
    [ "$program" != mesk ] || continue
    see_also mesk | grep -q "^\.BR $program (6)" || fail "mesk(6) does not point to $program(6)"
    see_also "$program" | grep -q '^\.BR mesk (6)' || fail "$program(6) does not point to mesk(6)"
done

# --- The command line answers without a display ------------------------------------------------
help=$(env -u DISPLAY "$prefix/games/mesk" --help) || fail "mesk --help failed"
[[ "$help" == "Usage: mesk"* ]] || fail "mesk --help printed: $help"
# The translations travel inside the program, so the installed one speaks German on its own.
help=$(env -u DISPLAY LANGUAGE=de "$prefix/games/mesk" --help) || fail "mesk --help in German failed"
[[ "$help" == "Aufruf: mesk"* ]] || fail "mesk --help in German printed: $help"
version=$(env -u DISPLAY "$prefix/games/mesk" --version) || fail "mesk --version failed"
project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$(head -n 1 <<<"$version")" = "mesk $project_version" ] || fail "mesk --version printed: $version"
grep -q "GPL version 3 or later" <<<"$version" || fail "mesk --version names no licence"
# The histories name the version being shipped as their newest entry.
[ "$(zcat "$prefix/share/doc/mesk/changelog.gz" | head -n 1 | sed -n 's/^mesk (\([^)]*\)).*/\1/p')" = \
    "$project_version" ] || fail "the changelog's newest entry is not version $project_version"
grep -m 1 '<release ' "$metainfo" | grep -q "version=\"$project_version\"" ||
    fail "the metadata's newest release is not version $project_version"
status=0
env -u DISPLAY "$prefix/games/mesk" --bogus >/dev/null 2>"$E2E_WORK/bogus.err" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option gave exit status $status"
[ "$(wc -l <"$E2E_WORK/bogus.err")" -eq 1 ] || fail "an unknown option: $(cat "$E2E_WORK/bogus.err")"
"$prefix/games/mesk-replay" --help | grep -q '^usage: mesk-replay' || fail "mesk-replay --help"
"$prefix/games/mesk-duel" --help | grep -q '^usage: mesk-duel' || fail "mesk-duel --help"
"$prefix/games/mesk-generate" --help | grep -q '^usage: mesk-generate' || fail "mesk-generate --help"
# The solver reads the installed sample webs as the game does and answers for the smallest.
"$prefix/games/mesk-solve" "$prefix/share/mesk/webs/TRIAD.WEB" | grep -q '^value ' || fail "mesk-solve TRIAD.WEB"
env -u DISPLAY "$prefix/games/mesk-generate" --shape mirror --nodes 40 "$E2E_WORK/made.web" ||
    fail "mesk-generate made no web"
read -r count _ <"$E2E_WORK/made.web"
[ "$count" = 40 ] || fail "mesk-generate wrote a web of $count nodes, not 40"

# --- From here on the install is read-only, and the player has a home of their own -------------
chmod -R a-w "$prefix"
find "$prefix" | sort >"$E2E_WORK/tree.before"
home="$E2E_WORK/home"
mkdir -p "$home/.config/mesk"
export HOME="$home"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_DATA_DIRS XDG_CONFIG_DIRS
# The player's MESK.INI replaces the shipped one: its opening sound does not exist, which says so.
printf '[SOUND]\r\nOpening=MINE.WAV\r\n' >"$home/.config/mesk/MESK.INI"
start_xvfb || fail "Xvfb did not start"
export QT_QPA_PLATFORM=xcb
export SDL_AUDIODRIVER=dummy

# --- A lone binary says where it looked for its data -------------------------------------------
mkdir -p "$E2E_WORK/lonely/games"
cp "$prefix/games/mesk" "$E2E_WORK/lonely/games/"
"$E2E_WORK/lonely/games/mesk" >"$E2E_WORK/mesk.log" 2>&1 &
MESK_PID=$!
answer "Mesk Error" Return
expect "the program without data did not end" program_ended
status=0
program_status || status=$?
[ "$status" -eq 1 ] || fail "the program without data ended with status $status"
grep -q "$E2E_WORK/lonely/share/mesk" "$E2E_WORK/mesk.log" ||
    fail "the message does not name the places searched"

# --- One short game from the installed program ---------------------------------------------------
printf ' 4  2  0  0\r\n 100  100\r\n 200  100\r\n 300  100\r\n 200  200\r\n 1  2\r\n 2  3\r\n' \
    >"$E2E_WORK/duel.web"
(cd "$E2E_WORK" && exec "$prefix/games/mesk") >"$E2E_WORK/mesk.log" 2>&1 &
MESK_PID=$!
answer "Sound Problem" Return
title=$(wait_window Mesk) || fail "the title window did not appear"
click_in "$title" 182 334 # Play
wait_window MESK >/dev/null || fail "the main window did not open"
find_map
new_game_dialog "$E2E_WORK/duel.web"
click_in "$DIALOG" 30 92 # two people
click_in "$DIALOG" 80 142
xdotool type --delay 20 Ann
click_in "$DIALOG" 220 142
xdotool type --delay 20 Bob
click_in "$DIALOG" 104 282 # Ok
expect "no game started on duel.web" has_window "MESK (duel.web)"
expect "the web was not drawn" node_shown 100 100
for node in "100 100 #FF0000" "300 100 #0000FF" "200 200 #FF0000"; do # Ann, Bob, Ann: Ann wins with 2
    read -r x y colour <<<"$node"
    map_click "$x" "$y"
    expect "the node at $x,$y did not turn $colour" map_pixel_is "$x" "$y" "$colour"
done
answer MESK Return
answer "Game Over" Return
answer "HALL of FAME" Return
first_menu Up Return # Game > Exit, the last entry
expect "the title window did not come back" viewable "$title"

scores="$home/.local/share/mesk/MESK.HOF"
expect "MESK.HOF did not appear in the player's folder" test -s "$scores"
expect_bytes "$scores" '\010\000duel.web\001\000\003\000Ann\002\000\000\000' "MESK.HOF differs"
expect_bytes "$home/.local/share/mesk/Player.dat" 'Bob\r\nAnn\r\n' "Player.dat differs"
find "$prefix" | sort >"$E2E_WORK/tree.after"
diff "$E2E_WORK/tree.before" "$E2E_WORK/tree.after" >&2 || fail "the program wrote into the install"
[ ! -e "$E2E_WORK/MESK.HOF" ] || fail "MESK.HOF was written in the current folder"

echo "PASS"
