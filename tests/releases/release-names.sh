#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# scripts/debian-release.sh names each release from what a system says of itself, as the
# systems themselves write it: /etc/debian_version first (point releases, testing and unstable
# alike read "*/sid"), /etc/os-release where that is missing, and "unknown:" with the system's
# own name for anything else.
set -euo pipefail
script=$(dirname "$0")/../../scripts/debian-release.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# name | /etc/debian_version | /etc/os-release (\n-separated) | expected
cases=(
    "Debian 12.11|12.11|ID=debian\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_CODENAME=bookworm|bookworm"
    "Debian 13.2|13.2|ID=debian\nPRETTY_NAME=\"Debian GNU/Linux 13 (trixie)\"\nVERSION_CODENAME=trixie|trixie"
    "unstable|forky/sid|ID=debian\nPRETTY_NAME=\"Debian GNU/Linux forky/sid\"\nVERSION_CODENAME=forky|sid"
    "testing before its release|trixie/sid|ID=debian\nPRETTY_NAME=\"Debian GNU/Linux trixie/sid\"\nVERSION_CODENAME=trixie|sid"
    "no debian_version||ID=debian\nPRETTY_NAME=\"Debian GNU/Linux 13 (trixie)\"\nVERSION_CODENAME=trixie|trixie"
    "Debian 14|14.1|ID=debian\nPRETTY_NAME=\"Debian GNU/Linux 14 (forky)\"\nVERSION_CODENAME=forky|unknown:Debian GNU/Linux 14 (forky)"
    "Ubuntu|trixie/sid|ID=ubuntu\nID_LIKE=debian\nPRETTY_NAME=\"Ubuntu 25.04\"\nVERSION_CODENAME=plucky|unknown:Ubuntu 25.04"
    "Fedora||ID=fedora\nPRETTY_NAME=\"Fedora Linux 43\"\nVERSION_ID=43|unknown:Fedora Linux 43"
    "a Debian root without os-release|12.5||bookworm"
    "an empty root|||unknown:no /etc/os-release"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name version osrelease expected <<<"$entry"
    root="$scratch/$name"
    mkdir -p "$root/etc"
    [ -z "$version" ] || printf '%s\n' "$version" >"$root/etc/debian_version"
    [ -z "$osrelease" ] || printf '%b\n' "$osrelease" >"$root/etc/os-release"
    actual=$(bash "$script" "$root")
    if [ "$actual" = "$expected" ]; then
        echo "ok: $name: $actual"
    else
        echo "FAIL: $name: $actual, where $expected was expected"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "release_names: every system named as expected"
