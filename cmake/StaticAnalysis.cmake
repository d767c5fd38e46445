# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# The static-analysis build (the "lint" preset): clang-format, clang-tidy and cppcheck over all
# of our code, each a test of this build, run by scripts/static_analysis.py. Configure it as a
# unity build: clang-tidy then walks the headers once per target instead of once per file.
# Build the target lint_prerequisites first: clang-tidy reads what moc writes.

add_custom_target(lint_prerequisites DEPENDS kadrelo_toolkit_autogen kadrelo_forms_autogen)
# moc reads headers only: it need not wait for the libraries the windows link to be compiled,
# which is all this build would otherwise compile.
set_target_properties(kadrelo_toolkit kadrelo_forms PROPERTIES AUTOGEN_ORIGIN_DEPENDS OFF)

set(kadrelo_analysis ${KADRELO_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/static_analysis.py)
kadrelo_add_tool_test(NAME clang_format
    COMMAND ${kadrelo_analysis} format ${PROJECT_SOURCE_DIR}
    PROGRAMS clang-format FILES ${KADRELO_PYTHON}
    TIMEOUT 120 LABELS lint)
kadrelo_add_tool_test(NAME clang_tidy
    COMMAND ${kadrelo_analysis} tidy ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
    PROGRAMS clang-tidy FILES ${KADRELO_PYTHON}
    TIMEOUT 3000 LABELS lint)
kadrelo_add_tool_test(NAME cppcheck
    COMMAND ${kadrelo_analysis} cppcheck ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
    PROGRAMS cppcheck FILES ${KADRELO_PYTHON}
    TIMEOUT 1200 LABELS lint)
# Both write the per-file compilation database; one after the other.
set_tests_properties(clang_tidy cppcheck PROPERTIES RESOURCE_LOCK per_file_database)
