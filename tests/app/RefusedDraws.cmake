# The real program refuses a KADRELO_SCRIPTED_DRAWS it cannot use: exit status 2 and one line on
# standard error that names the variable, the value and the reason, before any window. It runs
# with no display and no Qt platform named, so a program that went on to open its window would
# abort instead of returning 2.
#   cmake -DKADRELO=path/to/kadrelo -P RefusedDraws.cmake
if(NOT KADRELO)
    message(FATAL_ERROR "usage: cmake -DKADRELO=path/to/kadrelo -P RefusedDraws.cmake")
endif()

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
    if(NOT status STREQUAL "2")
        list(APPEND problems "exit status ${status}, expected 2")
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
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} value(s) not refused as they should be")
endif()
