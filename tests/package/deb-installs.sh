#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# deb_installs: checks the control data and the file list of the Debian package that
# make-package.sh made, then hands it to data/check-package.sh, which unpacks it into a throw-away
# root, validates its launcher entry and metainfo there and starts the unpacked game on a private
# X session (tests/harness).
#   tests/package/deb-installs.sh DEB_DIR CHECK_PACKAGE_SCRIPT PROJECT_VERSION
# Exit 0 when every check passes; otherwise non-zero with the reason on stderr.
# Needs: dpkg-deb (dpkg), readelf (binutils), gzip, and what check-package.sh needs.
set -euo pipefail

test_name=deb_installs
source "$(dirname "$0")/package-test.sh"

[ $# -eq 3 ] || fail "usage: $0 DEB_DIR CHECK_PACKAGE_SCRIPT PROJECT_VERSION"
deb_dir=$1 check_package=$2 version=$3
one_package "$deb_dir"
deb=$package
work_folder
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "kadrelo_${version}_${arch}.deb" ] ||
    fail "the package file is $(basename "$deb"), not kadrelo_${version}_${arch}.deb"

# Control data.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kadrelo ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
# The package names alone, one a line: "libc6 (>= 2.34), a | b" gives libc6, a, b.
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | sed '/^$/d')
# The libraries the binary links, and what it only loads at run time: the xcb platform plugin
# and the two fonts its windows are drawn with (IPA Gothic in either of its packages).
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 qt6-qpa-plugins \
    fonts-ipafont-gothic fonts-ipaexfont-gothic fonts-comic-neue; do
    grep -Fxq "$dep" <<<"$depends_names" || fail "Depends lacks $dep: $depends"
done
grep -Fq "fonts-ipafont-gothic | fonts-ipaexfont-gothic" <<<"$depends" ||
    fail "the two IPA Gothic packages are not alternatives: $depends"
# The question boxes' answers are the game's own: Qt's translations are not needed.
grep -Fxq qt6-translations-l10n <<<"$depends_names" &&
    fail "Depends names qt6-translations-l10n: $depends"
# The Wayland platform plugin is only recommended: without it the game runs through XWayland.
grep -Fxq qt6-wayland <<<"$depends_names" && fail "qt6-wayland is in Depends: $depends"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends), expected qt6-wayland"
echo "deb_installs: control data ok (Depends: $depends; Recommends: $(field Recommends))"

# File list: everything under /usr, nothing a developer or a test needs.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
grep -v '^/usr/' "$work/files" | grep -vx '/' && fail "files outside /usr: see above"
grep -E '^/usr/local/|^/usr/include/|\.a$|\.h$|/lib/cmake/' "$work/files" &&
    fail "development or /usr/local files in the package: see above"
# Debian's games policy: the game in /usr/games, and no other program anywhere.
grep -E '^/usr/(s?bin|games)/.' "$work/files" | grep -vx /usr/games/kadrelo &&
    fail "programs other than /usr/games/kadrelo: see above"
# CPACK_STRIP_FILES: the packaged game carries no symbol table and no .comment.
unpack_package "$deb" "$work/root"
check_stripped "$work/root/usr/games/kadrelo"
echo "deb_installs: $(grep -c '[^/]$' "$work/files") files, all under /usr; the binary is stripped"

# What Debian asks of every package: the licence, the changelog of this very version, and a
# manual page for the program, each gzipped where Debian expects it.
doc=$work/root/usr/share/doc/kadrelo
[ -f "$doc/copyright" ] || fail "no usr/share/doc/kadrelo/copyright"
grep -q '^License: Expat$' "$doc/copyright" || fail "the copyright file names no Expat licence"
# It carries the licence of the source tree's LICENSE word for word (as the Debian format writes
# it: indented, "." for blank lines), which starts after LICENSE's title and copyright lines.
licence=$(dirname "$check_package")/../LICENSE
sed -n '5,$p' "$licence" | sed 's/^$/./; s/^/ /' >"$work/licence"
awk '/^License: Expat$/ { text = 1; next } text && /^ / { print; next } { text = 0 }' \
    "$doc/copyright" | cmp -s "$work/licence" - ||
    fail "usr/share/doc/kadrelo/copyright does not carry LICENSE's text"
[ -f "$doc/changelog.gz" ] || fail "no usr/share/doc/kadrelo/changelog.gz"
top=$(gzip -dc "$doc/changelog.gz" | head -n 1)
[[ "$top" == "kadrelo ($version) "* ]] || fail "the changelog starts with '$top', not version $version"
for page in man/man6/kadrelo.6.gz man/ja/man6/kadrelo.6.gz; do
    gzip -t "$work/root/usr/share/$page" 2>/dev/null || fail "usr/share/$page missing or not gzip"
    gzip -dc "$work/root/usr/share/$page" | grep -q "^\.TH KADRELO 6 .*\"Kadrelo $version\"" ||
        fail "usr/share/$page does not describe Kadrelo $version"
done
echo "deb_installs: copyright, changelog.gz of $version and both manual pages in place"

# The installed-root check and a real start (on an X session with a private bus of its own).
bash "$check_package" "$deb" || fail "check-package.sh rejected $(basename "$deb")"
echo "deb_installs: PASS"
