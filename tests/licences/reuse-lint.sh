#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# reuse_lint: `reuse lint` on the sources alone, as a release tarball holds them
# (tests/package/copy-sources.sh): in a git repository reuse would leave out what git ignores
# by itself, but in a tree without git (another release's root, an unpacked tarball) it would
# lint every build folder's files too.
#   tests/licences/reuse-lint.sh SOURCE_DIR REUSE
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $0 SOURCE_DIR REUSE" >&2; exit 1; }
source=$1 reuse=$2
copy=$(mktemp -d "${TMPDIR:-/tmp}/kadrelo-reuse_lint.XXXXXXXX")
trap 'rm -rf "$copy"' EXIT
bash "$(dirname "$0")/../package/copy-sources.sh" "$source" "$copy/kadrelo" ||
    { echo "reuse_lint: FAIL: could not copy the sources" >&2; exit 1; }
echo "reuse_lint: $("$reuse" --version | sed -n 1p) on the $(find "$copy/kadrelo" -type f | wc -l) files of the sources"
"$reuse" --root "$copy/kadrelo" lint
