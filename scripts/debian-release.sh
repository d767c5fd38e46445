#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Prints which Debian release this machine (or the root given as $1) runs, as the test command
# knows them: bookworm (Debian 12), trixie (Debian 13) or sid (unstable; testing reads the same,
# "*/sid", and is taken for it). Anything else prints "unknown:" and what the system says it is;
# the scripts then say so and still try.
set -euo pipefail
root=${1:-}
version=$(cat "$root/etc/debian_version" 2>/dev/null || true)
codename=$( (. "$root/etc/os-release" 2>/dev/null && echo "${VERSION_CODENAME:-}") || true)
case "$version" in
12.* | bookworm*) echo bookworm ;;
13.* | trixie*) echo trixie ;;
*/sid) echo sid ;;
*)
    case "$codename" in
    bookworm | trixie | sid) echo "$codename" ;;
    *)
        pretty=$( (. "$root/etc/os-release" 2>/dev/null && echo "${PRETTY_NAME:-}") || true)
        echo "unknown:${pretty:-${version:-no /etc/os-release}}"
        ;;
    esac
    ;;
esac
