# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Read by cpack once for each package kind, before it installs the project into its staging
# folder. A Debian package follows Debian's games policy, so its game is always in /usr/games,
# whatever KADRELO_INSTALL_GAMEDIR asks of `cmake --install`. cpack passes none of its own
# settings to the install scripts it runs; the environment of its process is the one channel
# to app/CMakeLists.txt's install rule.
# Its Debian copyright and changelog go into the Debian package alone (data/CMakeLists.txt).
if(CPACK_GENERATOR STREQUAL "DEB")
    set(ENV{KADRELO_PACKAGE_GAMEDIR} games)
    set(ENV{KADRELO_DEBIAN_PACKAGE} 1)
else()
    unset(ENV{KADRELO_PACKAGE_GAMEDIR})
    unset(ENV{KADRELO_DEBIAN_PACKAGE})
endif()

# One time for every file in the package (cmake/Packaging.cmake), unless the builder named one.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND DEFINED CPACK_KADRELO_SOURCE_DATE_EPOCH)
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_KADRELO_SOURCE_DATE_EPOCH})
endif()
