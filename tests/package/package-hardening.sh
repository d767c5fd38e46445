#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# deb_hardening: the game in the package that make-deb.sh made carries the protections Debian
# builds with, as devscripts' hardening-check reads them from the binary: a position-independent
# executable, the stack protector, fortified functions, read-only relocations and immediate
# binding. (Its control-flow line says no for every Debian 12 program: the C runtime's own
# objects carry no CET mark. Stack clash says unknown for a program without large frames.)
#   tests/package/deb-hardening.sh DEB_DIR HARDENING_CHECK
set -euo pipefail

test_name=deb_hardening
source "$(dirname "$0")/package-test.sh"

[ $# -eq 2 ] || fail "usage: $0 DEB_DIR HARDENING_CHECK"
deb_dir=$1 check=$2
one_package "$deb_dir"
work_folder
dpkg-deb -x "$deb" "$work"
binary=$work/usr/games/kadrelo
[ -x "$binary" ] || fail "the package has no /usr/games/kadrelo"

"$check" "$binary" >"$work/report" 2>&1 || true
sed "s|$work||" "$work/report"
missing=()
for protection in "Position Independent Executable" "Stack protected" \
    "Fortify Source functions" "Read-only relocations" "Immediate binding"; do
    grep -qE "^ $protection: yes" "$work/report" || missing+=("$protection")
done
[ ${#missing[@]} -eq 0 ] || fail "not protected: $(IFS=,; echo "${missing[*]}")"
echo "deb_hardening: PASS (PIE, stack protector, fortify, relro, immediate binding)"
