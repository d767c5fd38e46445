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
    mmdebstrap iproute2
)
