# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# The real program refuses a KADRELO_SCRIPTED_DRAWS it cannot use: exit status 2 and one line on
# standard error that names the variable, the value and the reason, before any window. It runs
# with no display and no Qt platform named, so a program that went on to open its window would
# abort instead of returning 2. Both manual pages must say so too: the variable's entry says the
# value is refused, with that exit status and a line on standard error, the EXIT STATUS section
# has an item for that status naming the variable, and neither calls such a value ignored.
# MAN_DIR holds the pages as the build writes them (build/data/man); without it the templates
# in the source tree's data/man are read, which say the same.
#   cmake -DKADRELO=path/to/kadrelo [-DMAN_DIR=path/to/build/data/man] -P RefusedDraws.cmake
if(NOT KADRELO)
    message(FATAL_ERROR
            "usage: cmake -DKADRELO=path/to/kadrelo [-DMAN_DIR=path/to/build/data/man] -P RefusedDraws.cmake")
endif()
set(page_suffix "")
if(NOT MAN_DIR)
    set(MAN_DIR "${CMAKE_CURRENT_LIST_DIR}/../../data/man")
    set(page_suffix ".in")
endif()
# The status the program must return, and the manual pages must give, for refused draws.
set(refused_status 2)

# value|a part of the reason the program must give
set(cases
    "5|so they can never make a code of four different digits"
    "1,2,3|only 3 different digits"
    "11,21,31,41|only 1 different digit"
    "abc|\"abc\" is not a draw"
    "1,,2|draw 2 is empty"
)
set(failures 0)
foreach(case IN LISTS cases)
    string(FIND "${case}" "|" bar)
    string(SUBSTRING "${case}" 0 ${bar} value)
    math(EXPR after "${bar} + 1")
    string(SUBSTRING "${case}" ${after} -1 reason)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                --unset=QT_QPA_PLATFORM KADRELO_SCRIPTED_DRAWS=${value} ${KADRELO}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
    string(REGEX REPLACE "\n$" "" line "${err}")
    set(problems "")
    if(NOT status STREQUAL "${refused_status}")
        list(APPEND problems "exit status ${status}, expected ${refused_status}")
    endif()
    if(line MATCHES "\n" OR line STREQUAL "")
        list(APPEND problems "standard error is not one line")
    endif()
    string(FIND "${line}" "KADRELO_SCRIPTED_DRAWS=\"${value}\"" named)
    if(named EQUAL -1)
        list(APPEND problems "the variable and its value are not named")
    endif()
    string(FIND "${line}" "${reason}" reasoned)
    if(reasoned EQUAL -1)
        list(APPEND problems "the reason \"${reason}\" is not given")
    endif()
    if(NOT out STREQUAL "")
        list(APPEND problems "it wrote to standard output")
    endif()
    if(problems)
        math(EXPR failures "${failures} + 1")
        message("FAIL KADRELO_SCRIPTED_DRAWS=${value}: ${problems}\n  stderr: ${err}")
    else()
        message("ok   KADRELO_SCRIPTED_DRAWS=${value}: ${line}")
    endif()
endforeach()

# The text of the paragraph that starts right after `head` in `text` (a request such as .TP
# followed by its tag line), up to the next paragraph or section request; "" without one.
function(paragraph_after text head out)
    string(FIND "${text}" "${head}" start)
    if(start EQUAL -1)
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    string(LENGTH "${head}" length)
    math(EXPR start "${start} + ${length}")
    string(SUBSTRING "${text}" ${start} -1 rest)
    string(REGEX REPLACE "\n\\.(TP|PP|LP|P|IP|SH|SS)([ \t][^\n]*)?\n.*" "\n" rest "${rest}")
    set(${out} "${rest}" PARENT_SCOPE)
endfunction()

# page|its EXIT STATUS heading|"refused"|"status <n>"|"standard error"|the word for "ignored"
set(pages
    "kadrelo.6|EXIT STATUS|refused|status ${refused_status}|standard error|ignor"
    "ja/kadrelo.6|終了ステータス|拒否|ステータス ${refused_status}|標準エラー出力|無視"
)
set(page_failures 0)
foreach(page IN LISTS pages)
    string(REPLACE "|" ";" fields "${page}")
    list(GET fields 0 file)
    list(GET fields 1 heading)
    list(GET fields 2 refused)
    list(GET fields 3 status_words)
    list(GET fields 4 stderr_words)
    list(GET fields 5 ignored)
    set(problems "")
    if(NOT EXISTS "${MAN_DIR}/${file}${page_suffix}")
        list(APPEND problems "there is no ${MAN_DIR}/${file}${page_suffix}")
    else()
        file(READ "${MAN_DIR}/${file}${page_suffix}" text)
        # The variable's entry in the environment section.
        paragraph_after("${text}" "\n.TP\n.B KADRELO_SCRIPTED_DRAWS\n" entry)
        if(entry STREQUAL "")
            list(APPEND problems "no .TP entry for KADRELO_SCRIPTED_DRAWS")
        else()
            foreach(words IN ITEMS "${refused}" "${status_words}" "${stderr_words}")
                string(FIND "${entry}" "${words}" found)
                if(found EQUAL -1)
                    list(APPEND problems "the KADRELO_SCRIPTED_DRAWS entry does not say \"${words}\"")
                endif()
            endforeach()
        endif()
        # The exit status section and its item for refused draws.
        string(FIND "${text}" "\n.SH ${heading}\n" section_start)
        if(section_start EQUAL -1)
            list(APPEND problems "no section .SH ${heading}")
            set(section "")
        else()
            math(EXPR section_start "${section_start} + 1")
            string(SUBSTRING "${text}" ${section_start} -1 section)
            string(FIND "${section}" "\n.SH " section_end)
            if(NOT section_end EQUAL -1)
                string(SUBSTRING "${section}" 0 ${section_end} section)
            endif()
            set(section "\n${section}\n")
            string(REGEX MATCH "\n\\.TP[^\n]*\n\\.B ${refused_status}\n" item_head "${section}")
            if(item_head STREQUAL "")
                list(APPEND problems "${heading} has no item .B ${refused_status}")
            else()
                paragraph_after("${section}" "${item_head}" item)
                foreach(words IN ITEMS "KADRELO_SCRIPTED_DRAWS" "${refused}")
                    string(FIND "${item}" "${words}" found)
                    if(found EQUAL -1)
                        list(APPEND problems
                             "the ${heading} item ${refused_status} does not say \"${words}\"")
                    endif()
                endforeach()
            endif()
        endif()
        # Nowhere near the variable may the page call a bad value ignored again.
        foreach(place IN ITEMS "entry|the KADRELO_SCRIPTED_DRAWS entry" "section|${heading}")
            string(REPLACE "|" ";" place "${place}")
            list(GET place 0 variable)
            list(GET place 1 where)
            string(FIND "${${variable}}" "${ignored}" found)
            if(NOT found EQUAL -1)
                list(APPEND problems "${where} says \"${ignored}\"")
            endif()
        endforeach()
    endif()
    if(problems)
        math(EXPR page_failures "${page_failures} + 1")
        string(REPLACE ";" "; " problems "${problems}")
        message("FAIL manual page ${file}: ${problems}")
    else()
        message("ok   manual page ${file}: refused draws end with status ${refused_status}")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} value(s) not refused as they should be")
endif()
if(page_failures GREATER 0)
    message(FATAL_ERROR "${page_failures} manual page(s) do not say how refused draws end")
endif()
