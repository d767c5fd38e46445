# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# The Debian packages the game needs, sourced by the play and test commands and by the roots of
# the other releases (scripts/debian-root.sh), which get the same list. The names are alike on
# Debian 12, 13 and unstable. Sanitizer builds need clang's runtime (libclang-rt-dev), which is
# only a recommended package of clang from Debian 13 on, and llvm-symbolizer (llvm) for readable
# reports; the roots are made with mmdebstrap.
# shellcheck shell=bash
KADRELO_BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev
    fonts-ipafont-gothic fonts-comic-neue
)
KADRELO_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev librapidcheck-dev
    xvfb libx11-dev libxtst-dev libxdamage-dev openbox locales
    dbus-daemon at-spi2-core python3-pyatspi python3-gi python3-xlib
    orca speech-dispatcher
    weston qt6-wayland
    dpkg-dev binutils lintian man-db devscripts diffoscope-minimal reuse
    rpm rpm2cpio cpio rpmlint
    clang libclang-rt-dev llvm
    clang-format clang-tidy cppcheck valgrind
    desktop-file-utils appstream imagemagick
    mmdebstrap iproute2 git
)

# The releases the commands know. On any other they say so and still try: the names above are
# Debian's, and a release of Debian's family may well have them all.
KADRELO_RELEASE=$(bash "$(dirname "${BASH_SOURCE[0]}")/debian-release.sh")
case "$KADRELO_RELEASE" in
unknown:*)
    echo "note: this system (${KADRELO_RELEASE#unknown:}) is not one of the releases Kadrelo is" \
        "tested on (Debian 12, Debian 13, unstable); trying all the same with their package names." >&2
    ;;
esac
