# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Run by cpack for each package kind once the project is installed into its staging folder and
# before the package is made of it: every staged file and folder gets the package's one time,
# SOURCE_DATE_EPOCH (cmake/CPackProjectConfig.cmake puts it in the environment). The .deb and
# the .rpm thus carry the same times, whatever times the build or the copy of the sources gave
# their files, and whichever packaging tool reads them.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is '$ENV{SOURCE_DATE_EPOCH}', not a number of seconds")
endif()
execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec
                        touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not give the staged files the time $ENV{SOURCE_DATE_EPOCH}")
endif()
