#!/usr/bin/env bash
# Builds Kadrelo and every test (installing what they need on Debian 12) and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/ensure-packages.sh "${KADRELO_BUILD_PACKAGES[@]}" "${KADRELO_TEST_PACKAGES[@]}"

echo "== build and test (build/)"
cmake -S . -B build -G Ninja
cmake --build build
ctest --test-dir build --output-on-failure
