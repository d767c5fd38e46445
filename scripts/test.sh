#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Builds Kadrelo and every test (installing what they need on Debian 12, 13 or unstable) and runs
# them all: the "suite" workflow preset of CMakePresets.json. That is the default build (g++,
# Release, -O3, each file compiled on its own as a packager builds) with its tests, and as tests
# of it the sanitizer build (clang++, AddressSanitizer and UndefinedBehaviorSanitizer) with its
# tests, the static analysis (clang-format, clang-tidy, cppcheck; on Debian 12's tools, in a root
# of Debian 12 where this machine runs another release), and the test command again in a fresh
# root of each other supported release (scripts/debian-root.sh), which runs it as
# `bash scripts/test.sh --preset suite-in-root`: the same without roots of its own. Warnings are
# errors in all of them. At the end it prints how long each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=suite
while [ $# -gt 0 ]; do
    case "$1" in
    --preset)
        preset=$2
        shift 2
        ;;
    *)
        echo "usage: bash scripts/test.sh [--preset suite|suite-in-root]" >&2
        exit 2
        ;;
    esac
done
source scripts/packages.sh
start=$SECONDS
bash scripts/ensure-packages.sh "${KADRELO_BUILD_PACKAGES[@]}" "${KADRELO_TEST_PACKAGES[@]}"
packages=$((SECONDS - start))

# Every core: ninja's own default for the builds, and as many tests side by side as there are
# cores, plus one for each stage of the suite (the sanitizer build, the lint, the other releases'
# roots), which mostly wait on builds and tests of their own that take the cores themselves.
# A test that needs an X server, a bus or a screen reader starts its own.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(($(nproc) + 4))}

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
cmake --workflow --preset "$preset" 2>&1 | tee "$log" || status=$?

# How long each stage took: the packages, the default build (from ninja's log), and every
# stage ctest ran beside the default build's own tests (from its report).
echo
echo "== stage times"
printf '%-40s %6d s\n' "packages" "$packages"
if [ -f build/.ninja_log ]; then
    awk 'NR > 1 { if (min == "" || $1 < min) min = $1; if ($2 > max) max = $2 }
         END { if (max != "") printf "%-40s %6d s\n", "default build (last build step)", (max - min) / 1000 }' \
        build/.ninja_log
fi
# The stages as the top-level ctest logged them (the roots' own ctest prints the same kinds of
# lines on its standard output, which this log keeps apart).
if [ -f build/Testing/Temporary/LastTest.log ]; then
    awk '/^[0-9]+\/[0-9]+ Testing: suite_/ { name = $3; seconds = "" }
         name != "" && /^Test time = / { seconds = $4 }
         name != "" && seconds != "" && /^Test [A-Z]/ {
             sub(/^Test /, ""); sub(/\.$/, ""); printf "%-40s %6.0f s  %s\n", name, seconds, $0; name = "" }' \
        build/Testing/Temporary/LastTest.log
fi
grep -E '^Total Test time \(real\)' "$log" | tail -n 1 | sed 's/^Total Test time (real) = */all tests of the suite, side by side: /' || true
printf '%-40s %6d s\n' "the whole test command" "$((SECONDS - start))"
exit "$status"
