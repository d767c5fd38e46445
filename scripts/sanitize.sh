#!/usr/bin/env bash
# Builds Kadrelo and its tests with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
# in build-asan/ (Debug) and runs every test. Any sanitizer report, in a test or in a program a
# test starts, fails the run. The valgrind tests are left out. Extra arguments go to ctest,
# e.g. scripts/sanitize.sh -R GameModel.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=build-asan
jobs=${KADRELO_SANITIZE_JOBS:-2}
start=$SECONDS

source scripts/packages.sh
bash scripts/ensure-packages.sh "${KADRELO_BUILD_PACKAGES[@]}" "${KADRELO_TEST_PACKAGES[@]}" || exit 1

echo "== configure and build ($build/, address,undefined)"
mkdir -p "$build"
if ! cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKADRELO_SANITIZE=address,undefined \
        -DKADRELO_BUILD_TESTS=ON -DKADRELO_BUILD_BENCHMARKS=OFF >"$build/configure.log" 2>&1; then
    cat "$build/configure.log"
    echo "sanitize: FAILED (cmake could not configure $build)"
    exit 1
fi

# Every error stops the program that made it. AddressSanitizer's and LeakSanitizer's reports also
# go to files of their own, so that one from a program a test starts (the game under Xvfb, say)
# is not lost when that test does not look at its exit status; undefined-behaviour reports of a
# program built with both sanitizers always go to its standard error, which the JUnit log keeps.
reports=$root/$build/sanitizer-reports
junit=$root/$build/ctest-junit.xml
rm -rf "$reports" "$junit"
mkdir -p "$reports"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The widget tests run on Qt's offscreen platform (tests/support sets QT_QPA_PLATFORM for each);
# the tests that start the game on Xvfb need the X platform, so it is not forced for all here.

if ! cmake --build "$build" -j "$jobs"; then
    echo "sanitize: FAILED (build)"
    exit 1
fi

# The flags must have reached our code: the rules library calls the sanitizers' runtime.
symbols=$(nm -C "$build/rules/libkadrelo_rules.a")
missing=()
grep -q '__asan_report' <<<"$symbols" || missing+=(address)
grep -q '__ubsan_handle' <<<"$symbols" || missing+=(undefined)
if [ ${#missing[@]} -gt 0 ]; then
    echo "sanitize: FAILED (the rules library is not instrumented for: ${missing[*]})"
    exit 1
fi
echo "the rules library calls the address and undefined-behaviour sanitizers"

echo "== ctest"
# valgrind cannot run a program built with AddressSanitizer: the valgrind tests are left out.
ctest --test-dir "$build" --output-on-failure --output-junit "$junit" --label-exclude valgrind \
    --test-output-size-passed 4000000 --test-output-size-failed 4000000 "$@"
status=$?
echo "sanitize took $((SECONDS - start)) s"

shopt -s nullglob
found=("$reports"/*)
for report in "${found[@]}"; do
    echo "---- ${report#"$root"/}"
    cat "$report"
done
pattern='ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer'
in_output=0
if [ -f "$junit" ]; then
    in_output=$(grep -c -E "$pattern" "$junit")
    [ "$in_output" -eq 0 ] || grep -E "$pattern" "$junit" | sed 's/^/---- test output: /'
fi
if [ ${#found[@]} -gt 0 ] || [ "$in_output" -gt 0 ]; then
    echo "sanitize: FAILED (${#found[@]} report files, $in_output report lines in the tests' output)"
    exit 1
fi
if [ $status -ne 0 ]; then
    echo "sanitize: FAILED (ctest exit status $status)"
    exit 1
fi
echo "sanitize: passed, no sanitizer reports"
