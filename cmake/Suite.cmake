# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# The whole suite (the "suite" preset, which scripts/test.sh runs): the tests of this build, and
# as tests of it the other builds of CMakePresets.json, each through its own workflow preset: the
# sanitizer build (clang++, AddressSanitizer and UndefinedBehaviorSanitizer) and the static
# analysis. ctest runs them beside this build's own tests and prints how long each took.
add_test(NAME suite_sanitize COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/sanitize.sh
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_test(NAME suite_lint COMMAND ${CMAKE_COMMAND} --workflow --preset lint
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
# The longest first; ctest runs them side by side (the suite test preset's jobs), and this
# build's own tests in the gaps they leave.
set_tests_properties(suite_sanitize suite_lint PROPERTIES LABELS suite TIMEOUT 1800)
set_tests_properties(suite_lint PROPERTIES COST 3000)
set_tests_properties(suite_sanitize PROPERTIES COST 2000)
