#!/usr/bin/env bash
# `make test`'s run (tools/run-tests) on a scratch CTest project: one test passes, two skip the way
# GoogleTest's GTEST_SKIP does (as the FullDisk tests do without root), one skips without a word.
# The run must pass and print each skipped test with its reason, not only "Skipped".
set -uo pipefail
tools="$(cd "$(dirname "$0")/../.." && pwd)/tools"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

skip() { # NAME REASON: a test that prints what a GoogleTest program prints when it skips
    printf '#!/bin/sh\nprintf "[ RUN      ] %s\\nt.cpp:99: Skipped\\n%s\\n[  SKIPPED ] %s (0 ms)\\n"\n' \
        "$1" "$2" "$1" >"$scratch/$1.sh"
}
skip FullDisk.OnATinyDisk "mounting a tmpfs needs root"
skip FullDisk.HallOfFame "mount failed: Operation not permitted"
printf '#!/bin/sh\necho "[  SKIPPED ] Quiet.Skips (0 ms)"\n' >"$scratch/Quiet.Skips.sh"
printf '#!/bin/sh\necho "[       OK ] Quick.Passes"\n' >"$scratch/Quick.Passes.sh"
# An end-to-end script's skip: its reason on a line of its own, exit status 77.
printf '#!/bin/sh\necho "SKIPPED: no network that carries multicast"\nexit 77\n' >"$scratch/E2e.Skips.sh"
cat >"$scratch/CTestTestfile.cmake" <<END
foreach(name Quick.Passes FullDisk.OnATinyDisk FullDisk.HallOfFame Quiet.Skips E2e.Skips)
    add_test(\${name} sh "$scratch/\${name}.sh")
endforeach()
set_tests_properties(FullDisk.OnATinyDisk FullDisk.HallOfFame Quiet.Skips
    PROPERTIES SKIP_REGULAR_EXPRESSION "\\\\[  SKIPPED \\\\]")
set_tests_properties(E2e.Skips PROPERTIES SKIP_RETURN_CODE 77)
END

out=$("$tools/run-tests" "$scratch" 1 2>&1)
status=$?
failures=0
expect() {
    if ! grep -qF -- "$1" <<<"$out"; then
        echo "FAIL: the run does not print: $1"
        failures=$((failures + 1))
    fi
}
[ $status -eq 0 ] || { echo "FAIL: the run failed ($status)"; failures=$((failures + 1)); }
expect "4 tests skipped:"
expect "FullDisk.OnATinyDisk: mounting a tmpfs needs root"
expect "FullDisk.HallOfFame: mount failed: Operation not permitted"
expect "Quiet.Skips: (the test gave no reason)"
expect "E2e.Skips: no network that carries multicast"
if grep -q "Quick.Passes:" <<<"$out"; then
    echo "FAIL: a test that passed is listed as skipped"
    failures=$((failures + 1))
fi
if [ $failures -ne 0 ]; then
    echo "--- the run printed:"
    echo "$out"
    exit 1
fi
echo "skipped tests are printed with their reasons"
