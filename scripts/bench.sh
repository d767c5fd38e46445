#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# The one entry to Kadrelo's measurements (perf/README.md): the game next to bare Qt 6 programs
# doing the same, each part on X sessions of tests/harness, the figures on standard output and
# what they mean in docs/PERFORMANCE.md.
#
# Usage: bash scripts/bench.sh [--game PATH] [--smoke] [PART...]
#   Builds the game and the programs of perf/ in Release (the game's own build, with
#   -DKADRELO_BUILD_BENCHMARKS=ON, in build-release), then runs the parts named, in this order;
#   without a part, every part but grind:
#     startup        time from exec to the first window map, resident memory and idle CPU of the
#                    game, the bare window and the fonts floor, interleaved (perf/startup.py)
#     accessibility  the map time of the game and the bare window with no accessibility bus,
#                    with the AT-SPI bus present, and with Qt's bridge asked for but no bus
#     callgrind      instructions from start to the first paint (KADRELO_QUIT_AFTER_FIRST_PAINT)
#     latency        a digit key, a click on OK and a drag's release to the first drawing they
#                    cause, CPU per blink tick and idle CPU and wake-ups, next to the bare
#                    reference, under Openbox (perf/latency.py)
#     drags          the X requests and round trips of six drags (perf/drag_roundtrips.py)
#     remote         drags over a display 20 ms of round trip away (perf/remote_drag.py)
#     rules          the rules micro-benchmarks (Google Benchmark, perf/RulesBench.cpp)
#     grind          instructions per digit key and per blink tick under callgrind, next to the
#                    bare reference (perf/grind_interactions.py; dumps in BUILD/perf/grind)
#   --game PATH      measure that game binary instead of building one (the programs of perf/
#                    are still built); a PATH alone, an executable file, does the same
#   --smoke          a short run of latency and grind, to see that everything can be measured
#                    (the test perf_latency_smoke is the latency part's): the figures mean little
#   -h, --help       this text
# Environment (all optional):
#   BENCH_BUILD_DIR=DIR       the build folder (default build-release)
#   BENCH_RUNS=N              counted runs per program, at least 7 (default 7), after 1 warm-up
#   BENCH_CALLGRIND_TIMEOUT=S how long a callgrind run may take before it counts as n/a (default 60)
#   BENCH_LATENCY_REPS=N      counted repetitions of each interaction a run, at least 40 (default 40)
#   BENCH_LATENCY_RUNS=N      latency runs, each on fresh X sessions, at least 3 (default 3)
#   RULES_BENCH=PATH          the micro-benchmark binary to run instead of the one built
# Exit status: 0 when every part measured, 1 when one could not (its table is printed all the
# same), 2 on bad usage. No figure fails the script, however slow.
set -euo pipefail

started_ns=$(date +%s%N)
cd "$(dirname "$0")/.."
root=$PWD

die() {
    echo "bench: error: $*" >&2
    exit 2
}

# ---------------------------------------------------------------- arguments
all_parts=(startup accessibility callgrind latency drags remote rules grind)
default_parts=(startup accessibility callgrind latency drags remote rules)
game=
smoke=0
parts=()
while [ $# -gt 0 ]; do
    case "$1" in
    -h | --help)
        # The comment at the top, after the licence lines.
        awk 'NR >= 4 && /^#/ { sub(/^# ?/, ""); print; next } NR >= 4 { exit }' "$0"
        exit 0
        ;;
    --game)
        [ $# -ge 2 ] || die "--game needs the path of the game binary"
        game=$2
        shift
        ;;
    --game=*) game=${1#--game=} ;;
    --smoke) smoke=1 ;;
    -*) die "unknown option $1 (see --help)" ;;
    *)
        if [[ " ${all_parts[*]} " == *" $1 "* ]]; then
            parts+=("$1")
        elif [ -z "$game" ] && [ -f "$1" ] && [ -x "$1" ]; then
            game=$1
        else
            die "not a part nor an executable file: $1 (see --help)"
        fi
        ;;
    esac
    shift
done
[ ${#parts[@]} -gt 0 ] || parts=("${default_parts[@]}")
wants() { [[ " ${parts[*]} " == *" $1 "* ]]; }
if [ -n "$game" ] && ! { [ -f "$game" ] && [ -x "$game" ]; }; then
    die "not an executable file: $game"
fi

number_at_least() { # NAME VALUE MINIMUM
    if ! [[ $2 =~ ^[0-9]+$ ]] || [ "$2" -lt "$3" ]; then
        die "$1 must be a number of at least $3"
    fi
}
runs=${BENCH_RUNS:-7}
number_at_least BENCH_RUNS "$runs" 7
latency_reps=${BENCH_LATENCY_REPS:-40}
latency_runs=${BENCH_LATENCY_RUNS:-3}
number_at_least BENCH_LATENCY_REPS "$latency_reps" 40
number_at_least BENCH_LATENCY_RUNS "$latency_runs" 3
build_dir=${BENCH_BUILD_DIR:-build-release}
case "$build_dir" in /*) ;; *) build_dir=$root/$build_dir ;; esac
helpers=$build_dir/perf

# ---------------------------------------------------------------- packages
# What the parts run, besides what building the game needs.
# shellcheck source=scripts/packages.sh
source scripts/packages.sh
BENCH_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev libx11-dev libxtst-dev libxdamage-dev libbenchmark-dev
    xvfb dbus-daemon openbox valgrind strace python3 python3-xlib coreutils
    at-spi2-core python3-pyatspi python3-gi
)
bash scripts/ensure-packages.sh "${BENCH_PACKAGES[@]}" "${KADRELO_BUILD_PACKAGES[@]}"

# ---------------------------------------------------------------- clean-up
work=$(mktemp -d "${TMPDIR:-/tmp}/kadrelo-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# ---------------------------------------------------------------- build
# Only the targets the parts asked for, from the game's own build.
targets=()
[ -n "$game" ] || targets+=(kadrelo)
for part in "${parts[@]}"; do
    case "$part" in
    startup) targets+=(wait_map bare_window fonts_floor_window) ;;
    accessibility) targets+=(wait_map bare_window) ;;
    callgrind) targets+=(bare_window fonts_floor_window) ;;
    latency) targets+=(bare_interactions latency_probe) ;;
    remote) targets+=(latency_probe) ;;
    rules) [ -n "${RULES_BENCH:-}" ] || targets+=(rules_bench) ;;
    grind) targets+=(bare_interactions) ;;
    esac
done
mapfile -t targets < <(printf '%s\n' "${targets[@]}" | awk 'NF && !seen[$0]++')

build_log=$work/build.log
run_build() { # runs a build command with its output in the log, shown only on failure
    if ! "$@" >>"$build_log" 2>&1; then
        tail -n 40 "$build_log" >&2
        echo "bench: error: build failed: $*" >&2
        exit 1
    fi
}
if [ ${#targets[@]} -gt 0 ]; then
    echo "Building ${targets[*]} (Release) in $build_dir ..."
    run_build cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=OFF -DKADRELO_BUILD_BENCHMARKS=ON
    run_build cmake --build "$build_dir" --target "${targets[@]}"
fi
if [ -z "$game" ]; then
    game=$build_dir/app/kadrelo
    [ -x "$game" ] || die "the build did not produce $game"
fi
game=$(realpath "$game")
echo "game: $game"

# ---------------------------------------------------------------- the parts
failed=()
part_failed() { # PART STATUS
    echo "bench: the part $1 could not measure everything (status $2)" >&2
    failed+=("$1")
}

startup_parts=()
for part in startup accessibility callgrind; do
    if wants "$part"; then startup_parts+=("$part"); fi
done
if [ ${#startup_parts[@]} -gt 0 ]; then
    # Each run on an X session of its own; BENCH_RUNS and BENCH_CALLGRIND_TIMEOUT are read there.
    rc=0
    BENCH_RUNS=$runs /usr/bin/python3 perf/startup.py "$game" "$helpers" "${startup_parts[@]}" ||
        rc=$?
    [ "$rc" -eq 0 ] || part_failed "${startup_parts[*]}" "$rc"
fi

if wants latency; then
    echo
    latency_options=(--reps "$latency_reps" --runs "$latency_runs")
    [ "$smoke" = 0 ] || latency_options=(--smoke)
    rc=0
    /usr/bin/python3 perf/latency.py "${latency_options[@]}" "$game" \
        "$helpers/bare_interactions" "$helpers/latency_probe" || rc=$?
    [ "$rc" -eq 0 ] || part_failed latency "$rc"
fi

if wants drags; then
    echo
    echo "X requests and round trips of six drags (perf/drag_roundtrips.py; name, total, per drag):"
    rc=0
    /usr/bin/python3 perf/drag_roundtrips.py "$game" 6 || rc=$?
    [ "$rc" -eq 0 ] || part_failed drags "$rc"
fi

if wants remote; then
    echo
    echo "Drags over a display 20 ms of round trip away (perf/remote_drag.py):"
    rc=0
    /usr/bin/python3 perf/remote_drag.py --drags 20 --delays 10 "$helpers/latency_probe" \
        "$game" || rc=$?
    [ "$rc" -eq 0 ] || part_failed remote "$rc"
fi

if wants rules; then
    echo
    rules_bench=${RULES_BENCH:-$helpers/rules_bench}
    if [ -f "$rules_bench" ] && [ -x "$rules_bench" ]; then
        echo "Rules micro-benchmarks: $rules_bench"
        rc=0
        timeout -k 5 600 "$rules_bench" 2>&1 || rc=$?
        [ "$rc" -eq 0 ] || part_failed rules "$rc"
    else
        echo "Rules micro-benchmarks: no $rules_bench"
        part_failed rules 1
    fi
fi

if wants grind; then
    echo
    echo "Instructions per digit key and per blink tick (perf/grind_interactions.py):"
    keys=10
    [ "$smoke" = 0 ] || keys=3
    rc=0
    /usr/bin/python3 perf/grind_interactions.py "$game" "$helpers/bare_interactions" \
        "$helpers/grind" "$keys" || rc=$?
    [ "$rc" -eq 0 ] || part_failed grind "$rc"
fi

# ---------------------------------------------------------------- end
elapsed=$(awk -v a="$started_ns" -v b="$(date +%s%N)" 'BEGIN { printf "%.1f", (b - a) / 1e9 }')
echo
echo "total time: ${elapsed} s"
if [ ${#failed[@]} -gt 0 ]; then
    echo "bench: not everything was measured: ${failed[*]}" >&2
    exit 1
fi
