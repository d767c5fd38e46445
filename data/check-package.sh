#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Checks a built Kadrelo package, .deb or .rpm, without installing it on this system:
#   1. puts its files into a temporary root: a .deb unpacked (dpkg-deb -x), an .rpm installed
#      there by rpm itself (rpm --root, without its dependencies, which this host need not have);
#   2. checks the binary, launcher entry, AppStream metadata and every icon are where they
#      belong, and that the data files are byte-identical to the ones in this folder (the
#      metadata to its template with the package's version written in, as the build does);
#      then validates the installed launcher entry (desktop-file-validate) and metadata
#      (appstreamcli validate --pedantic --no-net), failing on any hint, warning or error;
#   3. starts the game from where the package puts it (usr/games in the .deb, usr/bin in the
#      .rpm) on a private X session (tests/package/unpacked_window.py) and waits for a window
#      titled "Kadrelo"; if the launcher entry names a StartupWMClass, the window's WM_CLASS
#      must contain it; then ends the game.
# Usage: data/check-package.sh path/to/kadrelo_<version>_<arch>.deb
#        data/check-package.sh path/to/kadrelo-<version>-1.<arch>.rpm
# Exit 0 when every check passes; otherwise non-zero, with a message on stderr.
# Needs: dpkg (for a .deb) or rpm (for an .rpm), desktop-file-validate (desktop-file-utils),
# appstreamcli (appstream), Xvfb (xvfb), dbus-daemon, /usr/bin/python3 with python3-xlib.
set -euo pipefail

readonly app_id=io.github.tallowfen.Kadrelo

fail() {
    echo "check-package: FAIL: $*" >&2
    exit 1
}

[ $# -eq 1 ] || fail "usage: $0 path/to/kadrelo.deb|kadrelo.rpm"
package=$(realpath "$1")
[ -f "$package" ] || fail "no such file: $1"
case $package in
*.deb) tools=(dpkg-deb) ;;
*.rpm) tools=(rpm) ;;
*) fail "$1 is neither a .deb nor an .rpm" ;;
esac
for tool in "${tools[@]}" desktop-file-validate appstreamcli Xvfb dbus-daemon /usr/bin/python3; do
    command -v "$tool" >/dev/null 2>&1 ||
        fail "$tool not found (Debian: apt-get install dpkg rpm desktop-file-utils appstream xvfb dbus-daemon python3 python3-xlib)"
done

here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# 1. Unpack or install; the package's name, its version without a distribution's revision, and
# its file list.
case $package in
*.deb)
    dpkg-deb -x "$package" "$root" || fail "dpkg-deb -x could not unpack $package"
    name=$(dpkg-deb -f "$package" Package)
    version=$(dpkg-deb -f "$package" Version)
    version=${version%-*}
    files=$(dpkg-deb -c "$package" | awk '{print $6}' | sed 's|^\./|/|')
    ;;
*.rpm)
    # Its own database in the root; no scripts (it has none) and no dependency check.
    rpm --root "$root" --dbpath /var/lib/rpm --initdb ||
        fail "rpm could not make a database in $root"
    rpm --root "$root" --dbpath /var/lib/rpm -i --nodeps --noscripts "$package" ||
        fail "rpm -i --root could not install $package"
    name=$(rpm -qp --qf '%{NAME}' "$package")
    version=$(rpm -qp --qf '%{VERSION}' "$package")
    files=$(rpm -qlp "$package")
    ;;
esac
[ "$name" = kadrelo ] || fail "the package is named $name, not kadrelo"

# 2. The files. Expected: what this folder holds, at the paths the install rules give them.
share=$root/usr/share
expect_same() { # expect_same SOURCE INSTALLED
    [ -f "$2" ] || fail "missing ${2#"$root"/}"
    cmp -s "$1" "$2" || fail "${2#"$root"/} differs from ${1#"$here"/}"
    echo "check-package: ok ${2#"$root"/}"
}
desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml
expect_same "$here/$app_id.desktop" "$desktop"
sed "s/@PROJECT_VERSION@/$version/g" "$here/$app_id.metainfo.xml.in" >"$root/expected.metainfo.xml"
expect_same "$root/expected.metainfo.xml" "$metainfo"
expect_same "$here/icons/kadrelo.svg" "$share/icons/hicolor/scalable/apps/$app_id.svg"
pngs=0
for png in "$here"/icons/hicolor/*/apps/"$app_id.png"; do
    [ -f "$png" ] || fail "no rendered icons in $here/icons/hicolor"
    expect_same "$png" "$share/icons/${png#"$here"/icons/}"
    pngs=$((pngs + 1))
done

# The one program, where the package puts it; the launcher's Exec and Icon must resolve there.
binaries=$(grep -E '^/usr/(games|bin)/kadrelo$' <<<"$files" || true)
[ "$(wc -w <<<"$binaries")" -eq 1 ] ||
    fail "expected one kadrelo program in the package, found: ${binaries:-none}"
binary=${binaries#/}
[ -x "$root/$binary" ] || fail "$binary missing or not executable"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "${exec_line%% *}" = kadrelo ] || fail "Exec=$exec_line does not run $binary"
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ -n "$(find "$share/icons/hicolor" -name "$icon_name.png" -print -quit)" ] ||
    fail "Icon=$icon_name has no PNG in the package"
echo "check-package: files in place ($binary, launcher, metadata, SVG and $pngs PNG sizes)"

# The installed copies validate, as a software centre reads them: any hint, warning or error
# fails.
if ! validation=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$validation" ]; then
    fail "desktop-file-validate on the installed launcher entry: ${validation:-non-zero exit}"
fi
validation=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) ||
    fail "appstreamcli on the installed metainfo: $validation"
! grep -qE '^[EW]: ' <<<"$validation" ||
    fail "appstreamcli on the installed metainfo: $validation"
echo "check-package: the installed launcher entry and metainfo validate"

# 3. Run it, from where the package puts it.
wm_class_wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop")
/usr/bin/python3 "$here/../tests/package/unpacked_window.py" "$root/$binary" "$wm_class_wanted" ||
    fail "the unpacked $binary did not show its window as expected"
echo "check-package: PASS $1"
