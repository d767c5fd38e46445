#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# A stage of another release whose mirror does not answer is skipped, never passed: the root
# script ends with ctest's skip code and says what is missing and what to do.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Nothing listens on port 1 of this machine: the connection is refused at once.
status=0
output=$(KADRELO_DEBIAN_MIRROR=http://127.0.0.1:1/debian KADRELO_ROOTS_DIR="$scratch/roots" \
    bash "$source_dir/scripts/debian-root.sh" trixie "$scratch/work" 2>&1) || status=$?
printf '%s\n' "$output"
fail() {
    echo "FAIL: $*"
    exit 1
}
[ "$status" -eq 77 ] || fail "the root script ended with status $status, not 77 (skipped)"
grep -q '^skipped: the Debian trixie stage: ' <<<"$output" || fail "no line says the stage is skipped"
if [ "$(id -u)" -eq 0 ] && command -v mmdebstrap >/dev/null 2>&1; then
    grep -q 'http://127.0.0.1:1/debian does not answer for trixie (set KADRELO_DEBIAN_MIRROR' <<<"$output" ||
        fail "the reason does not name the mirror and what to do"
fi
[ ! -e "$scratch/work" ] || fail "a run folder was made for a root that cannot be made"
find "$scratch/roots" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | grep -q . &&
    fail "a root was left in $scratch/roots"
echo "refused_mirror: skipped, with the mirror named"
