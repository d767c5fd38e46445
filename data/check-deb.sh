#!/usr/bin/env bash
# Checks a built Kadrelo .deb without installing it:
#   1. unpacks it (dpkg -x) into a temporary root;
#   2. checks the binary, launcher entry, AppStream metadata and every icon are where they
#      belong, and that the data files are byte-identical to the ones in this folder;
#   3. starts the unpacked binary on a virtual X server (xvfb-run) and waits for a window
#      titled "Kadrelo"; if the launcher entry names a StartupWMClass, the window's WM_CLASS
#      must contain it; then ends the game.
# Usage: data/check-deb.sh path/to/kadrelo_<version>_<arch>.deb
# Exit 0 when every check passes; otherwise non-zero, with a message on stderr.
# Needs: dpkg, xvfb-run and xauth (xvfb, xauth), xdotool, xprop (x11-utils), timeout.
set -euo pipefail

readonly app_id=io.github.tallowfen.Kadrelo
readonly title=Kadrelo
readonly wait_seconds=${KADRELO_CHECK_WAIT:-30}

fail() {
    echo "check-deb: FAIL: $*" >&2
    exit 1
}

# Step 3 runs inside xvfb-run: this script calls itself with --under-x ROOT.
if [ "${1:-}" = "--under-x" ]; then
    root=$2
    desktop=$root/usr/share/applications/$app_id.desktop
    # A private runtime folder, as a desktop session would give (Qt warns without one).
    XDG_RUNTIME_DIR=$root/run
    export XDG_RUNTIME_DIR
    mkdir -m 0700 -p "$XDG_RUNTIME_DIR"
    QT_QPA_PLATFORM=xcb "$root/usr/games/kadrelo" &
    pid=$!
    # Ends the game whatever happens below.
    trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
    if ! wid=$(timeout "$wait_seconds" xdotool search --sync --name "^$title\$" | head -n 1) ||
        [ -z "$wid" ]; then
        fail "no window titled '$title' appeared within ${wait_seconds}s"
    fi
    kill -0 "$pid" 2>/dev/null || fail "the game exited right after showing its window"
    echo "check-deb: window $wid titled '$(xdotool getwindowname "$wid")'"
    wm_class_wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop")
    if [ -n "$wm_class_wanted" ]; then
        wm_class=$(xprop -id "$wid" WM_CLASS)
        case "$wm_class" in
            *"\"$wm_class_wanted\""*) echo "check-deb: $wm_class" ;;
            *) fail "StartupWMClass=$wm_class_wanted but the window has $wm_class" ;;
        esac
    fi
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    trap - EXIT
    echo "check-deb: the game ran and was ended"
    exit 0
fi

[ $# -eq 1 ] || fail "usage: $0 path/to/kadrelo.deb"
deb=$1
[ -f "$deb" ] || fail "no such file: $deb"
for tool in dpkg-deb xvfb-run xauth xdotool xprop timeout; do
    command -v "$tool" >/dev/null 2>&1 ||
        fail "$tool not found (Debian: apt-get install dpkg xvfb xauth xdotool x11-utils coreutils)"
done

here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# 1. Unpack.
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x could not unpack $deb"
[ "$(dpkg-deb -f "$deb" Package)" = kadrelo ] || fail "the package is not named kadrelo"

# 2. The files. Expected: what this folder holds, at the paths the install rules give them.
share=$root/usr/share
[ -x "$root/usr/games/kadrelo" ] || fail "usr/games/kadrelo missing or not executable"
expect_same() { # expect_same SOURCE INSTALLED
    [ -f "$2" ] || fail "missing ${2#"$root"/}"
    cmp -s "$1" "$2" || fail "${2#"$root"/} differs from ${1#"$here"/}"
    echo "check-deb: ok ${2#"$root"/}"
}
expect_same "$here/$app_id.desktop" "$share/applications/$app_id.desktop"
expect_same "$here/$app_id.metainfo.xml" "$share/metainfo/$app_id.metainfo.xml"
expect_same "$here/icons/kadrelo.svg" "$share/icons/hicolor/scalable/apps/$app_id.svg"
pngs=0
for png in "$here"/icons/hicolor/*/apps/"$app_id.png"; do
    [ -f "$png" ] || fail "no rendered icons in $here/icons/hicolor"
    expect_same "$png" "$share/icons/${png#"$here"/icons/}"
    pngs=$((pngs + 1))
done
# The launcher's Exec and Icon must resolve inside the package.
exec_line=$(sed -n 's/^Exec=//p' "$share/applications/$app_id.desktop")
[ -x "$root/usr/games/${exec_line%% *}" ] || fail "Exec=$exec_line is not in usr/games"
icon_name=$(sed -n 's/^Icon=//p' "$share/applications/$app_id.desktop")
[ -n "$(find "$share/icons/hicolor" -name "$icon_name.png" -print -quit)" ] ||
    fail "Icon=$icon_name has no PNG in the package"
echo "check-deb: files in place (binary, launcher, metadata, SVG and $pngs PNG sizes)"

# 3. Run it.
xvfb-run -a bash "$0" --under-x "$root"
echo "check-deb: PASS $deb"
