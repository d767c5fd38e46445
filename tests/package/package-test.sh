# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# What the tests that read a package made by make-package.sh share; sourced by each, after it
# has set `test_name` (deb_installs, rpm_lint, ...):
#   fail MESSAGE            the test's failure line on stderr, and exit 1;
#   one_package DIR         sets `package` to the one .deb or .rpm in DIR, or fails;
#   work_folder             sets `work` to a temporary folder of this run's own (ctest may run
#                           the tests side by side), removed on exit;
#   unpack_package PACKAGE DIR   unpacks a .deb or an .rpm into DIR, as its files would lie;
#   packaged_game DIR       prints where the game lies in an unpacked package (usr/games in the
#                           .deb, usr/bin in the .rpm), or fails;
#   check_stripped BINARY   fails unless the binary has lost its symbol table and the
#                           compilers' .comment section, as the distributions' tools strip.
# shellcheck shell=bash

fail() {
    echo "$test_name: FAIL: $*" >&2
    exit 1
}

one_package() {
    shopt -s nullglob
    local packages=("$1"/*.deb "$1"/*.rpm)
    [ ${#packages[@]} -eq 1 ] ||
        fail "not one package in $1 (the deb_package or rpm_package test makes it)"
    package=${packages[0]}
}

work_folder() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/kadrelo-$test_name.XXXXXXXX")
    trap 'rm -rf "$work"' EXIT
}

unpack_package() {
    mkdir -p "$2"
    case $1 in
    *.deb) dpkg-deb -x "$1" "$2" ;;
    *.rpm) (cd "$2" && rpm2cpio "$1" | cpio -idm --quiet) ;;
    *) fail "$1 is neither a .deb nor an .rpm" ;;
    esac || fail "could not unpack $(basename "$1")"
}

packaged_game() {
    local found=()
    for dir in usr/games usr/bin; do
        [ -e "$1/$dir/kadrelo" ] && found+=("$dir/kadrelo")
    done
    [ ${#found[@]} -eq 1 ] || fail "not one kadrelo in usr/games or usr/bin: ${found[*]:-none}"
    [ -x "$1/${found[0]}" ] || fail "${found[0]} is not executable"
    echo "${found[0]}"
}

check_stripped() {
    local sections
    sections=$(readelf -S --wide "$1") || fail "readelf cannot read $1"
    grep -q '\.symtab' <<<"$sections" && fail "$(basename "$1") in the package is not stripped"
    grep -q '\.comment' <<<"$sections" && fail "$(basename "$1") in the package keeps .comment"
    return 0
}
