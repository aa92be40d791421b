#!/usr/bin/env bash
# Web files on a desktop, checked in a scratch XDG prefix (no display needed): the installed file
# type names .web and .WEB files, Mesk's launcher entry is the default application for them, and
# the thumbnailer entry, run as a file manager runs it, draws a web as a PNG picture.
# Usage: file-type.sh BUILD_FOLDER
set -euo pipefail

build=$(cd "${1:?build folder}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/mesk-file-type.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in xdg-mime mimetype update-mime-database update-desktop-database; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run tools/bootstrap"
done

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work/install.log")"

# A bare desktop with only our prefix (and the system's types) on the search path: no desktop
# environment is detected, so xdg-mime asks the shared MIME database and the launcher caches.
mkdir -p "$work/home" "$work/files"
xdg() {
    env -i HOME="$work/home" PATH="$PATH" XDG_DATA_HOME="$work/home/.local/share" \
        XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_DIRS="$prefix/share:/usr/share" \
        XDG_CONFIG_DIRS="$work/etc-xdg" "$@"
}

# The caches a package's triggers would build; any complaint about our files is a fault.
xdg update-mime-database "$prefix/share/mime" >"$work/mime.log" 2>&1 ||
    fail "update-mime-database failed: $(cat "$work/mime.log")"
[ ! -s "$work/mime.log" ] || fail "update-mime-database: $(cat "$work/mime.log")"
xdg update-desktop-database "$prefix/share/applications" >"$work/desktop.log" 2>&1 ||
    fail "update-desktop-database failed: $(cat "$work/desktop.log")"
[ ! -s "$work/desktop.log" ] || fail "update-desktop-database: $(cat "$work/desktop.log")"

web=' 3  2  0  0\r\n 100  100\r\n 300  100\r\n 200  200\r\n 1  2\r\n 2  3\r\n'
for name in triad.web TRIAD.WEB Mixed.Web; do
    printf "$web" >"$work/files/$name"
    type=$(xdg xdg-mime query filetype "$work/files/$name") || fail "xdg-mime failed on $name"
    [ "$type" = "application/x-mesk-web" ] || fail "$name is known as '$type'"
done
printf 'a note\n' >"$work/files/note.txt"
type=$(xdg xdg-mime query filetype "$work/files/note.txt")
[ "$type" = "text/plain" ] || fail "the type claims other files too: note.txt is '$type'"
default=$(xdg xdg-mime query default application/x-mesk-web) || fail "xdg-mime query default failed"
[ "$default" = "mesk.desktop" ] || fail "web files open with '$default', not mesk.desktop"

# A saved game by its name, and by its first line when its name was changed.
printf 'MESK SAVED GAME 1\nweb TRIAD\n' >"$work/files/evening.meskgame"
printf 'MESK SAVED GAME 1\nweb TRIAD\n' >"$work/files/evening-copy"
for name in evening.meskgame evening-copy; do
    type=$(xdg xdg-mime query filetype "$work/files/$name") || fail "xdg-mime failed on $name"
    [ "$type" = "application/x-mesk-game" ] || fail "$name is known as '$type'"
done
default=$(xdg xdg-mime query default application/x-mesk-game) || fail "xdg-mime query default failed"
[ "$default" = "mesk.desktop" ] || fail "saved games open with '$default', not mesk.desktop"

# --- The thumbnailer entry, run as a file manager runs it --------------------------------------
entry="$prefix/share/thumbnailers/mesk.thumbnailer"
[ -f "$entry" ] || fail "the thumbnailer entry is missing"
grep -qx 'MimeType=application/x-mesk-web;' "$entry" || fail "the thumbnailer names no web type"
tryexec=$(sed -n 's/^TryExec=//p' "$entry")
[ "$tryexec" = "$prefix/games/mesk-thumbnailer" ] ||
    fail "TryExec names '$tryexec', not the installed thumbnailer"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
read -r -a command <<<"$exec_line"
for i in "${!command[@]}"; do
    case "${command[$i]}" in
    %s) command[$i]=128 ;;
    %i) command[$i]="$work/files/TRIAD.WEB" ;;
    %o) command[$i]="$work/thumb.png" ;;
    %*) fail "the thumbnailer's Exec uses ${command[$i]}, which file managers may not fill in" ;;
    esac
done
"${command[@]}" || fail "the thumbnailer failed: ${command[*]}"
[ "$(/usr/bin/identify -format '%m %wx%h' "$work/thumb.png")" = "PNG 128x68" ] ||
    fail "the thumbnail is $(/usr/bin/identify "$work/thumb.png")"
status=0
"${command[0]}" -s 128 "$work/files/note.txt" "$work/note.png" 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "a file that is no web gave exit status $status"
[ ! -e "$work/note.png" ] || fail "a picture was written for a file that is no web"

echo "PASS"
