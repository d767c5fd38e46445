#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# rpm_installs: checks the header and the file list of the RPM package that make-package.sh
# made, then hands it to data/check-package.sh, which installs it into a throw-away root with
# rpm, validates its launcher entry and metainfo there and starts the installed game on a
# private X session (tests/harness).
#   tests/package/rpm-installs.sh RPM_DIR CHECK_PACKAGE_SCRIPT PROJECT_VERSION
# Exit 0 when every check passes; otherwise non-zero with the reason on stderr.
# Needs: rpm, rpm2cpio and cpio, readelf (binutils), gzip, and what check-package.sh needs.
set -euo pipefail

test_name=rpm_installs
source "$(dirname "$0")/package-test.sh"

[ $# -eq 3 ] || fail "usage: $0 RPM_DIR CHECK_PACKAGE_SCRIPT PROJECT_VERSION"
rpm_dir=$1 check_package=$2 version=$3
one_package "$rpm_dir"
rpm=$package
work_folder
arch=$(uname -m)
[ "$(basename "$rpm")" = "kadrelo-${version}-1.${arch}.rpm" ] ||
    fail "the package file is $(basename "$rpm"), not kadrelo-${version}-1.${arch}.rpm"

# Header.
tag() { rpm -qp --qf "%{$1}" "$rpm"; }
for expected in NAME=kadrelo VERSION="$version" RELEASE=1 ARCH="$arch" LICENSE=MIT \
    URL=https://tallowfen.github.io/kadrelo/; do
    [ "$(tag "${expected%%=*}")" = "${expected#*=}" ] ||
        fail "${expected%%=*}: $(tag "${expected%%=*}"), expected ${expected#*=}"
done
for field in SUMMARY DESCRIPTION VENDOR; do
    [ -n "$(tag $field)" ] || fail "no $field"
done

# Dependencies: the libraries by the sonames rpmbuild found in the binary, the fonts by
# fontconfig's capabilities (either IPA Gothic face), and nothing named after a Debian package.
rpm -qp --requires "$rpm" >"$work/requires"
for soname in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libc.so.6 libstdc++.so.6; do
    grep -q "^${soname//./\\.}()(64bit)$" "$work/requires" ||
        fail "Requires lacks ${soname}()(64bit): $(paste -sd, "$work/requires")"
done
grep -Fxq '(font(ipapgothic) or font(ipaexgothic))' "$work/requires" ||
    fail "Requires lacks the IPA Gothic faces as alternatives: $(paste -sd, "$work/requires")"
grep -Fxq 'font(comicneue)' "$work/requires" ||
    fail "Requires lacks font(comicneue): $(paste -sd, "$work/requires")"
# Debian's names: the libraries' packages (libqt6widgets6, libc6, ...), its font and Qt plugin
# packages, and any version written the Debian way.
if grep -E '^(lib[a-z0-9+.-]*[0-9]( |$)|fonts-|qt6-|.*\([<>=]{1,2} )' "$work/requires"; then
    fail "Requires names Debian packages (above)"
fi
echo "rpm_installs: header ok; Requires: $(paste -sd, "$work/requires")"

# File list: under /usr; the one program in /usr/bin, where Fedora and openSUSE keep games;
# nothing for development, and none of the Debian package's own documents.
rpm -qlp "$rpm" >"$work/files"
grep -v '^/usr/' "$work/files" && fail "files outside /usr: see above"
grep -E '^/usr/local/|^/usr/include/|\.a$|\.h$|/lib/cmake/|^/usr/share/doc/' "$work/files" &&
    fail "development, /usr/local or Debian files in the package: see above"
grep -E '^/usr/(s?bin|games)/' "$work/files" | grep -vx /usr/bin/kadrelo &&
    fail "programs other than /usr/bin/kadrelo: see above"
# The package owns its own files and its licence folder, no folder of the system's.
rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm" | awk '/^d/ {print $2}' >"$work/folders"
[ "$(cat "$work/folders")" = /usr/share/licenses/kadrelo ] ||
    fail "the package owns these folders: $(paste -sd' ' "$work/folders")"
# The licence is LICENSE itself, marked as the licence (%license); the manual pages as
# documentation.
rpm -qp --qf '[%{FILEFLAGS:fflags} %{FILENAMES}\n]' "$rpm" >"$work/flags"
grep -qx '[a-z]*l[a-z]* /usr/share/licenses/kadrelo/LICENSE' "$work/flags" ||
    fail "/usr/share/licenses/kadrelo/LICENSE is missing or not marked as the licence"
unpack_package "$rpm" "$work/root"
cmp -s "$(dirname "$check_package")/../LICENSE" "$work/root/usr/share/licenses/kadrelo/LICENSE" ||
    fail "/usr/share/licenses/kadrelo/LICENSE is not LICENSE"
for page in man/man6/kadrelo.6.gz man/ja/man6/kadrelo.6.gz; do
    grep -qx "[a-z]*d[a-z]* /usr/share/$page" "$work/flags" ||
        fail "/usr/share/$page is missing or not marked as documentation"
    gzip -dc "$work/root/usr/share/$page" | grep -q "^\.TH KADRELO 6 .*\"Kadrelo $version\"" ||
        fail "usr/share/$page does not describe Kadrelo $version"
done
check_stripped "$work/root/usr/bin/kadrelo"
echo "rpm_installs: $(wc -l <"$work/files") files, all under /usr; licence and manual pages" \
    "in place; the binary is stripped"

# Installed into a throw-away root: the files, their validation and a real start.
bash "$check_package" "$rpm" || fail "check-package.sh rejected $(basename "$rpm")"
echo "rpm_installs: PASS"
