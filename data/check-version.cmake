# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Every document that names Kadrelo's version must name the project's, the one typed in
# project() in the top CMakeLists.txt. The program and the About box read it from a generated
# header, and the AppStream metadata and the manual pages are written from templates, so those
# can only be wrong where the templates type a version of their own. The changelog and the
# Markdown documents are written by hand: they are checked statement by statement.
#   cmake -DVERSION=0.20 -DSOURCE_DIR=path/to/source -P data/check-version.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED VERSION OR NOT DEFINED SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DVERSION=x.y -DSOURCE_DIR=path/to/source -P check-version.cmake")
endif()

# The places known to name the version, each of which must still be found:
#   file|a regular expression whose first group is the version|first or every match|the value
# "first" reads only the first match: the changelog's and the metadata's newest entries come
# first, and the older ones keep the versions they were. "template" is where the build writes
# the version in; a version typed there would be written out instead of the project's.
set(number "[0-9]+(\\.[0-9]+)+")
set(places
    "data/doc/changelog|^kadrelo \\(([^)]*)\\)|first|version"
    "NEWS.md|\n## ([^ \n]*)|first|version"
    "docs/DESKTOP.md|kadrelo_(${number})_|every|version"
    "docs/DESKTOP.md|[Vv]ersion (${number})|every|version"
    "docs/DEPARTURES.md|all say (${number})|every|version"
    "data/io.github.tallowfen.Kadrelo.metainfo.xml.in|<release version=\"([^\"]*)\"|first|template"
    "data/man/kadrelo.6.in|\n\\.TH [^\n]*\"Kadrelo ([^\"]*)\"|first|template"
    "data/man/ja/kadrelo.6.in|\n\\.TH [^\n]*\"Kadrelo ([^\"]*)\"|first|template"
)
# Beyond those, any way of stating a version in the Markdown documents, wherever it is written.
set(statements "[Vv]ersion (${number})" "kadrelo_(${number})_" "kadrelo-(${number})-" "Kadrelo (${number})")

set(failures "")

# Checks the version each match of `regex` in `file` names; `which` is first or every. A place
# that is `required` must be found.
function(check_place file regex which expected required)
    if(NOT EXISTS "${SOURCE_DIR}/${file}")
        list(APPEND failures "${file} does not exist")
        set(failures "${failures}" PARENT_SCOPE)
        return()
    endif()
    file(READ "${SOURCE_DIR}/${file}" text)
    string(REGEX MATCHALL "${regex}" matches "${text}")
    if(matches STREQUAL "" AND required)
        list(APPEND failures "${file} no longer names the version as /${regex}/")
    elseif(NOT matches STREQUAL "" AND which STREQUAL "first")
        list(GET matches 0 matches)
    endif()
    foreach(match IN LISTS matches)
        string(REGEX MATCH "${regex}" match "${match}")
        string(STRIP "${match}" shown)
        if(CMAKE_MATCH_1 STREQUAL expected)
            message("ok   ${file}: ${shown}")
        else()
            list(APPEND failures "${file} names ${CMAKE_MATCH_1}, not ${expected}: ${shown}")
        endif()
    endforeach()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

foreach(place IN LISTS places)
    string(REPLACE "|" ";" fields "${place}")
    list(GET fields 0 file)
    list(GET fields 1 regex)
    list(GET fields 2 which)
    list(GET fields 3 kind)
    if(kind STREQUAL "template")
        set(expected "@PROJECT_VERSION@")
    else()
        set(expected "${VERSION}")
    endif()
    check_place("${file}" "${regex}" ${which} "${expected}" TRUE)
endforeach()

file(GLOB documents RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.md" "${SOURCE_DIR}/docs/*.md")
foreach(document IN LISTS documents)
    foreach(regex IN LISTS statements)
        if(NOT "${document}|${regex}|every|version" IN_LIST places)
            check_place("${document}" "${regex}" every "${VERSION}" FALSE)
        endif()
    endforeach()
endforeach()

if(failures)
    foreach(failure IN LISTS failures)
        message("FAIL ${failure}")
    endforeach()
    list(LENGTH failures count)
    message(FATAL_ERROR "${count} statement(s) of the version do not name ${VERSION}")
endif()
