# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# kadrelo_add_tool_test: registers a test that needs programs, files or Python modules from
# outside the project (an X server, valgrind, AT-SPI, a compositor). When one is missing the
# test is still registered, but as one that prints what is missing and which Debian package
# brings it, and ends with ctest's skip code; ctest then lists it as skipped, with the reason.
#
#   kadrelo_add_tool_test(NAME name COMMAND command [args...]
#                         [PROGRAMS program...]        found on PATH
#                         [FILES absolute-path...]     must exist (plugins, helpers)
#                         [PYTHON_MODULES module...]   importable by KADRELO_PYTHON
#                         [TIMEOUT seconds] [LABELS label...] [ENVIRONMENT VAR=value...])
#
# A test written against tests/harness runs as "${KADRELO_PYTHON} script.py ...": name python3
# and Xlib among its needs. SKIP_RETURN_CODE 77 is set on every such test, so a driver may also
# skip itself at run time. Every such test finds the game's texts and colours, as the build
# wrote them from the rules (tests/facts), in the file KADRELO_FACTS names.

set(KADRELO_PYTHON /usr/bin/python3 CACHE FILEPATH
    "Python 3 for the tests that drive the real program (Debian's, with its python3-* modules)")

# Which Debian package brings what a test may need, for the skip reason.
set(_kadrelo_package_Xvfb xvfb)
set(_kadrelo_package_dbus-daemon dbus-daemon)
set(_kadrelo_package_valgrind valgrind)
set(_kadrelo_package_openbox openbox)
set(_kadrelo_package_localedef libc-bin)
set(_kadrelo_package_/usr/share/i18n/locales/ja_JP locales)
set(_kadrelo_package_/usr/share/i18n/charmaps/UTF-8.gz locales)
set(_kadrelo_package_weston weston)
set(_kadrelo_package_weston-screenshooter weston)
set(_kadrelo_package_convert imagemagick)
set(_kadrelo_package_dpkg-deb dpkg)
set(_kadrelo_package_dpkg dpkg)
set(_kadrelo_package_readelf binutils)
set(_kadrelo_package_lintian lintian)
set(_kadrelo_package_reuse reuse)
set(_kadrelo_package_hardening-check devscripts)
set(_kadrelo_package_rpm rpm)
set(_kadrelo_package_rpmbuild rpm)
set(_kadrelo_package_rpm2cpio rpm2cpio)
set(_kadrelo_package_cpio cpio)
set(_kadrelo_package_rpmlint rpmlint)
set(_kadrelo_package_desktop-file-validate desktop-file-utils)
set(_kadrelo_package_appstreamcli appstream)
set(_kadrelo_package_python3 python3)
set(_kadrelo_package_${KADRELO_PYTHON} python3)
set(_kadrelo_package_Xlib python3-xlib)
set(_kadrelo_package_pyatspi python3-pyatspi)
set(_kadrelo_package_gi python3-gi)
set(_kadrelo_package_/usr/libexec/at-spi-bus-launcher at-spi2-core)
set(_kadrelo_package_orca orca)
set(_kadrelo_package_speech-dispatcher speech-dispatcher)
set(_kadrelo_package_/usr/lib/speech-dispatcher-modules/sd_generic speech-dispatcher)
set(_kadrelo_package_/usr/include/X11/extensions/XTest.h libxtst-dev)
set(_kadrelo_package_/usr/include/X11/extensions/Xdamage.h libxdamage-dev)

function(_kadrelo_package_hint item out)
    if(DEFINED _kadrelo_package_${item})
        set(${out} "${item} (${_kadrelo_package_${item}})" PARENT_SCOPE)
    else()
        set(${out} "${item}" PARENT_SCOPE)
    endif()
endfunction()

function(kadrelo_add_tool_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TIMEOUT"
                          "COMMAND;PROGRAMS;FILES;PYTHON_MODULES;LABELS;ENVIRONMENT")
    if(NOT arg_NAME OR NOT arg_COMMAND)
        message(FATAL_ERROR "kadrelo_add_tool_test needs NAME and COMMAND")
    endif()

    set(missing "")
    foreach(program IN LISTS arg_PROGRAMS)
        string(MAKE_C_IDENTIFIER "KADRELO_TOOL_${program}" var)
        find_program(${var} ${program})
        if(NOT ${var})
            _kadrelo_package_hint(${program} hint)
            list(APPEND missing "${hint}")
        endif()
    endforeach()
    foreach(file IN LISTS arg_FILES)
        if(NOT EXISTS "${file}")
            _kadrelo_package_hint(${file} hint)
            list(APPEND missing "${hint}")
        endif()
    endforeach()
    foreach(module IN LISTS arg_PYTHON_MODULES)
        string(MAKE_C_IDENTIFIER "KADRELO_PYTHON_HAS_${module}" var)
        if(NOT DEFINED ${var})
            # find_spec looks the module up without importing it: no display or bus is touched.
            execute_process(COMMAND ${KADRELO_PYTHON} -c
                "import importlib.util as u, sys; sys.exit(0 if u.find_spec('${module}') else 1)"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
            if(result EQUAL 0)
                set(${var} TRUE CACHE INTERNAL "")
            else()
                set(${var} FALSE CACHE INTERNAL "")
            endif()
        endif()
        if(NOT ${var})
            _kadrelo_package_hint(${module} hint)
            list(APPEND missing "Python module ${hint} for ${KADRELO_PYTHON}")
        endif()
    endforeach()

    if(missing)
        list(JOIN missing ", " missing_text)
        set(reason "SKIP: ${arg_NAME} needs what is not installed: ${missing_text}")
        message(STATUS "${reason}")
        # The reason travels as $0 of the shell, so no quoting of it can go wrong.
        add_test(NAME ${arg_NAME} COMMAND /bin/sh -c "printf '%s\\n' \"$0\"; exit 77" "${reason}")
    else()
        add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
    endif()
    set_tests_properties(${arg_NAME} PROPERTIES SKIP_RETURN_CODE 77)
    if(arg_TIMEOUT)
        set_tests_properties(${arg_NAME} PROPERTIES TIMEOUT ${arg_TIMEOUT})
    endif()
    # "outside" marks every such test, so that the quick inner loop (the "fast" test preset) can
    # leave them all out.
    set_tests_properties(${arg_NAME} PROPERTIES LABELS "outside;${arg_LABELS}")
    set(environment KADRELO_FACTS=${KADRELO_FACTS_FILE} ${arg_ENVIRONMENT})
    set_tests_properties(${arg_NAME} PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# What every test on tests/harness's XSession needs, and what the accessibility bus adds.
set(KADRELO_X_SESSION_PROGRAMS Xvfb dbus-daemon)
set(KADRELO_X_SESSION_FILES ${KADRELO_PYTHON})
set(KADRELO_X_SESSION_MODULES Xlib)
set(KADRELO_ACCESSIBILITY_FILES /usr/libexec/at-spi-bus-launcher)
set(KADRELO_ACCESSIBILITY_MODULES pyatspi gi)
