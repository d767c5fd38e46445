#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# deb_hardening, rpm_hardening: the game in the package that make-package.sh made carries the
# protections Debian builds with (cmake/Hardening.cmake, the same build for both packages), as
# devscripts' hardening-check reads them from the binary: a position-independent executable, the
# stack protector, fortified functions, read-only relocations and immediate binding. The same
# on Debian 12, 13 and unstable, where hardening-check also says, for every program:
#   Stack clash protection: unknown (there are no frames large enough to need probes);
#   Control flow integrity: no. The C runtime's start files that every program is linked with
#     (libc6-dev's Scrt1.o, crti.o and crtn.o) carry no IBT or SHSTK property on any of the
#     three, so the linker marks no program as protected, though the game's own code is compiled
#     with -fcf-protection. On x86-64 that shows in the code itself: the functions it calls begin
#     with an endbr64 landing pad (nine in ten of the targets of its direct calls, and none when
#     it is built without the flag), which is checked instead wherever hardening-check says no.
#   Branch Protection: no (Debian 13 on; a protection of arm64, not of x86-64).
#   tests/package/package-hardening.sh TEST_NAME PACKAGE_DIR HARDENING_CHECK
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 TEST_NAME PACKAGE_DIR HARDENING_CHECK" >&2; exit 1; }
test_name=$1 package_dir=$2 check=$3
source "$(dirname "$0")/package-test.sh"
one_package "$package_dir"
work_folder
unpack_package "$package" "$work"
binary=$work/$(packaged_game "$work")

"$check" "$binary" >"$work/report" 2>&1 || true
sed "s|$work||" "$work/report"
missing=()
for protection in "Position Independent Executable" "Stack protected" \
    "Fortify Source functions" "Read-only relocations" "Immediate binding"; do
    grep -qE "^ $protection: yes" "$work/report" || missing+=("$protection")
done
[ ${#missing[@]} -eq 0 ] || fail "not protected: $(IFS=,; echo "${missing[*]}")"
passed="PIE, stack protector, fortify, relro, immediate binding"

if grep -qE '^ Control flow integrity: yes' "$work/report"; then
    passed+=", control flow (marked)"
elif readelf -h "$binary" | grep -qE '^ *Machine: .*X86-64'; then
    # The targets of the direct calls in .text, and how many begin with endbr64.
    read -r calls marked < <(objdump -d --no-show-raw-insn -j .text "$binary" | awk '
        $1 ~ /^[0-9a-f]+:$/ {
            address = substr($1, 1, length($1) - 1)
            first[address] = $2
            if ($2 == "call" && $3 ~ /^[0-9a-f]+$/) called[$3] = 1
        }
        END {
            for (target in called)
                if (target in first) { calls++; if (first[target] == "endbr64") marked++ }
            print calls + 0, marked + 0
        }')
    echo "$marked of the $calls functions the game calls directly begin with endbr64"
    [ "$calls" -gt 0 ] && [ $((2 * marked)) -gt "$calls" ] ||
        fail "the game's code is not built with control-flow protection (-fcf-protection):" \
            "$marked of $calls called functions begin with endbr64"
    passed+=", control flow (endbr64 in the game's code)"
else
    echo "$test_name: control flow not checked: hardening-check finds no mark, and only" \
        "x86-64 code is read for its landing pads"
fi
echo "$test_name: PASS ($passed)"
