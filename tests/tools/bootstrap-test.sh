#!/usr/bin/env bash
# tools/bootstrap on a machine where nothing is installed yet, with dpkg-query, apt-get, sudo and
# the user's groups played by stand-ins that record what they were asked:
# - `game` installs what the game needs and none of the test, benchmark or packaging tools, and
#   `all` adds them;
# - a user added to the sudo group during this login is told that it takes effect at the next
#   login, before sudo is tried (sudo would only say "not in the sudoers file").
set -uo pipefail
bootstrap="$(cd "$(dirname "$0")/../.." && pwd)/tools/bootstrap"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The stand-ins. UID, GROUPS_NOW (this login's groups) and SUDO_MEMBERS (the group file's sudo
# line) set the scene; every apt-get and sudo call is appended to $scratch/calls.
mkdir "$scratch/bin"
cat >"$scratch/bin/dpkg-query" <<'EOF'
#!/bin/sh
exit 1
EOF
cat >"$scratch/bin/apt-get" <<'EOF'
#!/bin/sh
echo "apt-get $*" >>"$CALLS"
EOF
cat >"$scratch/bin/sudo" <<'EOF'
#!/bin/sh
echo "sudo $*" >>"$CALLS"
"$@"
EOF
cat >"$scratch/bin/id" <<'EOF'
#!/bin/sh
case "$1" in
-u) echo "$FAKE_UID" ;;
-un) echo ann ;;
-Gn) echo "$GROUPS_NOW" ;;
esac
EOF
cat >"$scratch/bin/getent" <<'EOF'
#!/bin/sh
echo "sudo:x:27:$SUDO_MEMBERS"
EOF
chmod +x "$scratch"/bin/*
export CALLS="$scratch/calls"

run() { # FAKE_UID GROUPS_NOW SUDO_MEMBERS ARGS...
    : >"$CALLS"
    FAKE_UID=$1 GROUPS_NOW=$2 SUDO_MEMBERS=$3 PATH="$scratch/bin:$PATH" \
        "$bootstrap" "${@:4}" >"$scratch/out" 2>&1
}

installed() { grep '^apt-get install' "$CALLS" | tr ' ' '\n'; }

# The game's set and the whole set, as root.
run 0 root "" game || fail "bootstrap game failed: $(cat "$scratch/out")"
game=$(installed)
for p in qt6-base-dev libsdl2-mixer-dev cmake fonts-liberation; do
    grep -qx "$p" <<<"$game" || fail "bootstrap game does not install $p"
done
for p in libgtest-dev libbenchmark-dev clang-14 lintian openbox xvfb imagemagick; do
    grep -qx "$p" <<<"$game" && fail "bootstrap game installs $p, which only the tests or tools use"
done
run 0 root "" all || fail "bootstrap all failed: $(cat "$scratch/out")"
all=$(installed)
for p in qt6-base-dev libgtest-dev libbenchmark-dev lintian openbox xvfb; do
    grep -qx "$p" <<<"$all" || fail "bootstrap all does not install $p"
done
[ "$("$bootstrap" game --list | sort)" = "$(grep -v '^apt-get\|^install\|^-' <<<"$game" | sort)" ] ||
    fail "bootstrap game --list does not name what bootstrap game installs"

# Added to the sudo group after this login began: told about the next login, sudo not tried.
run 1000 "ann users" "bob,ann" game && fail "bootstrap went on without a usable sudo"
grep -q "next login" "$scratch/out" || fail "no word of the next login: $(cat "$scratch/out")"
grep -q '^sudo' "$CALLS" && fail "sudo was tried although it cannot work in this login"

# In the group in this login: sudo installs.
run 1000 "ann sudo" "ann" game || fail "bootstrap through sudo failed: $(cat "$scratch/out")"
grep -q '^sudo env DEBIAN_FRONTEND=noninteractive apt-get install' "$CALLS" ||
    fail "sudo did not install: $(cat "$CALLS")"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "bootstrap: the game's set, the whole set and the sudo group's next login all as expected"
