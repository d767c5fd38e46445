#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Measures the game next to a bare Qt 6 window (perf/bare_window) and the bare window that also
# draws the game's fonts (perf/fonts_floor_window), each where the perf build made it:
#   1. time from exec to the first window map, resident memory and idle CPU, each run
#      on a fresh Xvfb with a private session bus, runs interleaved game/bare/floor;
#   2. the map time of the game and the bare window with no accessibility bus, with the AT-SPI
#      bus present, and with Qt's bridge asked for (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) but no bus;
#   3. callgrind instruction counts from start to the first paint of the main window;
#   4. input latency next to a bare reference (perf/bare_interactions), under Openbox: a digit
#      key, a click on OK and a drag's release to the first drawing they cause (XTEST in, DAMAGE
#      out: perf/latency_probe), CPU per tick of the win's blinking, idle CPU and wake-ups;
#   5. the X requests and round trips of six drags (perf/drag_roundtrips.py, with strace), and
#      drags over a display 20 ms of round trip away (perf/remote_drag.py, through a proxy);
#   6. the rules micro-benchmarks (bench/rules_bench), when they are built.
# Steps 1 to 3 are perf/bench.py, step 4 perf/latency.py, all on the X sessions of
# tests/harness; the ratios game/bare and game/floor follow each table. What each figure means:
# docs/PERFORMANCE.md.
#
# Usage: bash scripts/bench.sh [path/to/kadrelo]
#   Without a path, builds the game in Release in build-release first.
# Environment (all optional):
#   BENCH_RUNS=N              counted runs per program, at least 7 (default 7), after 1 warm-up
#   BENCH_GAME_BUILD_DIR=DIR  where the game is built when no path is given (default build-release)
#   BENCH_PERF_BUILD_DIR=DIR  where perf/ is built (default build-perf)
#   BENCH_CALLGRIND=0         skip the callgrind counts
#   BENCH_CALLGRIND_TIMEOUT=S how long a callgrind run may take before it counts as n/a (default 60)
#   BENCH_ACCESSIBILITY=0     skip the start-up with and without the accessibility bus
#   BENCH_LATENCY=0           skip the latency, blink and idle measurements and the drags' count
#   BENCH_LATENCY_REPS=N      counted repetitions of each interaction a run, at least 40 (default 40)
#   BENCH_LATENCY_RUNS=N      latency runs, each on fresh X sessions, at least 3 (default 3)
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
    # The comment at the top, after the licence lines.
    awk 'NR >= 4 && /^#/ { sub(/^# ?/, ""); print; next } NR >= 4 { exit }' "$0"
    exit 0
    ;;
esac
[ $# -le 1 ] || die "at most one argument, the path of the game binary"

runs=${BENCH_RUNS:-7}
if ! [[ $runs =~ ^[0-9]+$ ]] || [ "$runs" -lt 7 ]; then
    die "BENCH_RUNS must be a number of at least 7"
fi
latency_reps=${BENCH_LATENCY_REPS:-40}
latency_runs=${BENCH_LATENCY_RUNS:-3}
if ! [[ $latency_reps =~ ^[0-9]+$ ]] || [ "$latency_reps" -lt 40 ]; then
    die "BENCH_LATENCY_REPS must be a number of at least 40"
fi
if ! [[ $latency_runs =~ ^[0-9]+$ ]] || [ "$latency_runs" -lt 3 ]; then
    die "BENCH_LATENCY_RUNS must be a number of at least 3"
fi
game_build_dir=${BENCH_GAME_BUILD_DIR:-build-release}
perf_build_dir=${BENCH_PERF_BUILD_DIR:-build-perf}

# ---------------------------------------------------------------- packages
# What this script runs, besides what building the game needs.
# shellcheck source=scripts/packages.sh
source scripts/packages.sh
BENCH_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev libx11-dev libxtst-dev libxdamage-dev
    xvfb dbus-daemon openbox valgrind strace python3 python3-xlib coreutils
    at-spi2-core python3-pyatspi python3-gi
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

# ---------------------------------------------------------------- latency, blinking, idle, drags
latency=0
if [ "${BENCH_LATENCY:-1}" = 0 ]; then
    echo
    echo "Latency, blinking and idle: skipped (BENCH_LATENCY=0)"
else
    echo
    /usr/bin/python3 perf/latency.py --reps "$latency_reps" --runs "$latency_runs" "$game" \
        "$root/$perf_build_dir/bare_interactions" "$root/$perf_build_dir/latency_probe" ||
        latency=$?
    echo
    echo "X requests and round trips of six drags (perf/drag_roundtrips.py; name, total, per drag):"
    /usr/bin/python3 perf/drag_roundtrips.py "$game" 6 || latency=$?
    echo
    echo "Drags over a display 20 ms of round trip away (perf/remote_drag.py):"
    /usr/bin/python3 perf/remote_drag.py --drags 20 --delays 10 \
        "$root/$perf_build_dir/latency_probe" "$game" || latency=$?
fi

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
if [ "$latency" -ne 0 ]; then
    echo "bench: the latency measurements failed (status $latency)" >&2
    exit 1
fi
