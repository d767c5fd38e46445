#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Builds Kadrelo (installing what it needs on Debian 12, 13 or unstable) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/ensure-packages.sh "${KADRELO_BUILD_PACKAGES[@]}"
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DKADRELO_BUILD_BENCHMARKS=OFF
cmake --build build-play --target kadrelo
exec ./build-play/app/kadrelo "$@"
