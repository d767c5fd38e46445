# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Debian package of Kadrelo, made by CPack from the install rules:
#   cmake -S . -B build -G Ninja && cmake --build build && (cd build && cpack -G DEB)
# gives build/kadrelo_<version>_<arch>.deb. Include this file after every install() rule.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kadrelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "デジタル工房Tallowfen")
set(CPACK_PACKAGE_CONTACT "デジタル工房Tallowfen <kadrelo@tallowfen.github.io>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tallowfen.github.io/kadrelo/")
# The summary stays under 80 characters and the description's lines under 80 columns, as
# Debian's tools show them (lintian warns on longer ones).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "code-breaking game: crack the four-digit code with hits and blows")
set(CPACK_PACKAGE_DESCRIPTION "\
Kadrelo hides a secret code of four different digits. After every guess\n\
it tells how many digits are right and in the right place (hits) and how\n\
many are right but in the wrong place (blows). Crack the code in as few\n\
tries as you can, dragging digit tiles into four slots or typing digits.\n\
The game's texts are in Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Read by cpack before it installs into its staging folder: keeps the game in /usr/games in
# the .deb whatever KADRELO_INSTALL_GAMEDIR says (app/CMakeLists.txt).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackProjectConfig.cmake)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# What the binary links against comes from dpkg-shlibdeps when it is there (it is part of
# dpkg-dev); what it only loads or uses at run time is named here: the xcb platform plugin and
# the fonts the windows ask for (either IPA Gothic draws the Japanese: toolkit/Fonts.cpp).
set(kadrelo_runtime_depends
    "qt6-qpa-plugins, fonts-ipafont-gothic | fonts-ipaexfont-gothic, fonts-comic-neue")
find_program(KADRELO_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(KADRELO_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${kadrelo_runtime_depends}")
else()
    message(STATUS "dpkg-shlibdeps not found (dpkg-dev): the .deb names its library Depends by hand")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libc6, libstdc++6, ${kadrelo_runtime_depends}")
endif()

# Without the Wayland platform plugin Qt draws the game through XWayland, which works: so
# the plugin is recommended, not required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# Reproducible: the same commit gives the same package, byte for byte, wherever and whenever it
# is built. Every file in it carries one time: SOURCE_DATE_EPOCH when the builder sets it, else
# the time of the last commit, else (a release tarball, no git) the changelog's latest entry.
# cpack reads it from its environment (cmake/CPackProjectConfig.cmake sets it there).
find_package(Git QUIET)
set(kadrelo_epoch "")
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --show-toplevel
                    OUTPUT_VARIABLE kadrelo_git_top OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE kadrelo_git_status ERROR_QUIET)
    # Only our own repository counts, not one that a tarball happens to be unpacked in.
    if(kadrelo_git_status EQUAL 0 AND kadrelo_git_top STREQUAL PROJECT_SOURCE_DIR)
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                        OUTPUT_VARIABLE kadrelo_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                        ERROR_QUIET)
    endif()
endif()
if(NOT kadrelo_epoch MATCHES "^[0-9]+$")
    file(STRINGS ${PROJECT_SOURCE_DIR}/data/doc/changelog kadrelo_signoff
         REGEX "^ -- .*>  " LIMIT_COUNT 1 ENCODING UTF-8)
    string(REGEX REPLACE "^ -- .*>  " "" kadrelo_changelog_date "${kadrelo_signoff}")
    execute_process(COMMAND date -u -d "${kadrelo_changelog_date}" +%s
                    OUTPUT_VARIABLE kadrelo_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(kadrelo_epoch MATCHES "^[0-9]+$")
    set(CPACK_KADRELO_SOURCE_DATE_EPOCH ${kadrelo_epoch})
else()
    message(WARNING "No time for the package's files (no git, no dated changelog entry): "
                    "set SOURCE_DATE_EPOCH to make it reproducible")
endif()

include(CPack)
