#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# rpm_lint: runs rpmlint, the RPM family's package checker, on the package that make-package.sh
# made, with the project's filters for the rpmlint at hand: RPMLINTRC (data/kadrelo.rpmlintrc:
# only what cannot apply to a package built on a Debian host), and each file beside it named
# RPMLINTRC.before-X.Y when this rpmlint is older than X.Y, or RPMLINTRC.from-X.Y when it is X.Y
# or later. rpmlint itself reports a filter that matches nothing (unused-rpmlintrc-filter), so a
# filter that the version at hand does not need fails the test as well. Prints the filters used
# and rpmlint's whole output, and fails on any error or warning, quoting rpmlint's own lines.
#   tests/package/rpm-lint.sh RPM_DIR RPMLINT RPMLINTRC
set -euo pipefail

test_name=rpm_lint
source "$(dirname "$0")/package-test.sh"

[ $# -eq 3 ] || fail "usage: $0 RPM_DIR RPMLINT RPMLINTRC"
rpm_dir=$1 rpmlint=$2 rpmlintrc=$3
one_package "$rpm_dir"
work_folder

# "rpmlint 2.4.0", or "2.7.0" alone, as versions have printed it.
version=$("$rpmlint" --version 2>&1 | grep -oE '[0-9]+(\.[0-9]+)+' | head -n 1) ||
    fail "$rpmlint --version names no version"
older() { # older A B: version A sorts before version B
    [ "$1" != "$2" ] && [ "$(printf '%s\n%s\n' "$1" "$2" | sort -V | head -n 1)" = "$1" ]
}
used=("$rpmlintrc")
shopt -s nullglob
for part in "$rpmlintrc".before-* "$rpmlintrc".from-*; do
    bound=${part##*-}
    [[ $bound =~ ^[0-9]+(\.[0-9]+)*$ ]] || fail "$(basename "$part"): no version in its name"
    case $part in
    *.before-*) older "$version" "$bound" && used+=("$part") ;;
    *.from-*) older "$version" "$bound" || used+=("$part") ;;
    esac
done
cat "${used[@]}" >"$work/kadrelo.rpmlintrc"
echo "rpm_lint: rpmlint $version, filters from:" "${used[@]##*/}"

status=0
"$rpmlint" --rpmlintrc "$work/kadrelo.rpmlintrc" "$package" >"$work/rpmlint.out" 2>&1 ||
    status=$?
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
