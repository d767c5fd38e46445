#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Builds Kadrelo and every test (installing what they need on Debian 12) and runs them all: the
# "suite" workflow preset of CMakePresets.json. That is the default build (g++, Release, -O3)
# with its tests, and as tests of it the sanitizer build (clang++, AddressSanitizer and
# UndefinedBehaviorSanitizer) with its tests and the static analysis (clang-format, clang-tidy,
# cppcheck). Warnings are errors in all of them. At the end it prints how long each stage took.
#
# On Debian 12 the suite also runs the test command in fresh Debian 13 and unstable roots
# (scripts/debian-root.sh); on Debian 13 or unstable the roots are of the other two. The roots run
# it as `bash scripts/test.sh --preset suite-in-root`, which makes no roots of its own.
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
release=$(bash scripts/debian-release.sh)
case "$release" in
unknown:*)
    echo "note: ${release#unknown:} is not a release this command knows (Debian 12, Debian 13 and" \
        "unstable are); it tries all the same, with the package names of those releases." >&2
    ;;
esac
source scripts/packages.sh
start=$SECONDS
bash scripts/ensure-packages.sh "${KADRELO_BUILD_PACKAGES[@]}" "${KADRELO_TEST_PACKAGES[@]}"
packages=$((SECONDS - start))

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
sed -n 's/^.*Test *#[0-9]*: \(suite_[a-z]*\) .*\(Passed\|Failed\|\*\*\*[A-Za-z]*\) *\([0-9.]*\) sec$/\1 \2 \3/p' "$log" |
    while read -r name result seconds; do
        printf '%-40s %6.0f s  %s\n' "$name" "$seconds" "$result"
    done
grep -E '^Total Test time \(real\)' "$log" | sed 's/^Total Test time (real) = */all tests of the suite, side by side: /' || true
printf '%-40s %6d s\n' "the whole test command" "$((SECONDS - start))"
exit "$status"
