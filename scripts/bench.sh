#!/usr/bin/env bash
# Measures the game next to a bare Qt 6 window (perf/bare_window):
#   1. time from exec to the first window map, resident memory and idle CPU, each run
#      on a fresh Xvfb with a private session bus, runs interleaved game/bare;
#   2. callgrind instruction counts from start to the first paint of the main window;
#   3. the rules micro-benchmarks (bench/rules_bench), when they are built.
# What each figure means: docs/PERFORMANCE.md.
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
    sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'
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
callgrind_timeout=${BENCH_CALLGRIND_TIMEOUT:-60}
map_timeout=10     # seconds wait_map gives a program to map its window
settle_s=1.5       # pause between the map and the memory reading
idle_s=3           # length of the idle CPU window

# ---------------------------------------------------------------- packages
# What this script runs, besides what building the game needs.
# shellcheck source=scripts/packages.sh
source scripts/packages.sh
BENCH_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev libx11-dev
    xvfb dbus-daemon valgrind procps util-linux coreutils
)
if [ $# -eq 0 ]; then
    bash scripts/ensure-packages.sh "${BENCH_PACKAGES[@]}" "${KADRELO_BUILD_PACKAGES[@]}" libbenchmark-dev
else
    bash scripts/ensure-packages.sh "${BENCH_PACKAGES[@]}"
fi

# ---------------------------------------------------------------- clean-up
work=$(mktemp -d "${TMPDIR:-/tmp}/kadrelo-bench.XXXXXX")
sessions=() # leaders of the sessions (setsid) this script started: Xvfb, buses, programs

session_alive() { # true while a process of session $1 other than a zombie is left
    ps --sid "$1" -o stat= 2>/dev/null | awk '$1 !~ /^Z/ { n++ } END { exit n == 0 }'
}

stop_session() { # ends every process of session $1: SIGTERM, then SIGKILL after 3 s
    local sid=$1 i pids
    pids=$(ps --sid "$sid" -o pid= 2>/dev/null || true)
    # shellcheck disable=SC2086
    [ -z "$pids" ] || kill -TERM $pids 2>/dev/null || true
    for ((i = 0; i < 60; i++)); do
        session_alive "$sid" || break
        sleep 0.05
    done
    pids=$(ps --sid "$sid" -o pid= 2>/dev/null || true)
    # shellcheck disable=SC2086
    [ -z "$pids" ] || kill -KILL $pids 2>/dev/null || true
    wait "$sid" 2>/dev/null || true
    local kept=() s
    for s in "${sessions[@]}"; do [ "$s" = "$sid" ] || kept+=("$s"); done
    sessions=("${kept[@]+"${kept[@]}"}")
}

cleanup() {
    local s
    for s in "${sessions[@]+"${sessions[@]}"}"; do stop_session "$s"; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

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
        -DKADRELO_BUILD_TESTS=OFF -DKADRELO_BUILD_BENCHMARKS=ON
    run_build cmake --build "$game_build_dir"
    game=$root/$game_build_dir/app/kadrelo
    [ -x "$game" ] || die "the build did not produce $game"
fi
echo "Building the measuring helpers (Release) in $perf_build_dir ..."
run_build cmake -S perf -B "$perf_build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
run_build cmake --build "$perf_build_dir"
bare=$root/$perf_build_dir/bare_window
wait_map=$root/$perf_build_dir/wait_map

# ---------------------------------------------------------------- environment
# The same for every program: X11 through xcb, a private runtime folder, no outside session.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS KADRELO_QUIT_AFTER_FIRST_PAINT
clk_tck=$(getconf CLK_TCK)

display=""
xvfb_sid=""
start_xvfb() { # starts a fresh Xvfb on a free display; sets display and xvfb_sid
    local fdfile=$work/displayfd.$1 i n
    : >"$fdfile"
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$fdfile" </dev/null >"$work/xvfb.$1.log" 2>&1 &
    xvfb_sid=$!
    sessions+=("$xvfb_sid")
    for ((i = 0; i < 200; i++)); do
        n=$(head -n 1 "$fdfile")
        if [[ $n =~ ^[0-9]+$ ]]; then
            display=:$n
            return 0
        fi
        session_alive "$xvfb_sid" || break
        sleep 0.05
    done
    echo "bench: Xvfb did not start:" >&2
    tail -n 5 "$work/xvfb.$1.log" >&2
    stop_session "$xvfb_sid"
    return 1
}

cpu_ticks() { # utime + stime of process $1, in clock ticks
    local stat fields
    stat=$(<"/proc/$1/stat") || return 1
    read -r -a fields <<<"${stat##*) }" # fields from the 3rd (state) on
    echo $((fields[11] + fields[12]))
}

# One measuring run of program $2 (log name $1); sets m_map m_rss m_hwm m_cpu.
measure() {
    local tag=$1 prog=$2 out err sid i line pid t1 t2
    start_xvfb "$tag" || return 1
    out=$work/$tag.out
    err=$work/$tag.err
    : >"$out"
    setsid env DISPLAY="$display" dbus-run-session -- "$wait_map" -t "$map_timeout" "$prog" \
        </dev/null >"$out" 2>"$err" &
    sid=$!
    sessions+=("$sid")
    line=""
    for ((i = 0; i < (map_timeout + 5) * 20; i++)); do
        if [ -s "$out" ]; then
            read -r line <"$out"
            break
        fi
        session_alive "$sid" || break
        sleep 0.05
    done
    if ! [[ $line =~ ^([0-9.]+)\ ([0-9]+)$ ]]; then
        echo "bench: $tag: no window mapped:" >&2
        grep -v 'Failed to set fd limit' "$err" | tail -n 5 >&2 || true
        stop_session "$sid"
        stop_session "$xvfb_sid"
        return 1
    fi
    m_map=${BASH_REMATCH[1]}
    pid=${BASH_REMATCH[2]}
    sleep "$settle_s"
    m_rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    m_hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    t1=$(cpu_ticks "$pid" || true)
    sleep "$idle_s"
    t2=$(cpu_ticks "$pid" || true)
    # Ending the program first lets wait_map and dbus-run-session (which ends its bus) exit
    # in order; stop_session then only has stragglers to deal with.
    kill -TERM "$pid" 2>/dev/null || true
    for ((i = 0; i < 60; i++)); do
        session_alive "$sid" || break
        sleep 0.05
    done
    stop_session "$sid"
    stop_session "$xvfb_sid"
    if ! [[ $m_rss =~ ^[0-9]+$ && $m_hwm =~ ^[0-9]+$ && $t1 =~ ^[0-9]+$ && $t2 =~ ^[0-9]+$ ]]; then
        echo "bench: $tag: the program ended during the measurement:" >&2
        grep -v 'Failed to set fd limit' "$err" | tail -n 5 >&2 || true
        return 1
    fi
    m_cpu=$(((t2 - t1) * 1000 / clk_tck))
}

# ---------------------------------------------------------------- statistics
median() { # median of the numbers given
    printf '%s\n' "$@" | sort -g | awk 'NF { v[++n] = $1 } END {
        if (n == 0) { print "n/a"; exit }
        if (n % 2) print v[(n + 1) / 2]; else print (v[n / 2] + v[n / 2 + 1]) / 2 }'
}
minimum() { printf '%s\n' "$@" | sort -g | awk 'NR == 1'; }
maximum() { printf '%s\n' "$@" | sort -g | awk 'END { print }'; }
ratio() { # $1 / $2 with two decimals, n/a when either is missing or $2 is 0
    awk -v a="$1" -v b="$2" 'BEGIN {
        if (a == "n/a" || b == "n/a" || b + 0 == 0) print "n/a"; else printf "%.2f\n", a / b }'
}
group_digits() { echo "$1" | sed -e ':a' -e 's/\B[0-9]\{3\}\>/,&/' -e 'ta'; }
fmt() { # number $1 with $2 decimals, or n/a
    awk -v v="$1" -v d="$2" 'BEGIN { if (v == "n/a") print v; else printf "%.*f\n", d, v }'
}

# ---------------------------------------------------------------- start-up, memory, idle
labels=(kadrelo bare)
paths=("$game" "$bare")
declare -A maps=() rsss=() hwms=() cpus=() failures=()
for label in "${labels[@]}"; do failures[$label]=0; done

echo
echo "game:  $game"
echo "bare:  $bare"
echo "Start-up runs: 1 warm-up + $runs counted per program, interleaved; fresh Xvfb 1280x1024x24 and session bus each."
for ((r = 0; r <= runs; r++)); do
    for k in 0 1; do
        label=${labels[$k]}
        if [ "$r" -eq 0 ]; then what="warm-up"; else what="run $r/$runs"; fi
        if measure "$label.$r" "${paths[$k]}"; then
            printf '  %-8s %-9s map %7s ms  RSS %6d kB  HWM %6d kB  idle CPU %4d ms\n' \
                "$label" "$what" "$m_map" "$m_rss" "$m_hwm" "$m_cpu"
            if [ "$r" -gt 0 ]; then
                maps[$label]+=" $m_map"
                rsss[$label]+=" $(awk -v k="$m_rss" 'BEGIN { print k / 1024 }')"
                hwms[$label]+=" $(awk -v k="$m_hwm" 'BEGIN { print k / 1024 }')"
                cpus[$label]+=" $m_cpu"
            fi
        else
            printf '  %-8s %-9s FAILED\n' "$label" "$what"
            [ "$r" -eq 0 ] || failures[$label]=$((failures[$label] + 1))
        fi
    done
done

declare -A med_map=() med_rss=() med_hwm=() med_cpu=()
echo
echo "Start-up, memory and idle CPU (medians of the counted runs)"
printf '%-10s %5s %6s  %-28s %9s %9s %14s\n' program runs failed "map ms median (min-max)" "RSS MB" "HWM MB" "idle CPU ms/${idle_s}s"
for label in "${labels[@]}"; do
    read -r -a m <<<"${maps[$label]:-}"
    med_map[$label]=$(median "${m[@]}")
    read -r -a v <<<"${rsss[$label]:-}"
    med_rss[$label]=$(median "${v[@]}")
    read -r -a v <<<"${hwms[$label]:-}"
    med_hwm[$label]=$(median "${v[@]}")
    read -r -a v <<<"${cpus[$label]:-}"
    med_cpu[$label]=$(median "${v[@]}")
    if [ ${#m[@]} -gt 0 ]; then
        range="$(fmt "${med_map[$label]}" 1) ($(fmt "$(minimum "${m[@]}")" 1)-$(fmt "$(maximum "${m[@]}")" 1))"
    else
        range="n/a"
    fi
    printf '%-10s %5d %6d  %-28s %9s %9s %14s\n' "$label" "${#m[@]}" "${failures[$label]}" "$range" \
        "$(fmt "${med_rss[$label]}" 1)" "$(fmt "${med_hwm[$label]}" 1)" "$(fmt "${med_cpu[$label]}" 0)"
done
printf '%-10s %5s %6s  %-28s %9s %9s %14s\n' "ours/bare" "" "" \
    "$(ratio "${med_map[kadrelo]}" "${med_map[bare]}")" \
    "$(ratio "${med_rss[kadrelo]}" "${med_rss[bare]}")" \
    "$(ratio "${med_hwm[kadrelo]}" "${med_hwm[bare]}")" \
    "$(ratio "${med_cpu[kadrelo]}" "${med_cpu[bare]}")"

# ---------------------------------------------------------------- callgrind
callgrind_dir=$root/$perf_build_dir/callgrind
declare -A irs=()
callgrind_run() { # $1 label, $2 program; sets irs[label] and prints one line
    local label=$1 prog=$2 sid rc=0 outfile=$callgrind_dir/$1.callgrind.out ir note
    rm -f "$outfile"
    irs[$label]="n/a"
    if ! start_xvfb "callgrind.$label"; then
        printf '%-10s n/a (Xvfb did not start)\n' "$label"
        return 0
    fi
    setsid env DISPLAY="$display" KADRELO_QUIT_AFTER_FIRST_PAINT=1 dbus-run-session -- \
        timeout -k 5 "$callgrind_timeout" \
        valgrind --tool=callgrind --callgrind-out-file="$outfile" "$prog" \
        </dev/null >"$work/callgrind.$label.log" 2>&1 &
    sid=$!
    sessions+=("$sid")
    wait "$sid" || rc=$?
    stop_session "$sid"
    stop_session "$xvfb_sid"
    if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
        printf '%-10s %18s  (did not quit by itself within %s s)\n' "$label" "n/a" "$callgrind_timeout"
        return 0
    fi
    ir=$(awk '/^(summary|totals):/ { print $2; exit }' "$outfile" 2>/dev/null || true)
    if ! [[ $ir =~ ^[0-9]+$ ]]; then
        printf '%-10s %18s  (no callgrind totals; exit status %d)\n' "$label" "n/a" "$rc"
        return 0
    fi
    irs[$label]=$ir
    note=""
    [ "$rc" -eq 0 ] || note="  (exit status $rc)"
    printf '%-10s %18s%s\n' "$label" "$(group_digits "$ir")" "$note"
}

echo
if [ "${BENCH_CALLGRIND:-1}" = "0" ]; then
    echo "Callgrind: skipped (BENCH_CALLGRIND=0)"
else
    mkdir -p "$callgrind_dir"
    echo "Callgrind: instructions (Ir) from start to the first paint of the main window, then quit"
    echo "(KADRELO_QUIT_AFTER_FIRST_PAINT=1; n/a when the program does not quit by itself within ${callgrind_timeout} s)"
    for k in 0 1; do callgrind_run "${labels[$k]}" "${paths[$k]}"; done
    printf '%-10s %18s\n' "ours/bare" "$(ratio "${irs[kadrelo]}" "${irs[bare]}")"
    echo "(callgrind output files: $callgrind_dir)"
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
total_failures=$((failures[kadrelo] + failures[bare]))
if [ "$total_failures" -gt 0 ]; then
    echo "bench: $total_failures measuring run(s) failed" >&2
    exit 1
fi
