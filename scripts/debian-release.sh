#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Prints which Debian release this machine (or the root given as $1) runs, as the test command
# knows them: bookworm (Debian 12), trixie (Debian 13) or sid (unstable; testing reads the same,
# "*/sid", and is taken for it). Anything else, a system of Debian's family included, prints
# "unknown:" and what the system calls itself; the scripts then say so and still try.
set -euo pipefail
root=${1:-}
id="" codename="" pretty=""
if [ -r "$root/etc/os-release" ]; then
    # shellcheck disable=SC1091
    id=$(. "$root/etc/os-release" && echo "${ID:-}")
    codename=$(. "$root/etc/os-release" && echo "${VERSION_CODENAME:-}")
    pretty=$(. "$root/etc/os-release" && echo "${PRETTY_NAME:-}")
fi
version=$(cat "$root/etc/debian_version" 2>/dev/null || true)
if [ "${id:-debian}" = debian ]; then
    case "$version" in
    */sid)
        echo sid
        exit 0
        ;;
    12.* | bookworm)
        echo bookworm
        exit 0
        ;;
    13.* | trixie)
        echo trixie
        exit 0
        ;;
    esac
    if [ -n "$id" ]; then
        case "$codename" in
        bookworm | trixie | sid)
            echo "$codename"
            exit 0
            ;;
        esac
    fi
fi
if [ -n "$pretty" ]; then
    echo "unknown:$pretty"
elif [ -n "$version" ]; then
    echo "unknown:Debian $version"
else
    echo "unknown:no /etc/os-release"
fi
