#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# The same sources make the same packages, byte for byte, built in two folders at two times with
# no SOURCE_DATE_EPOCH given. In two steps, so that the two builds serve both packages:
#
#   reproducible.sh build SOURCE_DIR CMAKE WORK_DIR          (reproducible_builds, a fixture)
#     copies the sources twice, into WORK_DIR/first/kadrelo and
#     WORK_DIR/second/elsewhere/kadrelo-src, and builds the game in each, the second a little
#     later. Each copy is configured as a packager would on a machine without the test libraries
#     (they are hidden from CMake), so this also shows that a plain configure builds the game
#     alone.
#   reproducible.sh compare DEB|RPM CPACK WORK_DIR           (deb_reproducible, rpm_reproducible)
#     packages both builds with cpack and compares the two packages; when they differ,
#     diffoscope (package diffoscope-minimal) says where.
set -euo pipefail

usage="usage: $0 build SOURCE_DIR CMAKE WORK_DIR | compare DEB|RPM CPACK WORK_DIR"
[ $# -eq 4 ] || { echo "$usage" >&2; exit 1; }
mode=$1
unset SOURCE_DATE_EPOCH
readonly copies=(first/kadrelo second/elsewhere/kadrelo-src)

case $mode in
build) test_name=reproducible_builds source=$2 cmake=$3 work=$4 ;;
compare)
    generator=$2 cpack=$3 work=$4
    kind=$(tr '[:upper:]' '[:lower:]' <<<"$generator")
    test_name=${kind}_reproducible
    ;;
*) echo "$usage" >&2; exit 1 ;;
esac
source "$(dirname "$0")/package-test.sh"

# The sources as a release tarball has them (copy-sources.sh): never a build folder, such as the
# one this very test works in when the tree is not a git repository.
copy_sources() {
    bash "$(dirname "$0")/copy-sources.sh" "$source" "$1" || fail "could not copy the sources"
}

build_game() {
    local src=$1 log=$1.log
    "$cmake" -S "$src" -B "$src/build" -G Ninja -DCMAKE_UNITY_BUILD=ON \
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_rapidcheck=ON \
        -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
        >"$log" 2>&1 || { cat "$log" >&2; fail "$src: configure failed"; }
    grep -q "Tests not built" "$log" ||
        fail "$src: a configure without the test libraries did not leave the tests out"
    "$cmake" --build "$src/build" --target kadrelo >>"$log" 2>&1 ||
        { tail -40 "$log" >&2; fail "$src: build failed"; }
    echo "$test_name: built the game in ${src#"$work"/}"
}

if [ "$mode" = build ]; then
    rm -rf "$work"
    copy_sources "$work/${copies[0]}"
    build_game "$work/${copies[0]}"
    sleep 2 # a later time for every file the second build writes
    copy_sources "$work/${copies[1]}"
    build_game "$work/${copies[1]}"
    exit 0
fi

packages=()
for copy in "${copies[@]}"; do
    build=$work/$copy/build
    [ -x "$build/app/kadrelo" ] || fail "$build/app/kadrelo is not built (reproducible_builds)"
    out=$work/$copy-$kind
    rm -rf "$out"
    (cd "$build" && "$cpack" -G "$generator" -B "$out") >"$out.log" 2>&1 ||
        { cat "$out.log" >&2; fail "${copy}: cpack -G $generator failed"; }
    packages+=("$(echo "$out"/*."$kind")")
done
sha256sum "${packages[@]}" | sed "s|$work/||"
if ! cmp -s "${packages[@]}"; then
    if command -v diffoscope >/dev/null; then
        diffoscope --no-progress "${packages[@]}" | head -200 || true
    else
        echo "(install diffoscope-minimal to see what differs)"
    fi
    fail "the two packages differ"
fi
echo "$test_name: PASS (the same package from two folders at two times)"
