#!/usr/bin/env bash
# Builds Kadrelo and every test (installing what they need on Debian 12) and runs them all:
# the test suite, the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, and the
# static analysis and formatting checks.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/ensure-packages.sh "${KADRELO_BUILD_PACKAGES[@]}" "${KADRELO_TEST_PACKAGES[@]}"

echo "== build and test (build/)"
cmake -S . -B build -G Ninja
cmake --build build
ctest --test-dir build --output-on-failure

echo "== sanitizers (build-asan/)"
bash scripts/sanitize.sh

echo "== static analysis and formatting (build-lint/)"
bash scripts/lint.sh
