# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# What the tests that read the package made by make-deb.sh share; sourced by each, after it has
# set `test_name` (deb_installs, deb_lintian, ...):
#   fail MESSAGE       the test's failure line on stderr, and exit 1;
#   one_package DIR    sets `deb` to the one .deb in DIR, or fails;
#   work_folder        sets `work` to a temporary folder of this run's own (ctest may run the
#                      tests side by side), removed on exit.
# shellcheck shell=bash

fail() {
    echo "$test_name: FAIL: $*" >&2
    exit 1
}

one_package() {
    shopt -s nullglob
    local debs=("$1"/*.deb)
    [ ${#debs[@]} -eq 1 ] || fail "not one package in $1 (the deb_package test makes it)"
    deb=${debs[0]}
}

work_folder() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/kadrelo-$test_name.XXXXXXXX")
    trap 'rm -rf "$work"' EXIT
}
