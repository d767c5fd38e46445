#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# deb_installs: checks the control data and the file list of the Debian package that
# make-package.sh made, then hands it to data/check-package.sh, which unpacks it into a throw-away
# root, validates its launcher entry and metainfo there and starts the unpacked game on a private
# X session (tests/harness). The dependencies are checked by what they hold on this system, not
# by their names: the package of each library the game links, of Qt's platform plugins in
# QT_PLUGIN_DIR and of the fonts, as dpkg records them here, so a package renamed on another
# release (libqt6core6t64 on Debian 13) still passes, and a missing one still fails.
#   tests/package/deb-installs.sh DEB_DIR CHECK_PACKAGE_SCRIPT PROJECT_VERSION QT_PLUGIN_DIR
# Exit 0 when every check passes; otherwise non-zero with the reason on stderr.
# Needs: dpkg-deb, dpkg and dpkg-query (dpkg), readelf (binutils), ldd (libc-bin), fc-list
# (fontconfig), gzip, and what check-package.sh needs.
set -euo pipefail

test_name=deb_installs
source "$(dirname "$0")/package-test.sh"

[ $# -eq 4 ] || fail "usage: $0 DEB_DIR CHECK_PACKAGE_SCRIPT PROJECT_VERSION QT_PLUGIN_DIR"
deb_dir=$1 check_package=$2 version=$3 qt_plugins=$4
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
depends=$(field Depends) recommends=$(field Recommends)
# A relation field as its alternatives, one group a line, each group's package names alone,
# separated by spaces: "libc6 (>= 2.34), a | b:any" gives "libc6" and "a b".
groups() {
    tr ',' '\n' <<<"$1" | sed 's/([^)]*)//g; s/\[[^]]*\]//g; s/:[a-z0-9]*//g; s/|/ /g' |
        tr -s ' ' | sed 's/^ //; s/ $//; /^$/d'
}
depends_groups=$(groups "$depends")
recommends_groups=$(groups "$recommends")

# owners FILE: the packages dpkg records as holding FILE, one a line. With a merged /usr a file
# has two names (/lib/... and /usr/lib/...) and dpkg knows it by the one its package ships.
owners() {
    local real candidate
    real=$(realpath "$1")
    for candidate in "$1" "/usr${1#/usr}" "${1#/usr}" "$real" "/usr${real#/usr}" "${real#/usr}"; do
        dpkg-query -S "$candidate" 2>/dev/null | grep -v '^diversion by ' |
            sed 's|: /.*||; s/, /\n/g' | sed 's/:.*//' | grep . && return 0
    done
    return 1
}
# names_of PACKAGE...: each package and every name it provides, one a line.
names_of() {
    local package
    for package in "$@"; do
        echo "$package"
        dpkg-query -W -f='${Provides}\n' "$package" | tr ',' '\n' | sed 's/([^)]*)//; s/ //g'
    done | sed '/^$/d'
}
# satisfied GROUPS PACKAGE...: a group of GROUPS asks for nothing but one of the packages (or a
# name one of them provides), so installing them satisfies it.
satisfied() {
    local groups=$1 group name names
    shift
    names=$(names_of "$@")
    while read -r group; do
        [ -n "$group" ] || continue
        for name in $group; do
            grep -Fxq "$name" <<<"$names" || continue 2
        done
        return 0
    done <<<"$groups"
    return 1
}
# in_groups GROUPS PACKAGE...: any group of GROUPS names one of the packages or their names.
in_groups() {
    local names
    names=$(names_of "${@:2}")
    tr ' ' '\n' <<<"$1" | grep -Fxqf <(echo "$names")
}

# Each library the game links, by the package that holds it here: what dpkg-shlibdeps asks for,
# whatever this release calls that package (Debian 13 renamed Qt's libqt6core6 libqt6core6t64).
unpack_package "$deb" "$work/root"
game=$work/root/usr/games/kadrelo
[ -x "$game" ] || fail "no usr/games/kadrelo in the package"
needed=$(readelf -d --wide "$game" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
[ -n "$needed" ] || fail "readelf finds no library the game needs"
resolved=$(ldd "$game") || fail "ldd cannot read the packaged game"
for soname in $needed; do
    path=$(awk -v name="$soname" '$1 == name && $2 == "=>" && $3 ~ /^\// { print $3 }' <<<"$resolved")
    [ -n "$path" ] || fail "the dynamic loader finds no $soname here"
    holders=$(owners "$path") || fail "no package here holds $path ($soname)"
    # shellcheck disable=SC2086 # one package a word
    satisfied "$depends_groups" $holders ||
        fail "Depends asks for no package of $soname ($path, in ${holders//$'\n'/ }): $depends"
done
echo "deb_installs: Depends asks for the package of each library the game links:" "${needed//$'\n'/ }"

# What the game loads at run time: Qt's xcb platform plugin, required; what Qt needs to draw it
# on Wayland itself only recommended (without it Qt draws the game through XWayland): the
# Wayland platform plugin, the xdg-shell integration and the decorations Qt draws (bradient).
xcb=$qt_plugins/platforms/libqxcb.so
holders=$(owners "$xcb") || fail "no package here holds Qt's xcb platform plugin $xcb"
# shellcheck disable=SC2086
satisfied "$depends_groups" $holders ||
    fail "Depends asks for no package of the xcb platform plugin (${holders//$'\n'/ }): $depends"
shopt -s nullglob
for plugin in "$qt_plugins"/platforms/libqwayland*.so \
    "$qt_plugins"/wayland-shell-integration/libxdg-shell.so \
    "$qt_plugins"/wayland-decoration-client/libbradient.so; do
    name=${plugin#"$qt_plugins"/}
    if [ ! -e "$plugin" ]; then
        echo "deb_installs: no $name here: Recommends ($recommends) not checked for it"
        continue
    fi
    holders=$(owners "$plugin") || fail "no package here holds Qt's $name"
    # shellcheck disable=SC2086
    satisfied "$recommends_groups" $holders ||
        fail "Recommends asks for no package of Qt's $name (${holders//$'\n'/ }): $recommends"
    # shellcheck disable=SC2086
    in_groups "$depends_groups" $holders &&
        fail "Depends asks for Qt's $name (${holders//$'\n'/ }): $depends"
done

# The fonts the windows are drawn with: IPA Gothic in either of its two faces and packages, as
# alternatives, and Comic Neue; and, where fontconfig finds a face installed here, it is the
# package that holds its file.
grep -Fxq "fonts-ipafont-gothic fonts-ipaexfont-gothic" <<<"$depends_groups" ||
    fail "Depends lacks fonts-ipafont-gothic | fonts-ipaexfont-gothic: $depends"
grep -Fxq "fonts-comic-neue" <<<"$depends_groups" || fail "Depends lacks fonts-comic-neue: $depends"
for face in IPAPGothic=fonts-ipafont-gothic IPAexGothic=fonts-ipaexfont-gothic \
    "Comic Neue=fonts-comic-neue"; do
    file=$(fc-list ":family=${face%%=*}" file | sed -n '1s/: *$//p')
    [ -n "$file" ] || continue
    holders=$(owners "$file") || fail "no package here holds ${face%%=*} ($file)"
    grep -Fxq "${face#*=}" <<<"$holders" ||
        fail "${face%%=*} comes with ${holders//$'\n'/ } here, not ${face#*=}"
done
# The question boxes' answers are the game's own: Qt's translations are not needed.
in_groups "$depends_groups" qt6-translations-l10n && fail "Depends names qt6-translations-l10n: $depends"
echo "deb_installs: control data ok (Depends: $depends; Recommends: $recommends)"

# File list: everything under /usr, nothing a developer or a test needs.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
grep -v '^/usr/' "$work/files" | grep -vx '/' && fail "files outside /usr: see above"
grep -E '^/usr/local/|^/usr/include/|\.a$|\.h$|/lib/cmake/' "$work/files" &&
    fail "development or /usr/local files in the package: see above"
# Debian's games policy: the game in /usr/games, and no other program anywhere.
grep -E '^/usr/(s?bin|games)/.' "$work/files" | grep -vx /usr/games/kadrelo &&
    fail "programs other than /usr/games/kadrelo: see above"
# CPACK_STRIP_FILES: the packaged game carries no symbol table and no .comment.
check_stripped "$game"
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
