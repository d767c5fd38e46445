#!/usr/bin/env bash
# deb_lintian: makes the Debian package from a build tree with CPack and runs lintian, Debian's
# package checker, on it. Prints lintian's whole output (info tags included) and fails on any
# error (E:) or warning (W:).
#   tests/package/deb-lintian.sh CPACK BUILD_DIR LINTIAN
# Exit 0 when lintian reports neither; otherwise non-zero with the reason on stderr.
#
# As root, lintian says on stderr that it does not recommend running with root privileges, and
# otherwise checks the same: owners and modes come from the package's archive (CPack writes
# root/root whoever builds), not from the files lintian unpacks. So only the tag lines and
# lintian's exit status decide; the notice is printed and passes.
set -euo pipefail

fail() {
    echo "deb_lintian: FAIL: $*" >&2
    exit 1
}

[ $# -eq 3 ] || fail "usage: $0 CPACK BUILD_DIR LINTIAN"
cpack=$1 build=$2 lintian=$3
[ -x "$build/app/kadrelo" ] || fail "$build/app/kadrelo is not built"

# ctest may run this beside other tests: everything goes to a folder of its own.
work=$(mktemp -d "${TMPDIR:-/tmp}/kadrelo-lintian.XXXXXXXX")
trap 'rm -rf "$work"' EXIT

(cd "$build" && "$cpack" -G DEB -B "$work") >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
shopt -s nullglob
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages: ${debs[*]:-none}"
deb=${debs[0]}

# --fail-on makes lintian itself exit non-zero on an error or a warning; the tag lines are
# counted too, so neither a changed default nor an unexpected exit can hide one.
status=0
"$lintian" --display-info --tag-display-limit 0 --fail-on error,warning "$deb" \
    >"$work/lintian.out" 2>&1 || status=$?
echo "deb_lintian: $("$lintian" --version) on $(basename "$deb"), exit status $status:"
cat "$work/lintian.out"
tags=$(grep -cE '^[EW]: ' "$work/lintian.out" || true)
[ "$tags" -eq 0 ] || fail "lintian reported $tags error or warning tags (above)"
[ "$status" -eq 0 ] || fail "lintian exited with status $status"
echo "deb_lintian: PASS (no E: or W: tags)"
