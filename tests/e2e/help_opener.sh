#!/usr/bin/env bash
# On a plain window-manager session xdg-open exists but cannot open text (the default is an editor
# that needs a terminal): it fails and says so only in its exit status. Catalog and Help > Contents
# must then show the text in the program's own window rather than nothing at all. A stand-in
# xdg-open on PATH notes what it was asked to open and fails as the real one does.
# Usage: help_opener.sh PROGRAM_FOLDER
E2E_WM=openbox
source "$(dirname "$0")/lib.bash"
command -v openbox >/dev/null || fail "openbox is not installed (tools/bootstrap installs it)"

mkdir -p "$E2E_WORK/bin"
cat >"$E2E_WORK/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$1" >>"$E2E_WORK/opened"
echo "xdg-open: no method available for opening '\$1'" >&2
exit 4
SCRIPT
chmod +x "$E2E_WORK/bin/xdg-open"
export PATH="$E2E_WORK/bin:$PATH"
e2e_start "$1"

# A path or a file: URL, as openers take both.
asked() { grep -q "/$1\$" "$E2E_WORK/opened" 2>/dev/null; }

wait_window Mesk >/dev/null || fail "the title window did not appear"
xdotool key Return # Play holds the focus
main=$(wait_focused MESK) || fail "the main window did not open"

xdotool key alt+c # Catalog, a command on the bar itself
expect "the opener was not asked for TOLVANE.TXT" asked TOLVANE.TXT
wait_window "MESK - TOLVANE.TXT" >/dev/null || fail "Catalog showed nothing once the opener failed"
answer "MESK - TOLVANE.TXT" Escape

xdotool windowfocus --sync "$main"
before=$(shown_count)
xdotool key alt+h
expect "Alt+H opened no menu" more_shown_than "$before"
xdotool key Return # Contents
expect "the opener was not asked for webhelp.txt" asked webhelp.txt
wait_window "MESK - webhelp.txt" >/dev/null || fail "Contents showed nothing once the opener failed"
echo "PASS"
