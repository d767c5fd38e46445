#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Builds Kadrelo and its tests with clang++ and AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (the "sanitize" workflow preset, in build-asan/, Debug) and runs
# every test but valgrind's (valgrind cannot run a program built with AddressSanitizer) and the
# package tests' (the package that ships is the default build's, where they run). Any
# sanitizer report, in a test or in a program a test starts, fails the run.
#
# Every error stops the program that made it. AddressSanitizer's and LeakSanitizer's reports
# also go to files of their own (ASAN_OPTIONS log_path, set by the test preset), so that one from
# a program a test starts (the game under Xvfb, say) is not lost when that test does not look at
# its exit status; undefined-behaviour reports go to the program's standard error, which the
# JUnit file of the run keeps. scripts/test.sh runs this as a test of the whole suite.
set -uo pipefail
cd "$(dirname "$0")/.."
build=build-asan
reports=$build/sanitizer-reports
junit=$build/ctest-junit.xml
start=$SECONDS

rm -rf "$reports" "$junit"
mkdir -p "$reports"
cmake --workflow --preset sanitize
status=$?

# The flags must have reached our code: the rules library calls the sanitizers' runtime.
if [ -f "$build/rules/libkadrelo_rules.a" ]; then
    symbols=$(nm -C "$build/rules/libkadrelo_rules.a")
    for runtime in __asan_report __ubsan_handle; do
        if ! grep -q "$runtime" <<<"$symbols"; then
            echo "sanitize: FAILED (the rules library does not call $runtime)"
            exit 1
        fi
    done
fi

shopt -s nullglob
found=("$reports"/*)
for report in "${found[@]}"; do
    echo "---- $report"
    cat "$report"
done
pattern='ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer'
in_output=0
if [ -f "$junit" ]; then
    in_output=$(grep -c -E "$pattern" "$junit")
    [ "$in_output" -eq 0 ] || grep -E "$pattern" "$junit" | sed 's/^/---- test output: /'
fi
echo "sanitize took $((SECONDS - start)) s"
if [ ${#found[@]} -gt 0 ] || [ "$in_output" -gt 0 ]; then
    echo "sanitize: FAILED (${#found[@]} report files, $in_output report lines in the tests' output)"
    exit 1
fi
if [ $status -ne 0 ]; then
    echo "sanitize: FAILED (the sanitize workflow ended with status $status)"
    exit 1
fi
echo "sanitize: passed, no sanitizer reports"
