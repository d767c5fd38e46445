#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# deb_source_date_epoch, rpm_source_date_epoch: a packager's own SOURCE_DATE_EPOCH is the time
# the package carries, not the time of the last commit or of the changelog that stand in for it
# when none is given (cmake/Packaging.cmake). For each of two times, packages the build tree
# with that SOURCE_DATE_EPOCH and reads back every time in the package: the .deb's files and
# control files, the .rpm's build time and files.
#   tests/package/package-epoch.sh DEB|RPM CPACK BUILD_DIR
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 DEB|RPM CPACK BUILD_DIR" >&2; exit 1; }
generator=$1 cpack=$2 build=$3
kind=$(tr '[:upper:]' '[:lower:]' <<<"$generator")
test_name=${kind}_source_date_epoch
source "$(dirname "$0")/package-test.sh"
work_folder

# Every time the package holds, in seconds since 1970, one a line.
times_in() {
    case $kind in
    deb)
        # Both archives of the package: the files and the control data.
        for archive in --fsys-tarfile --ctrl-tarfile; do
            dpkg-deb "$archive" "$1" |
                TZ=UTC tar --list --verbose --full-time --file - | awk '{print $4 " " $5}' |
                while read -r stamp; do date -u -d "$stamp" +%s; done
        done
        ;;
    rpm) rpm -qp --qf '%{BUILDTIME}\n[%{FILEMTIMES}\n]' "$1" ;;
    esac
}

# Two times long before any build, a year apart: neither can be a fallback's.
for epoch in 1234567890 1266103890; do
    out=$work/$epoch
    (cd "$build" && SOURCE_DATE_EPOCH=$epoch "$cpack" -G "$generator" -B "$out") \
        >"$out.log" 2>&1 || { cat "$out.log" >&2; fail "cpack -G $generator failed"; }
    one_package "$out"
    times_in "$package" | sort | uniq -c >"$work/times"
    [ "$(awk '{print $2}' "$work/times")" = "$epoch" ] ||
        fail "SOURCE_DATE_EPOCH=$epoch, but $(basename "$package") carries (count, time):" \
            "$(tr -s ' \n' ' ' <"$work/times")"
    echo "$test_name: SOURCE_DATE_EPOCH=$epoch: all $(awk '{print $1}' "$work/times") times" \
        "in $(basename "$package") are $epoch"
done
echo "$test_name: PASS"
