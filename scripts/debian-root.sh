#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Runs the test command in a fresh root of another Debian release, made from Debian's mirror:
#
#   bash scripts/debian-root.sh trixie|sid|bookworm [WORK_DIR] [-- COMMAND ...]
#
# The root is made once with mmdebstrap and the packages of scripts/packages.sh, and kept in
# $KADRELO_ROOTS_DIR (/var/cache/kadrelo/roots) for a day; a root made from another package
# list is made anew. Each run lays a copy of this tree (tracked and new files, no build folder)
# over the kept root with an overlay in WORK_DIR, so runs side by side never share a build, and
# the kept root stays as it was made. Inside, in its own mount, process and network namespaces
# (so an Orca or an X server of the host is not seen there), it runs
# `bash scripts/test.sh --preset suite-in-root`: the default build and its tests and the
# sanitizer build, but not the other releases again. Given a COMMAND, it runs that in /src of
# the root instead (say `-- bash` to look around, or `-- cmake --workflow --preset fast`); with
# KADRELO_KEEP_ROOT_RUN=1 the run's overlay is kept, and the next run in the same WORK_DIR goes
# on with its builds, the tree copied over it anew.
#
# Exits 77 (skipped) with the reason when it cannot run: not root and no sudo without a
# password, mmdebstrap missing, the mirror not answering, or the root not made.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD

release=${1:-}
case "$release" in
bookworm | trixie | sid) ;;
*)
    echo "usage: bash scripts/debian-root.sh bookworm|trixie|sid [WORK_DIR]" >&2
    exit 2
    ;;
esac
shift
work=$source/build/releases/$release
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
    work=$1
    shift
fi
[ "${1:-}" != "--" ] || shift
command=("$@")
[ ${#command[@]} -gt 0 ] || command=(bash scripts/test.sh --preset suite-in-root)

skip() {
    echo "skipped: the Debian $release stage: $*"
    exit 77
}

if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        exec sudo -n --preserve-env=KADRELO_ROOTS_DIR,KADRELO_DEBIAN_MIRROR,KADRELO_KEEP_ROOT_RUN,CI \
            bash "$source/scripts/debian-root.sh" "$release" "$work" -- "${command[@]}"
    fi
    skip "making a Debian root needs root, or sudo without a password (run the test command as root or through sudo)"
fi
command -v mmdebstrap >/dev/null 2>&1 ||
    skip "mmdebstrap is missing (apt-get install mmdebstrap)"
command -v unshare >/dev/null 2>&1 || skip "unshare is missing (apt-get install util-linux)"
grep -qw overlay /proc/filesystems 2>/dev/null || modprobe overlay 2>/dev/null ||
    skip "this kernel has no overlay file system, which the run lays over the kept root"

# The mirror apt already uses here, or the one named in KADRELO_DEBIAN_MIRROR.
mirror=${KADRELO_DEBIAN_MIRROR:-}
if [ -z "$mirror" ]; then
    mirror=$(sed -n 's/^URIs: *\(http[^ ]*\/debian\/*\)$/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
fi
if [ -z "$mirror" ]; then
    mirror=$(sed -n 's/^deb  *\(http[^ ]*\/debian\/*\) .*/\1/p' /etc/apt/sources.list 2>/dev/null | head -n 1)
fi
mirror=${mirror:-http://deb.debian.org/debian}
mirror=${mirror%/}
if ! python3 - "$mirror/dists/$release/InRelease" <<'EOF'; then
import sys, urllib.request
try:
    with urllib.request.urlopen(sys.argv[1], timeout=20) as answer:
        answer.read(1)
except Exception as error:  # any failure: the stage is skipped with it named
    print(f"{sys.argv[1]}: {error}", file=sys.stderr)
    sys.exit(1)
EOF
    skip "Debian's mirror $mirror does not answer for $release (set KADRELO_DEBIAN_MIRROR to one that does)"
fi

# --- The kept root -----------------------------------------------------------------------------
source scripts/packages.sh
packages=("${KADRELO_BUILD_PACKAGES[@]}" "${KADRELO_TEST_PACKAGES[@]}")
wanted=$(printf '%s\n' "$release" "${packages[@]}" | sha256sum | cut -c1-16)
roots=${KADRELO_ROOTS_DIR:-/var/cache/kadrelo/roots}
mkdir -p "$roots"
root=""
fresh_root() {
    # The newest kept root of this release and package list, if it is younger than a day.
    local candidate
    for candidate in $(ls -1d "$roots/$release-$wanted-"* 2>/dev/null | sort -r); do
        [ -f "$candidate/.kadrelo-root-made" ] || continue
        if [ -n "$(find "$candidate/.kadrelo-root-made" -mmin -1440)" ]; then
            root=$candidate
            return 0
        fi
    done
    return 1
}
exec 9>"$roots/$release.lock"
flock 9
if ! fresh_root; then
    root="$roots/$release-$wanted-$(date -u +%Y%m%d%H%M%S)"
    echo "making a Debian $release root from $mirror in $root (a few minutes)"
    log="$roots/$(basename "$root").log"
    # Services never start in the root (policy-rc.d), the root has a machine id for D-Bus, and
    # sid's Release file may be past its Valid-Until date on a mirror.
    if ! mmdebstrap --mode=root --variant=apt --format=directory \
        --aptopt='Acquire::Check-Valid-Until "false"' \
        --aptopt='APT::Install-Recommends "false"' \
        --essential-hook='printf "#!/bin/sh\nexit 101\n" > "$1/usr/sbin/policy-rc.d"; chmod 755 "$1/usr/sbin/policy-rc.d"' \
        --include="$(
            IFS=,
            echo "${packages[*]}"
        )" \
        --customize-hook='dbus-uuidgen > "$1/etc/machine-id" 2>/dev/null || cat /proc/sys/kernel/random/uuid | tr -d - > "$1/etc/machine-id"' \
        "$release" "$root" "$mirror" >"$log" 2>&1; then
        tail -n 20 "$log"
        rm -rf "$root"
        skip "the root could not be made (mmdebstrap's log: $log)"
    fi
    touch "$root/.kadrelo-root-made"
    # Roots older than two days are no longer used by any run.
    find "$roots" -maxdepth 1 -name "$release-*" -type d -mmin +2880 -exec rm -rf {} + 2>/dev/null || true
fi
flock -u 9
actual=$(bash scripts/debian-release.sh "$root")
[ "$actual" = "$release" ] || skip "the root made for $release says it is $actual"
echo "the Debian $release root: $root, made $(date -u -r "$root/.kadrelo-root-made" '+%Y-%m-%d %H:%M UTC')"

# --- This run's overlay ------------------------------------------------------------------------
if [ -z "${KADRELO_KEEP_ROOT_RUN:-}" ] || [ ! -d "$work/upper/src" ]; then
    rm -rf "$work"
fi
mkdir -p "$work/upper/src" "$work/work" "$work/merged"
git -C "$source" ls-files -z --cached --others --exclude-standard |
    tar -C "$source" --null -T - -cf - | tar -C "$work/upper/src" -xf -
# A repository of its own, its one commit dated as this tree's last, so that what asks git (the
# sources a release tarball holds, the packages' time stamp) finds the same there.
(
    cd "$work/upper/src"
    git init -q
    git add -A
    when=$(git -C "$source" log -1 --format=%cI 2>/dev/null || date -u -Iseconds)
    GIT_AUTHOR_DATE=$when GIT_COMMITTER_DATE=$when git -c user.name=kadrelo -c user.email=kadrelo@localhost \
        commit -q --allow-empty --no-gpg-sign -m "the tree under test"
)
status=0
# The run ends with this script: unshare itself passes a TERM on to nothing, but when it is killed
# the namespace's first process, and with it every process of the run, is killed too
# (--kill-child); ctest's time-out and an interrupt end it that way.
unshare_pid=""
exec 3<&0
trap '[ -z "$unshare_pid" ] || kill -KILL "$unshare_pid" 2>/dev/null; exit 143' TERM INT HUP
unshare --mount --pid --net --fork --kill-child -- bash -euo pipefail -c '
    root=$1 work=$2
    mount --make-rprivate /
    mount -t overlay overlay -o "lowerdir=$root,upperdir=$work/upper,workdir=$work/work" "$work/merged"
    merged=$work/merged
    mount -t proc proc "$merged/proc"
    mount -t sysfs sysfs "$merged/sys"
    mount --rbind /dev "$merged/dev"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$merged/dev/pts" 2>/dev/null || true
    mount -t tmpfs tmpfs "$merged/dev/shm"
    mount -t tmpfs tmpfs "$merged/tmp"
    mount -t tmpfs tmpfs "$merged/run"
    ip link set lo up 2>/dev/null || true
    exec chroot "$merged" /usr/bin/env -i HOME=/root USER=root LOGNAME=root TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 CI="${CI:-}" \
        bash -c "cd /src && exec \"\$@\"" kadrelo-in-root "${@:3}"
' kadrelo-root "$root" "$work" "${command[@]}" <&3 &
unshare_pid=$!
wait "$unshare_pid" || status=$?
unshare_pid=
# What the root's ctest runs logged stays beside the run, for a look after a pass too.
for build in build build-asan; do
    if [ -f "$work/upper/src/$build/Testing/Temporary/LastTest.log" ]; then
        cp "$work/upper/src/$build/Testing/Temporary/LastTest.log" "$work/$build-LastTest.log"
    fi
done
if [ -z "${KADRELO_KEEP_ROOT_RUN:-}" ]; then
    rm -rf "$work/upper" "$work/work"
fi
exit "$status"
