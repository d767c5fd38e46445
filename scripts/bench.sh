#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Measures the game next to a bare Qt 6 window (perf/bare_window) and the bare window that also
# draws the game's fonts (perf/fonts_floor_window), each where the perf build made it:
#   1. time from exec to the first window map, resident memory and idle CPU, each run
#      on a fresh Xvfb with a private session bus, runs interleaved game/bare/floor;
#   2. callgrind instruction counts from start to the first paint of the main window;
#   3. the rules micro-benchmarks (bench/rules_bench), when they are built.
# Steps 1 and 2 are perf/bench.py, on the X sessions of tests/harness; the ratios game/bare and
# game/floor follow each table. What each figure means: docs/PERFORMANCE.md.
#
# Usage: bash scripts/bench.sh [path/to/kadrelo]
#   Without a path, builds the game in Release in build-release first.
# Environment (all optional):
#   BENCH_RUNS=N              counted runs per program, at least 7 (default 7), after 1 warm-up
#   BENCH_GAME_BUILD_DIR=DIR  where the game is built when no path is given (default build-release)
#   BENCH_PERF_BUILD_DIR=DIR  where perf/ is built (default build-perf)
#   BENCH_CALLGRIND=0         skip the callgrind counts
#   BENCH_CALLGRIND_TIMEOUT=S how long a callgrind run may take before it counts as n/a (default 60)
#   RULES_BENCH=PATH          the micro-benchmark binary to run (default: found in the build folder)
set -euo pipefail

started_ns=$(date +%s%N)
cd "$(dirname "$0")/.."
root=$PWD

die() {
    echo "bench: error: $*" >&2
    exit 1
}

case "${1:-}" in
-h | --help)
    sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//'
    exit 0
    ;;
esac
[ $# -le 1 ] || die "at most one argument, the path of the game binary"

runs=${BENCH_RUNS:-7}
if ! [[ $runs =~ ^[0-9]+$ ]] || [ "$runs" -lt 7 ]; then
    die "BENCH_RUNS must be a number of at least 7"
fi
game_build_dir=${BENCH_GAME_BUILD_DIR:-build-release}
perf_build_dir=${BENCH_PERF_BUILD_DIR:-build-perf}

# ---------------------------------------------------------------- packages
# What this script runs, besides what building the game needs.
# shellcheck source=scripts/packages.sh
source scripts/packages.sh
BENCH_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev libx11-dev
    xvfb dbus-daemon valgrind python3 coreutils
)
if [ $# -eq 0 ]; then
    bash scripts/ensure-packages.sh "${BENCH_PACKAGES[@]}" "${KADRELO_BUILD_PACKAGES[@]}" libbenchmark-dev
else
    bash scripts/ensure-packages.sh "${BENCH_PACKAGES[@]}"
fi

# ---------------------------------------------------------------- clean-up
work=$(mktemp -d "${TMPDIR:-/tmp}/kadrelo-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# ---------------------------------------------------------------- builds
build_log=$work/build.log
run_build() { # runs a build command with its output in the log, shown only on failure
    if ! "$@" >>"$build_log" 2>&1; then
        tail -n 40 "$build_log" >&2
        die "build failed: $*"
    fi
}

if [ $# -eq 1 ]; then
    if ! [ -f "$1" ] || ! [ -x "$1" ]; then die "not an executable file: $1"; fi
    game=$(realpath "$1")
    game_build_dir=$(dirname "$(dirname "$game")")
else
    echo "Building the game (Release) in $game_build_dir ..."
    run_build cmake -S . -B "$game_build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=OFF -DKADRELO_BUILD_BENCHMARKS=ON
    run_build cmake --build "$game_build_dir"
    game=$root/$game_build_dir/app/kadrelo
    [ -x "$game" ] || die "the build did not produce $game"
fi
echo "Building the measuring helpers (Release) in $perf_build_dir ..."
run_build cmake -S perf -B "$perf_build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
run_build cmake --build "$perf_build_dir"

# ---------------------------------------------------------------- start-up, memory, idle, callgrind
# Each run on an X session of its own; BENCH_RUNS, BENCH_CALLGRIND and BENCH_CALLGRIND_TIMEOUT
# are read there.
export BENCH_RUNS=$runs
measured=0
/usr/bin/python3 perf/bench.py "$game" "$root/$perf_build_dir" || measured=$?

# ---------------------------------------------------------------- rules micro-benchmarks
echo
rules_bench=${RULES_BENCH:-}
if [ -z "$rules_bench" ]; then
    for candidate in "$game_build_dir/bench/rules_bench" "$root/build-release/bench/rules_bench"; do
        if [ -x "$candidate" ] && [ -f "$candidate" ]; then
            rules_bench=$candidate
            break
        fi
    done
fi
if [ -n "$rules_bench" ] && [ -x "$rules_bench" ]; then
    echo "Rules micro-benchmarks: $rules_bench"
    rc=0
    timeout -k 5 600 "$rules_bench" 2>&1 || rc=$?
    [ "$rc" -eq 0 ] || echo "bench: rules_bench ended with status $rc" >&2
else
    echo "Rules micro-benchmarks: rules_bench is not built; skipped"
fi

# ---------------------------------------------------------------- end
elapsed=$(awk -v a="$started_ns" -v b="$(date +%s%N)" 'BEGIN { printf "%.1f", (b - a) / 1e9 }')
echo
echo "total time: ${elapsed} s"
if [ "$measured" -ne 0 ]; then
    echo "bench: the start-up measurements failed (status $measured)" >&2
    exit 1
fi
