#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# install_tree: installs a build tree into a fresh prefix with `cmake --install` and checks the
# result: the game in bin/ and able to start from there, the launcher entry, the AppStream
# metadata, the hicolor icons (every fixed size with the pixel size its folder names, and the
# scalable SVG) and the manual pages, byte-identical to the sources (the gzipped ones once
# unpacked), or for the metadata and the manual pages to the files the build wrote from their
# templates (BUILT_DATA_DIR); and no Debian copyright or changelog, which only the Debian
# package carries. Then installs again under the prefix /usr, into a staging folder (DESTDIR),
# where the game goes to games/ as Debian keeps games.
#   tests/package/install-tree.sh CMAKE BUILD_DIR DATA_DIR BUILT_DATA_DIR
# Exit 0 when every check passes; otherwise non-zero with the reason on stderr.
set -euo pipefail

readonly app_id=io.github.tallowfen.Kadrelo
readonly sizes=(16 32 48 64 128 256)

fail() {
    echo "install_tree: FAIL: $*" >&2
    exit 1
}

[ $# -eq 4 ] || fail "usage: $0 CMAKE BUILD_DIR DATA_DIR BUILT_DATA_DIR"
cmake=$1 build=$2 data=$3 built=$4

# ctest may run this beside other tests: a prefix of its own.
prefix=$(mktemp -d "${TMPDIR:-/tmp}/kadrelo-install.XXXXXXXX")
trap 'rm -rf "$prefix"' EXIT

install() { # install PREFIX [DESTDIR]
    DESTDIR=${2:-} "$cmake" --install "$build" --prefix "$1" >"$prefix.log" 2>&1 ||
        { cat "$prefix.log" >&2; rm -f "$prefix.log"; fail "cmake --install --prefix $1 failed"; }
    rm -f "$prefix.log"
}
install "$prefix"

same() { # same SOURCE INSTALLED
    [ -f "$prefix/$2" ] || fail "$2 was not installed"
    cmp -s "$1" "$prefix/$2" || fail "$2 differs from its source $1"
    echo "install_tree: ok $2"
}
same_gzipped() { # same_gzipped SOURCE INSTALLED.gz
    [ -f "$prefix/$2" ] || fail "$2 was not installed"
    gzip -dc "$prefix/$2" | cmp -s "$1" - || fail "$2 does not unpack to its source $1"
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
same "$built/$app_id.metainfo.xml" "share/metainfo/$app_id.metainfo.xml"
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

# Manual pages; the Debian copyright and changelog are the Debian package's alone.
same_gzipped "$built/man/kadrelo.6" share/man/man6/kadrelo.6.gz
same_gzipped "$built/man/ja/kadrelo.6" share/man/ja/man6/kadrelo.6.gz
for debian in share/doc/kadrelo/copyright share/doc/kadrelo/changelog.gz; do
    [ ! -e "$prefix/$debian" ] || fail "$debian installed outside the Debian package"
done

# Nothing that belongs to development or to the tests.
stray=$(cd "$prefix" && find . -type f \( -path './include/*' -o -path './lib/*' -o -name '*.a' \
    -o -path './bin/*' ! -name kadrelo \) -print)
[ -z "$stray" ] || fail "unexpected files installed: $stray"
files=$(cd "$prefix" && find . -type f | wc -l)

# Under the prefix /usr the game goes to games/, where Debian keeps games (on every user's PATH
# there), and the launcher still names it.
staged=$prefix/staged
install /usr "$staged"
[ -x "$staged/usr/games/$exec_name" ] || fail "under /usr, games/$exec_name was not installed"
[ ! -e "$staged/usr/bin" ] || fail "under /usr, bin/ was installed: $(ls "$staged/usr/bin")"
echo "install_tree: ok usr/games/kadrelo under the prefix /usr"
echo "install_tree: PASS ($files files in $prefix)"
