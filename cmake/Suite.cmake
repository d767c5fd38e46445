# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# The whole suite (the "suite" preset, which scripts/test.sh runs): the tests of this build, and
# as tests of it the other builds of CMakePresets.json, each through its own workflow preset: the
# sanitizer build (clang++, AddressSanitizer and UndefinedBehaviorSanitizer) and the static
# analysis; and the test command again in a fresh root of each other supported Debian release
# (scripts/debian-root.sh). ctest runs them beside this build's own tests and prints how long
# each took.
option(KADRELO_SUITE_RELEASES "Run the test command in fresh roots of the other Debian releases" ON)

# The release this build runs on, as scripts/debian-release.sh names it.
execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/debian-release.sh
                OUTPUT_VARIABLE kadrelo_release OUTPUT_STRIP_TRAILING_WHITESPACE)
# The static analysis is configured for one release's clang-format, clang-tidy and cppcheck
# (newer versions bring checks and layouts of their own): it runs once, on that release, be it
# this machine or one of the roots.
set(KADRELO_LINT_RELEASE bookworm)

add_test(NAME suite_sanitize COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/sanitize.sh
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(suite_sanitize PROPERTIES LABELS suite TIMEOUT 3600 COST 2000)
if(kadrelo_release STREQUAL KADRELO_LINT_RELEASE)
    add_test(NAME suite_lint COMMAND ${CMAKE_COMMAND} --workflow --preset lint
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(suite_lint PROPERTIES LABELS suite TIMEOUT 3600 COST 3000)
endif()

if(KADRELO_SUITE_RELEASES)
    set(kadrelo_root_stages "")
    foreach(other IN ITEMS bookworm trixie sid)
        if(other STREQUAL kadrelo_release)
            continue()
        endif()
        if(other STREQUAL "bookworm")
            set(stage suite_debian12)
        elseif(other STREQUAL "trixie")
            set(stage suite_debian13)
        else()
            set(stage suite_unstable)
        endif()
        add_test(NAME ${stage}
                 COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/debian-root.sh ${other}
                         ${PROJECT_BINARY_DIR}/releases/${other}
                 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
        # Skipped, with the reason, where no root can be made; the longest stages of all.
        set_tests_properties(${stage} PROPERTIES LABELS suite TIMEOUT 5000 COST 4000
                                                 SKIP_RETURN_CODE 77)
        list(APPEND kadrelo_root_stages ${stage})
    endforeach()
    # Where lint's release is not this machine's, it runs in that release's root (the
    # suite-in-root preset there registers it, as above).
    # On a small machine the two roots take turns: each builds and tests on every core, and
    # side by side with the host's own stages they would only wait for each other, with the
    # tests' time limits running.
    execute_process(COMMAND nproc OUTPUT_VARIABLE kadrelo_cores OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(kadrelo_cores LESS 8)
        set_tests_properties(${kadrelo_root_stages} PROPERTIES RESOURCE_LOCK kadrelo_release_roots)
    endif()
endif()

# The README's play command, as a player runs it on this release: it builds the game in
# build-play/ and shows its window, which quits once painted (tests/play).
kadrelo_add_tool_test(NAME suite_play
    COMMAND ${KADRELO_PYTHON} ${PROJECT_SOURCE_DIR}/tests/play/play_command.py ${PROJECT_SOURCE_DIR}
    PROGRAMS ${KADRELO_X_SESSION_PROGRAMS}
    FILES ${KADRELO_X_SESSION_FILES}
    PYTHON_MODULES ${KADRELO_X_SESSION_MODULES}
    TIMEOUT 1600 LABELS suite)
