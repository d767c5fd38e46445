#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Input storm: a seeded, bounded storm of random real input at the real program on a fresh X
# server, then checks that it still answers and exits cleanly. What it sends and checks, and
# its settings (STORM_SEED, STORM_SECONDS, STORM_STEP_SECONDS, STORM_STUCK_SECONDS,
# STORM_KEEP): tests/storm/storm.py.
#
# Usage: scripts/storm.sh [PATH-TO-KADRELO]
#   Without a path it builds the kadrelo target in build-storm (STORM_BUILD_DIR) first, and
#   the texts the storm waits for (kadrelo_facts); with one, they come from KADRELO_FACTS or
#   else the default build (build/), as kadrelo_harness.facts says.
# Needs Xvfb, dbus-daemon, python3-xlib and the accessibility bus (at-spi2-core,
# python3-pyatspi); without them it exits with status 77.
set -u

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
python=${KADRELO_PYTHON:-/usr/bin/python3}
[ -x "$python" ] || { echo "SKIP: $python is not installed (package python3)"; exit 77; }

if [ $# -ge 1 ]; then
    binary=$1
else
    build=${STORM_BUILD_DIR:-$root/build-storm}
    echo "building kadrelo in $build"
    cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=OFF \
        -DKADRELO_BUILD_BENCHMARKS=OFF >/dev/null || exit 1
    cmake --build "$build" --target kadrelo kadrelo_facts || exit 1
    binary=$build/app/kadrelo
    export KADRELO_FACTS=${KADRELO_FACTS:-$build/tests/facts/kadrelo-facts.json}
fi
[ -x "$binary" ] || { echo "FAIL: $binary is not an executable"; exit 1; }
exec "$python" "$root/tests/storm/storm.py" "$binary"
