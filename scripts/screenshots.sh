#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Makes the screenshots in docs/screenshots/ by playing the real game on a virtual X server with
# a window manager (Openbox, so title bars are drawn); which ones and how: scripts/screenshots.py.
#
# Usage: scripts/screenshots.sh [path/to/kadrelo]
# Without a binary it builds one (Release, in build-shots/) and the texts the script waits for.
# With one, those texts come from KADRELO_FACTS, or else from the default build (build/);
# kadrelo_harness.facts says so. Installs the Debian packages it needs when they are missing
# (Openbox among them).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
readonly repo
readonly shot_packages=(xvfb dbus-daemon openbox python3 python3-xlib at-spi2-core
    python3-pyatspi python3-gi fonts-ipafont-gothic fonts-comic-neue)

# shellcheck source=scripts/packages.sh
source "$repo/scripts/packages.sh"
if [ $# -ge 1 ]; then
    binary=$(realpath "$1")
    [ -x "$binary" ] || { echo "screenshots: $1 is not an executable" >&2; exit 1; }
    bash "$repo/scripts/ensure-packages.sh" "${shot_packages[@]}"
else
    bash "$repo/scripts/ensure-packages.sh" "${KADRELO_BUILD_PACKAGES[@]}" "${shot_packages[@]}"
    cmake -S "$repo" -B "$repo/build-shots" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=OFF -DKADRELO_BUILD_BENCHMARKS=OFF
    # The game and the texts the script waits for (tests/facts).
    cmake --build "$repo/build-shots" --target kadrelo kadrelo_facts
    binary=$repo/build-shots/app/kadrelo
    export KADRELO_FACTS=${KADRELO_FACTS:-$repo/build-shots/tests/facts/kadrelo-facts.json}
fi
mkdir -p "$repo/docs/screenshots"
exec /usr/bin/python3 "$repo/scripts/screenshots.py" "$binary" "$repo/docs/screenshots"
