#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# deb_lintian: runs lintian, Debian's package checker, on the package that make-package.sh made.
# Prints lintian's whole output (info tags included) and fails on any error (E:) or warning
# (W:), and on any hardening tag whatever its level.
#   tests/package/deb-lintian.sh DEB_DIR LINTIAN
# Exit 0 when lintian reports neither; otherwise non-zero with the reason on stderr.
#
# As root, lintian says on stderr that it does not recommend running with root privileges, and
# otherwise checks the same: owners and modes come from the package's archive (CPack writes
# root/root whoever builds), not from the files lintian unpacks. So only the tag lines and
# lintian's exit status decide; the notice is printed and passes.
set -euo pipefail

test_name=deb_lintian
source "$(dirname "$0")/package-test.sh"

[ $# -eq 2 ] || fail "usage: $0 DEB_DIR LINTIAN"
deb_dir=$1 lintian=$2
one_package "$deb_dir"
deb=$package
work_folder

# --fail-on makes lintian itself exit non-zero on an error or a warning; the tag lines are
# counted too, so neither a changed default nor an unexpected exit can hide one.
status=0
"$lintian" --display-info --tag-display-limit 0 --fail-on error,warning "$deb" \
    >"$work/lintian.out" 2>&1 || status=$?
echo "deb_lintian: $("$lintian" --version) on $(basename "$deb"), exit status $status:"
cat "$work/lintian.out"
tags=$(grep -cE '^[EW]: ' "$work/lintian.out" || true)
[ "$tags" -eq 0 ] || fail "lintian reported $tags error or warning tags (above)"
# The game is built hardened (cmake/Hardening.cmake): lintian's hardening tags are only
# informational, but any of them here means a protection went missing.
hardening=$(grep -cE '^[EWIP]: .* hardening-' "$work/lintian.out" || true)
[ "$hardening" -eq 0 ] || fail "lintian reported $hardening hardening tags (above)"
[ "$status" -eq 0 ] || fail "lintian exited with status $status"
echo "deb_lintian: PASS (no E: or W: tags, no hardening tags)"
