# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# The protections Debian builds its packages with (dpkg-buildflags with hardening=+all), on
# for our own code in every build that optimises: the stack protector, _FORTIFY_SOURCE=2,
# read-only relocations bound at start (relro, now) and a position-independent executable;
# and stack-clash and control-flow protection where the compiler has them.
#
# A packager's own flags win: a protection their CXXFLAGS or LDFLAGS already set, or switch
# off, is left to them. The sanitizer build goes without (it instruments memory itself).
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

option(KADRELO_HARDENING "Build with the compiler's and linker's protections" ON)

add_library(kadrelo_hardening INTERFACE)
if(NOT KADRELO_HARDENING OR KADRELO_SANITIZE)
    return()
endif()

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Whether the packager's flags already speak of a protection (set it or switch it off).
function(_kadrelo_flags_mention pattern out)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    set(flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}} ${CMAKE_EXE_LINKER_FLAGS} "
              "${CMAKE_EXE_LINKER_FLAGS_${config}} $ENV{CPPFLAGS}")
    if(flags MATCHES "${pattern}")
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

_kadrelo_flags_mention("-f(no-)?stack-protector" asked)
check_cxx_compiler_flag(-fstack-protector-strong KADRELO_HAS_STACK_PROTECTOR_STRONG)
if(NOT asked AND KADRELO_HAS_STACK_PROTECTOR_STRONG)
    target_compile_options(kadrelo_hardening INTERFACE -fstack-protector-strong)
endif()

_kadrelo_flags_mention("-f(no-)?stack-clash-protection" asked)
check_cxx_compiler_flag(-fstack-clash-protection KADRELO_HAS_STACK_CLASH_PROTECTION)
if(NOT asked AND KADRELO_HAS_STACK_CLASH_PROTECTION)
    target_compile_options(kadrelo_hardening INTERFACE -fstack-clash-protection)
endif()

_kadrelo_flags_mention("-fcf-protection" asked)
check_cxx_compiler_flag(-fcf-protection KADRELO_HAS_CF_PROTECTION)
if(NOT asked AND KADRELO_HAS_CF_PROTECTION)
    target_compile_options(kadrelo_hardening INTERFACE -fcf-protection)
endif()

# The C library's checked functions need the optimiser; an unoptimised (Debug) build goes
# without, as glibc would warn.
_kadrelo_flags_mention("_FORTIFY_SOURCE" asked)
if(NOT asked)
    target_compile_definitions(kadrelo_hardening INTERFACE
        $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()

_kadrelo_flags_mention("-z,(no)?relro|-z (no)?relro" asked)
if(NOT asked)
    target_link_options(kadrelo_hardening INTERFACE LINKER:-z,relro)
endif()
_kadrelo_flags_mention("-z,(now|lazy)|-z (now|lazy)" asked)
if(NOT asked)
    target_link_options(kadrelo_hardening INTERFACE LINKER:-z,now)
endif()
