#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# deb_package, rpm_package: makes the Debian or the RPM package from a build tree with CPack,
# once, for the package tests that read it (a ctest fixture runs this first).
#   tests/package/make-package.sh DEB|RPM CPACK BUILD_DIR OUT_DIR
# Empties OUT_DIR and leaves exactly one package of that kind in it; otherwise exits non-zero
# with the reason (cpack's log) on stderr.
set -euo pipefail

[ $# -eq 4 ] || { echo "usage: $0 DEB|RPM CPACK BUILD_DIR OUT_DIR" >&2; exit 1; }
generator=$1 cpack=$2 build=$3 out=$4
kind=$(tr '[:upper:]' '[:lower:]' <<<"$generator")
test_name=${kind}_package
source "$(dirname "$0")/package-test.sh"
[ -x "$build/app/kadrelo" ] || fail "$build/app/kadrelo is not built"

rm -rf "$out"
mkdir -p "$out"
# CPack reads the CPackConfig.cmake of the working folder; -B keeps all it writes in $out.
(cd "$build" && "$cpack" -G "$generator" -B "$out") >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; fail "cpack -G $generator failed"; }
shopt -s nullglob
made=("$out"/*."$kind")
[ ${#made[@]} -eq 1 ] || fail "cpack made ${#made[@]} packages: ${made[*]:-none}"
echo "$test_name: built $(basename "${made[0]}") ($(stat -c %s "${made[0]}") bytes)"
