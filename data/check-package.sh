#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Checks a built Kadrelo .deb without installing it:
#   1. unpacks it (dpkg -x) into a temporary root;
#   2. checks the binary, launcher entry, AppStream metadata and every icon are where they
#      belong, and that the data files are byte-identical to the ones in this folder (the
#      metadata to its template with the package's version written in, as the build does);
#   3. starts the unpacked binary (usr/games/kadrelo or usr/bin/kadrelo, as the package's file
#      list has it) on a private X session (tests/package/unpacked_window.py) and waits for a
#      window titled "Kadrelo"; if the launcher entry names a StartupWMClass, the window's
#      WM_CLASS must contain it; then ends the game.
# Usage: data/check-deb.sh path/to/kadrelo_<version>_<arch>.deb
# Exit 0 when every check passes; otherwise non-zero, with a message on stderr.
# Needs: dpkg, Xvfb (xvfb), dbus-daemon, /usr/bin/python3 with python3-xlib.
set -euo pipefail

readonly app_id=io.github.tallowfen.Kadrelo

fail() {
    echo "check-deb: FAIL: $*" >&2
    exit 1
}

[ $# -eq 1 ] || fail "usage: $0 path/to/kadrelo.deb"
deb=$1
[ -f "$deb" ] || fail "no such file: $deb"
for tool in dpkg-deb Xvfb dbus-daemon /usr/bin/python3; do
    command -v "$tool" >/dev/null 2>&1 ||
        fail "$tool not found (Debian: apt-get install dpkg xvfb dbus-daemon python3 python3-xlib)"
done

here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# 1. Unpack.
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x could not unpack $deb"
[ "$(dpkg-deb -f "$deb" Package)" = kadrelo ] || fail "the package is not named kadrelo"

# 2. The files. Expected: what this folder holds, at the paths the install rules give them.
share=$root/usr/share
[ -x "$root/usr/games/kadrelo" ] || fail "usr/games/kadrelo missing or not executable"
expect_same() { # expect_same SOURCE INSTALLED
    [ -f "$2" ] || fail "missing ${2#"$root"/}"
    cmp -s "$1" "$2" || fail "${2#"$root"/} differs from ${1#"$here"/}"
    echo "check-deb: ok ${2#"$root"/}"
}
expect_same "$here/$app_id.desktop" "$share/applications/$app_id.desktop"
# The package's version without a Debian revision is the project's.
version=$(dpkg-deb -f "$deb" Version)
sed "s/@PROJECT_VERSION@/${version%-*}/g" "$here/$app_id.metainfo.xml.in" >"$root/expected.metainfo.xml"
expect_same "$root/expected.metainfo.xml" "$share/metainfo/$app_id.metainfo.xml"
expect_same "$here/icons/kadrelo.svg" "$share/icons/hicolor/scalable/apps/$app_id.svg"
pngs=0
for png in "$here"/icons/hicolor/*/apps/"$app_id.png"; do
    [ -f "$png" ] || fail "no rendered icons in $here/icons/hicolor"
    expect_same "$png" "$share/icons/${png#"$here"/icons/}"
    pngs=$((pngs + 1))
done
# The launcher's Exec and Icon must resolve inside the package.
exec_line=$(sed -n 's/^Exec=//p' "$share/applications/$app_id.desktop")
[ -x "$root/usr/games/${exec_line%% *}" ] || fail "Exec=$exec_line is not in usr/games"
icon_name=$(sed -n 's/^Icon=//p' "$share/applications/$app_id.desktop")
[ -n "$(find "$share/icons/hicolor" -name "$icon_name.png" -print -quit)" ] ||
    fail "Icon=$icon_name has no PNG in the package"
echo "check-deb: files in place (binary, launcher, metadata, SVG and $pngs PNG sizes)"

# 3. Run it, from where the package puts it.
binaries=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -E '^\./usr/(games|bin)/kadrelo$' || true)
[ "$(wc -w <<<"$binaries")" -eq 1 ] ||
    fail "expected one kadrelo program in the package, found: ${binaries:-none}"
binary=${binaries#./}
wm_class_wanted=$(sed -n 's/^StartupWMClass=//p' "$share/applications/$app_id.desktop")
/usr/bin/python3 "$here/../tests/package/unpacked_window.py" "$root/$binary" "$wm_class_wanted" ||
    fail "the unpacked $binary did not show its window as expected"
echo "check-deb: PASS $deb"
