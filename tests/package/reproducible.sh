#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# deb_reproducible: the same sources make the same package, byte for byte, built in two folders
# at two times with no SOURCE_DATE_EPOCH given. Each copy is configured as a packager would on a
# machine without the test libraries (they are hidden from CMake), so this also shows that a
# plain configure builds and packages the game alone. When the packages differ, diffoscope
# (package diffoscope-minimal) says where.
#   tests/package/deb-reproducible.sh SOURCE_DIR CMAKE CPACK
set -euo pipefail

fail() {
    echo "deb_reproducible: FAIL: $*" >&2
    exit 1
}

[ $# -eq 3 ] || fail "usage: $0 SOURCE_DIR CMAKE CPACK"
source=$1 cmake=$2 cpack=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/kadrelo-reproducible.XXXXXXXX")
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

# The sources as a release tarball has them: the files git keeps (and new ones not ignored),
# without the repository itself; a tree without git is copied whole, build folders aside.
copy_sources() {
    mkdir -p "$1"
    if git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1; then
        (cd "$source" && git ls-files -z --cached --others --exclude-standard |
            xargs -0 cp --parents -t "$1")
    else
        (cd "$source" && tar --exclude='./build*' -cf - .) | tar -xf - -C "$1"
    fi
}

build_package() {
    local src=$1 name=$2
    "$cmake" -S "$src" -B "$src/build" -G Ninja -DCMAKE_UNITY_BUILD=ON \
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_rapidcheck=ON \
        -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
        >"$work/$name-configure.log" 2>&1 ||
        { cat "$work/$name-configure.log" >&2; fail "$name: configure failed"; }
    grep -q "Tests not built" "$work/$name-configure.log" ||
        fail "$name: a configure without the test libraries did not leave the tests out"
    "$cmake" --build "$src/build" --target kadrelo >"$work/$name-build.log" 2>&1 ||
        { tail -40 "$work/$name-build.log" >&2; fail "$name: build failed"; }
    (cd "$src/build" && "$cpack" -G DEB -B "$work/$name-deb") >"$work/$name-cpack.log" 2>&1 ||
        { cat "$work/$name-cpack.log" >&2; fail "$name: cpack failed"; }
    echo "$work"/"$name"-deb/*.deb
}

copy_sources "$work/first/kadrelo"
first=$(build_package "$work/first/kadrelo" first)
sleep 2 # a later time for every file the second build writes
copy_sources "$work/second/elsewhere/kadrelo-src"
second=$(build_package "$work/second/elsewhere/kadrelo-src" second)

sha256sum "$first" "$second" | sed "s|$work/||"
if ! cmp -s "$first" "$second"; then
    if command -v diffoscope >/dev/null; then
        diffoscope --no-progress "$first" "$second" | head -200 || true
    else
        echo "(install diffoscope-minimal to see what differs)"
    fi
    fail "the two packages differ"
fi
echo "deb_reproducible: PASS (the same package from two folders at two times)"
