# SPDX-License-Identifier: GPL-3.0-or-later
# dravelin_add_gtest(<name> SOURCES <file>... [LIBRARIES <target>...])
#
# One GoogleTest program: built from SOURCES, linked to LIBRARIES, GoogleTest's
# main and the project's warnings, and registered with CTest test by test.
include(GoogleTest)

function(dravelin_add_gtest name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    if(NOT arg_SOURCES)
        message(FATAL_ERROR "dravelin_add_gtest(${name}): no SOURCES")
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main dravelin_warnings)
    if(EMSCRIPTEN)
        # One CTest test per program, run under node: discovering every test
        # would start node once per test at build time.
        dravelin_wasm_test_program(${name})
        add_test(NAME ${name} COMMAND ${name})
    else()
        gtest_discover_tests(${name})
    endif()
endfunction()
