#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# deb_hardening, rpm_hardening: the game in the package that make-package.sh made carries the
# protections Debian builds with (cmake/Hardening.cmake, the same build for both packages), as
# devscripts' hardening-check reads them from the binary: a position-independent executable, the
# stack protector, fortified functions, read-only relocations and immediate binding. (Its
# control-flow line says no for every Debian 12 program: the C runtime's own objects carry no
# CET mark. Stack clash says unknown for a program without large frames.)
#   tests/package/package-hardening.sh TEST_NAME PACKAGE_DIR HARDENING_CHECK
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 TEST_NAME PACKAGE_DIR HARDENING_CHECK" >&2; exit 1; }
test_name=$1 package_dir=$2 check=$3
source "$(dirname "$0")/package-test.sh"
one_package "$package_dir"
work_folder
unpack_package "$package" "$work"
binary=$work/$(packaged_game "$work")

"$check" "$binary" >"$work/report" 2>&1 || true
sed "s|$work||" "$work/report"
missing=()
for protection in "Position Independent Executable" "Stack protected" \
    "Fortify Source functions" "Read-only relocations" "Immediate binding"; do
    grep -qE "^ $protection: yes" "$work/report" || missing+=("$protection")
done
[ ${#missing[@]} -eq 0 ] || fail "not protected: $(IFS=,; echo "${missing[*]}")"
echo "$test_name: PASS (PIE, stack protector, fortify, relro, immediate binding)"
