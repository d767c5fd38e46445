#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Copies the game's sources as a release tarball holds them, for the tests that must see the
# sources alone (reproducible.sh builds two copies; tests/licences lints one):
#   tests/package/copy-sources.sh SOURCE_DIR DEST_DIR
# The sources are the files git keeps and the new ones it does not ignore. In a tree that is not
# a git repository (a tarball unpacked, a copy in another release's root) git still reads the
# tree's .gitignore files, through a throw-away repository of its own that leaves the tree as
# it is. Either way nothing inside a CMake build folder is copied, whatever the folder's name
# (it holds a CMakeCache.txt), nor the copy itself when DEST_DIR lies in the tree.
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $0 SOURCE_DIR DEST_DIR" >&2; exit 1; }
source=$(realpath "$1") dest=$2
command -v git >/dev/null || { echo "copy-sources: git not found (package git)" >&2; exit 1; }
mkdir -p "$dest"
dest=$(realpath "$dest")
list=$(mktemp)
trap 'rm -f "$list"; [ -z "${bare:-}" ] || rm -rf "$bare"' EXIT

cd "$source"
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$source" ]; then
    git ls-files -z --cached --others --exclude-standard >"$list"
else
    bare=$(mktemp -d)
    git init -q --bare "$bare"
    git --git-dir="$bare" --work-tree=. ls-files -z --others --exclude-standard >"$list"
fi
# The build folders in the tree (and the copy), as prefixes of the paths not to copy.
builds=$(find . \( -name CMakeCache.txt -printf '%h/\n' \) -o \( -path "./${dest#"$source"/}" -prune -printf '%p/\n' \) |
    sed 's|^\./||')
tr '\0' '\n' <"$list" | awk -v builds="$builds" '
    BEGIN { n = split(builds, prefix, "\n") }
    { for (i = 1; i <= n; i++) if (prefix[i] != "" && index($0, prefix[i]) == 1) next; print }' |
    while IFS= read -r file; do
        # A file git keeps but the tree has lost (deleted, not yet committed) is not a source.
        [ -e "$file" ] || [ -L "$file" ] || continue
        printf '%s\0' "$file"
    done | xargs -0 -r cp -P --parents -t "$dest"
