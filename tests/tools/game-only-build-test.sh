#!/usr/bin/env bash
# A player's first `make run`: it bootstraps the game's packages only and configures a build
# without the tests, which must then configure on a machine that has no GoogleTest, Google
# Benchmark or Qt Test (here: CMake told to find none of them) and offer the game's targets only.
set -uo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

plan=$(make -s -n -C "$source_dir" run BUILD="$scratch/planned" 2>&1)
grep -q 'tools/bootstrap game' <<<"$plan" || fail "make run does not bootstrap the game's set only"
grep -q 'tools/bootstrap all' <<<"$plan" && fail "make run bootstraps the test packages too"
grep -q -- '-DMESK_BUILD_TESTS=OFF' <<<"$plan" || fail "make run configures with the tests"
grep -q -- '--target mesk' <<<"$plan" || fail "make run builds more than the game"

if ! cmake -S "$source_dir" -B "$scratch/build" -DCMAKE_BUILD_TYPE=Release -DMESK_BUILD_TESTS=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON >"$scratch/configure.log" 2>&1; then
    fail "the game alone does not configure without the test libraries:"
    tail -n 15 "$scratch/configure.log"
else
    targets=$(cmake --build "$scratch/build" --target help 2>&1)
    grep -q '^\.\.\. mesk$' <<<"$targets" || fail "the game-only build has no mesk target"
    for t in mesk-window-tests mesk-unit-tests mesk-bench meskreference; do
        grep -q "^\.\.\. $t\$" <<<"$targets" && fail "the game-only build still has $t"
    done
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "make run: the game's packages, a build without tests, the game's targets only"
