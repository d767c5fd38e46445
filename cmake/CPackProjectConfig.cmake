# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Read by cpack once for each package kind, before it installs the project into its staging
# folder. Each package keeps the game where its distributions keep games, whatever
# KADRELO_INSTALL_GAMEDIR asks of `cmake --install`: Debian's games policy says /usr/games, while
# Fedora and openSUSE keep them in /usr/bin. cpack passes none of its own settings to the install
# scripts it runs; the environment of its process is the one channel to the install rules
# (app/CMakeLists.txt), which also learn the package's kind from it: its Debian copyright and
# changelog go into the .deb alone, the licence in /usr/share/licenses into the .rpm alone
# (data/CMakeLists.txt).
if(CPACK_GENERATOR STREQUAL "DEB")
    set(ENV{KADRELO_PACKAGE_GAMEDIR} games)
    set(ENV{KADRELO_PACKAGE} DEB)
elseif(CPACK_GENERATOR STREQUAL "RPM")
    set(ENV{KADRELO_PACKAGE_GAMEDIR} bin)
    set(ENV{KADRELO_PACKAGE} RPM)
else()
    unset(ENV{KADRELO_PACKAGE_GAMEDIR})
    unset(ENV{KADRELO_PACKAGE})
endif()

# One time for every file in the package (cmake/Packaging.cmake), unless the builder named one.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND DEFINED CPACK_KADRELO_SOURCE_DATE_EPOCH)
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_KADRELO_SOURCE_DATE_EPOCH})
endif()
