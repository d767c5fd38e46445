# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# The Debian packages the game needs, sourced by the play and test commands.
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
    clang
    clang-format clang-tidy cppcheck valgrind
    desktop-file-utils appstream imagemagick
)
