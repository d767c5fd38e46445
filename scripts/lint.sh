#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Static checks over Kadrelo's own code: clang-format, clang-tidy (.clang-tidy) and cppcheck,
# installing what they need on Debian 12. They are the tests of the "lint" workflow preset
# (build-lint/; see scripts/static_analysis.py); every finding is printed and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/ensure-packages.sh "${KADRELO_BUILD_PACKAGES[@]}" "${KADRELO_TEST_PACKAGES[@]}"
exec cmake --workflow --preset lint
