#!/usr/bin/env bash
# install_tree: installs a build tree into a fresh prefix with `cmake --install` and checks the
# result: the game where bin/ is and able to start from there, the launcher entry, the AppStream
# metadata and the hicolor icons (every fixed size with the pixel size its folder names, and the
# scalable SVG), byte-identical to the sources.
#   tests/package/install-tree.sh CMAKE BUILD_DIR DATA_DIR
# Exit 0 when every check passes; otherwise non-zero with the reason on stderr.
set -euo pipefail

readonly app_id=io.github.tallowfen.Kadrelo
readonly sizes=(16 32 48 64 128 256)

fail() {
    echo "install_tree: FAIL: $*" >&2
    exit 1
}

[ $# -eq 3 ] || fail "usage: $0 CMAKE BUILD_DIR DATA_DIR"
cmake=$1 build=$2 data=$3

# ctest may run this beside other tests: a prefix of its own.
prefix=$(mktemp -d "${TMPDIR:-/tmp}/kadrelo-install.XXXXXXXX")
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 ||
    { cat "$prefix.log" >&2; rm -f "$prefix.log"; fail "cmake --install failed"; }
rm -f "$prefix.log"

same() { # same SOURCE INSTALLED
    [ -f "$prefix/$2" ] || fail "$2 was not installed"
    cmp -s "$1" "$prefix/$2" || fail "$2 differs from its source $1"
    echo "install_tree: ok $2"
}

# The game.
[ -x "$prefix/bin/kadrelo" ] || fail "bin/kadrelo missing or not executable"
# It starts from the install folder on its own (no build-tree library paths needed) and quits
# once its window has painted; offscreen, so no display or session bus is touched.
if ! out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
    XDG_RUNTIME_DIR="$prefix" KADRELO_QUIT_AFTER_FIRST_PAINT=1 \
    timeout 30 "$prefix/bin/kadrelo" 2>&1); then
    echo "$out" >&2
    fail "the installed bin/kadrelo did not start, paint and quit with 0"
fi
echo "install_tree: ok bin/kadrelo (started offscreen, painted, quit)"

# Desktop integration data.
desktop=share/applications/$app_id.desktop
same "$data/$app_id.desktop" "$desktop"
same "$data/$app_id.metainfo.xml" "share/metainfo/$app_id.metainfo.xml"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/$desktop")
[ -x "$prefix/bin/$exec_name" ] || fail "the launcher runs '$exec_name', which is not in bin/"
icon_name=$(sed -n 's/^Icon=//p' "$prefix/$desktop")
[ "$icon_name" = "$app_id" ] || fail "the launcher's Icon=$icon_name is not $app_id"

# Icons: the PNG header's width and height (big-endian, bytes 16-23) must match the folder.
png_size() {
    local sig
    sig=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    [ "$sig" = 89504e470d0a1a0a ] || { echo "not-a-png"; return; }
    od -An -tu1 -j16 -N8 "$1" | awk '{printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'
}
for size in "${sizes[@]}"; do
    icon=share/icons/hicolor/${size}x${size}/apps/$app_id.png
    same "$data/icons/hicolor/${size}x${size}/apps/$app_id.png" "$icon"
    got=$(png_size "$prefix/$icon")
    [ "$got" = "${size}x${size}" ] || fail "$icon is $got, not ${size}x${size}"
done
svg=share/icons/hicolor/scalable/apps/$app_id.svg
same "$data/icons/kadrelo.svg" "$svg"
grep -q '<svg' "$prefix/$svg" || fail "$svg holds no <svg> element"

# Nothing that belongs to development or to the tests.
stray=$(cd "$prefix" && find . -type f \( -path './include/*' -o -path './lib/*' -o -name '*.a' \
    -o -path './bin/*' ! -name kadrelo \) -print)
[ -z "$stray" ] || fail "unexpected files installed: $stray"
echo "install_tree: PASS ($(cd "$prefix" && find . -type f | wc -l) files in $prefix)"
