#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# deb_package: makes the Debian package from a build tree with CPack, once, for the package tests
# that read it (deb_installs, deb_lintian; a ctest fixture runs this first).
#   tests/package/make-deb.sh CPACK BUILD_DIR OUT_DIR
# Empties OUT_DIR and leaves exactly one .deb in it; otherwise exits non-zero with the reason on
# stderr.
set -euo pipefail

fail() {
    echo "deb_package: FAIL: $*" >&2
    exit 1
}

[ $# -eq 3 ] || fail "usage: $0 CPACK BUILD_DIR OUT_DIR"
cpack=$1 build=$2 out=$3
[ -x "$build/app/kadrelo" ] || fail "$build/app/kadrelo is not built"

rm -rf "$out"
mkdir -p "$out"
# CPack reads the CPackConfig.cmake of the working folder; -B keeps all it writes in $out.
(cd "$build" && "$cpack" -G DEB -B "$out") >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; fail "cpack -G DEB failed"; }
shopt -s nullglob
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages: ${debs[*]:-none}"
echo "deb_package: built $(basename "${debs[0]}") ($(stat -c %s "${debs[0]}") bytes)"
