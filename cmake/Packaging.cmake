# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# The Debian and RPM packages of Kadrelo, made by CPack from the install rules:
#   cmake -S . -B build -G Ninja && cmake --build build && (cd build && cpack -G DEB)
# gives build/kadrelo_<version>_<arch>.deb, and `cpack -G RPM` build/kadrelo-<version>-1.<arch>.rpm
# (plain `cpack` makes both, or the .deb alone where rpmbuild is missing). Both come from the
# same build: one version (project()), one set of hardening flags (cmake/Hardening.cmake), one
# time for their files (below). Include this file after every install() rule.

find_program(KADRELO_RPMBUILD rpmbuild)
if(KADRELO_RPMBUILD)
    set(CPACK_GENERATOR DEB RPM)
else()
    message(STATUS "rpmbuild not found (Debian package rpm): cpack makes the .deb alone, no .rpm")
    set(CPACK_GENERATOR DEB)
endif()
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
# the .deb and in /usr/bin in the .rpm, whatever KADRELO_INSTALL_GAMEDIR says
# (app/CMakeLists.txt).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackProjectConfig.cmake)
# Stripped as the distributions' own tools strip (app/CMakeLists.txt also drops .comment).
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# What the binary links against comes from dpkg-shlibdeps when it is there (it is part of
# dpkg-dev). What it only loads or uses at run time, which no tool sees in the binary, is added
# here: Qt's platform plugins and the fonts the windows ask for (either IPA Gothic draws the
# Japanese: forms/Fonts.cpp).
#
# A plugin is named by the package that holds its file on the building system, as
# dpkg-shlibdeps names a library's. The xcb plugin is required (the windows need it under X11).
# What Qt needs to draw the game on Wayland itself is only recommended (without it Qt draws the
# game through XWayland, which works): the Wayland platform plugin, the xdg-shell integration
# that every desktop compositor speaks, and the decorations Qt draws (bradient) where the
# compositor draws none. On Debian 12, 13 and unstable the xcb plugin comes with libqt6gui6,
# which the game links anyway, so nothing is added for it there. The Wayland plugins all come
# with qt6-wayland on 12 and 13; unstable splits them into libqt6waylandclient6 (the platform
# plugin and the decorations) and libqt6wlshellintegration6 (xdg-shell), and its qt6-wayland
# keeps Qt's Wayland compositor parts, which the game does not need.
find_program(KADRELO_DPKG_QUERY dpkg-query)
# _kadrelo_debian_packages(OUT FILE...): the packages dpkg records as holding the files.
function(_kadrelo_debian_packages out)
    set(packages "")
    foreach(file IN LISTS ARGN)
        if(NOT KADRELO_DPKG_QUERY OR NOT EXISTS "${file}")
            continue()
        endif()
        execute_process(COMMAND ${KADRELO_DPKG_QUERY} -S ${file} OUTPUT_VARIABLE found
                        RESULT_VARIABLE status ERROR_QUIET)
        # "libqt6gui6:amd64: /usr/lib/...", after any "diversion by ..." lines.
        string(REPLACE "\n" ";" found "${found}")
        foreach(line IN LISTS found)
            if(status EQUAL 0 AND NOT line MATCHES "^diversion by " AND line MATCHES "^([^:, ]+)")
                list(APPEND packages ${CMAKE_MATCH_1})
            endif()
        endforeach()
    endforeach()
    if(packages)
        list(REMOVE_DUPLICATES packages)
    endif()
    set(${out} "${packages}" PARENT_SCOPE)
endfunction()

set(kadrelo_qt_libraries "")
foreach(library Widgets Gui Core)
    get_target_property(location Qt6::${library} LOCATION)
    list(APPEND kadrelo_qt_libraries ${location})
endforeach()
_kadrelo_debian_packages(kadrelo_linked_packages ${kadrelo_qt_libraries})
set(kadrelo_qt_platforms ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms)
_kadrelo_debian_packages(kadrelo_xcb_packages ${kadrelo_qt_platforms}/libqxcb.so)
if(NOT kadrelo_xcb_packages)
    message(STATUS "No package here holds ${kadrelo_qt_platforms}/libqxcb.so: the .deb asks for "
                   "no package for Qt's xcb platform plugin")
else()
    list(JOIN kadrelo_linked_packages ", " kadrelo_linked_text)
    message(STATUS "Qt's xcb platform plugin comes with ${kadrelo_xcb_packages} "
                   "(the Qt libraries the game links: ${kadrelo_linked_text})")
    if(kadrelo_linked_packages)
        list(REMOVE_ITEM kadrelo_xcb_packages ${kadrelo_linked_packages})
    endif()
endif()
file(GLOB kadrelo_wayland_plugins ${kadrelo_qt_platforms}/libqwayland*.so)
list(APPEND kadrelo_wayland_plugins
     ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/wayland-shell-integration/libxdg-shell.so
     ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/wayland-decoration-client/libbradient.so)
_kadrelo_debian_packages(kadrelo_wayland_packages ${kadrelo_wayland_plugins})
if(NOT kadrelo_wayland_packages)
    message(STATUS "No package here holds Qt's Wayland plugins: the .deb recommends qt6-wayland, "
                   "which holds or brings them on Debian 12, 13 and unstable")
    set(kadrelo_wayland_packages qt6-wayland)
else()
    list(JOIN kadrelo_wayland_packages ", " kadrelo_wayland_text)
    message(STATUS "Qt's Wayland plugins come with ${kadrelo_wayland_text}")
endif()

set(kadrelo_runtime_packages ${kadrelo_xcb_packages}
     "fonts-ipafont-gothic | fonts-ipaexfont-gothic" fonts-comic-neue)
list(JOIN kadrelo_runtime_packages ", " kadrelo_runtime_depends)
find_program(KADRELO_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(KADRELO_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${kadrelo_runtime_depends}")
else()
    message(STATUS "dpkg-shlibdeps not found (dpkg-dev): the .deb names its library Depends by hand")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libc6, libstdc++6, ${kadrelo_runtime_depends}")
endif()
list(JOIN kadrelo_wayland_packages ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)

# The RPM package, for Fedora, openSUSE and their kin: the game in /usr/bin, where they keep
# games, and the licence in /usr/share/licenses/kadrelo (data/CMakeLists.txt).
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
# The RPM family writes its summaries as titles (rpmlint warns on a lower-case start, as lintian
# would on an upper-case one).
string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 0 1 kadrelo_first)
string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 1 -1 kadrelo_rest)
string(TOUPPER "${kadrelo_first}" kadrelo_first)
set(CPACK_RPM_PACKAGE_SUMMARY "${kadrelo_first}${kadrelo_rest}")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_RELEASE 1)
# Installed where its launcher entry, metainfo and icons are looked for, never elsewhere.
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP "Amusements/Games")
set(CPACK_RPM_PACKAGE_URL "${CPACK_PACKAGE_HOMEPAGE_URL}")
set(CPACK_RPM_COMPRESSION_TYPE xz)
# The libraries the game links are found by rpmbuild, by their sonames (libQt6Widgets.so.6()
# (64bit), ...), which the Qt packages of every RPM distribution provide. The fonts are named
# by the capabilities fontconfig gives every font package there: font(<family, lower case, no
# spaces>), so either IPA Gothic face and Comic Neue whatever their packages are called.
# (docs/RELEASING.md names the packages.)
set(CPACK_RPM_PACKAGE_REQUIRES "(font(ipapgothic) or font(ipaexgothic)), font(comicneue)")
# The folders the package puts files in belong to the system (filesystem, hicolor-icon-theme,
# man): the package owns its files and its licence folder only.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/metainfo /usr/share/licenses
    /usr/share/icons /usr/share/icons/hicolor /usr/share/man /usr/share/man/man6
    /usr/share/man/ja /usr/share/man/ja/man6)
foreach(folder IN LISTS KADRELO_ICON_SIZES ITEMS scalable)
    if(folder MATCHES "^[0-9]+$")
        set(folder ${folder}x${folder})
    endif()
    list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
         /usr/share/icons/hicolor/${folder} /usr/share/icons/hicolor/${folder}/apps)
endforeach()
set(CPACK_RPM_USER_FILELIST "%license /usr/share/licenses/kadrelo/LICENSE")
# Where rpmbuild was run is nobody's business in the package: a fixed build host, and the
# package's time (below) as its build time and as the latest time of any file in it (rpmbuild
# strips the game once more after cpack staged it). No /usr/lib/.build-id links: there is no
# debuginfo package for them to lead to, and the .deb has none either.
set(CPACK_RPM_SPEC_MORE_DEFINE "\
%define packager ${CPACK_PACKAGE_CONTACT}
%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _build_id_links none")

# Reproducible: the same commit gives the same package, byte for byte, wherever and whenever it
# is built. Every file in it carries one time: SOURCE_DATE_EPOCH when the builder sets it, else
# the time of the last commit, else (a release tarball, no git) the changelog's latest entry.
# cpack reads it from its environment (cmake/CPackProjectConfig.cmake sets it there), and every
# staged file gets it before either package is made (cmake/CPackOneTime.cmake).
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

set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackOneTime.cmake)

include(CPack)
