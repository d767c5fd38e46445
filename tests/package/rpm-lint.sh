#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# rpm_lint: runs rpmlint, the RPM family's package checker, on the package that make-package.sh
# made, with the project's rpmlintrc (data/kadrelo.rpmlintrc: only what cannot apply to a
# package built on a Debian host). Prints rpmlint's whole output and fails on any error or
# warning, quoting rpmlint's own lines.
#   tests/package/rpm-lint.sh RPM_DIR RPMLINT RPMLINTRC
set -euo pipefail

test_name=rpm_lint
source "$(dirname "$0")/package-test.sh"

[ $# -eq 3 ] || fail "usage: $0 RPM_DIR RPMLINT RPMLINTRC"
rpm_dir=$1 rpmlint=$2 rpmlintrc=$3
one_package "$rpm_dir"
work_folder

status=0
"$rpmlint" --rpmlintrc "$rpmlintrc" "$package" >"$work/rpmlint.out" 2>&1 || status=$?
echo "rpm_lint: $("$rpmlint" --version) on $(basename "$package"), exit status $status:"
cat "$work/rpmlint.out"
# Its closing line: "1 packages and 0 specfiles checked; 0 errors, 0 warnings, ..."
summary=$(grep -E '[0-9]+ errors?, [0-9]+ warnings?' "$work/rpmlint.out" | tail -n 1 || true)
[ -n "$summary" ] || fail "rpmlint printed no summary (exit status $status)"
complaints=$(grep -E '^[^ ]+: [EW]: ' "$work/rpmlint.out" || true)
[ -z "$complaints" ] || fail "rpmlint: $complaints"
grep -qE '(^| )0 errors, 0 warnings' <<<"$summary" || fail "rpmlint: $summary"
[ "$status" -eq 0 ] || fail "rpmlint exited with status $status: $summary"
echo "rpm_lint: PASS ($summary)"
