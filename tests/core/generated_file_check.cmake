# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a generator script and fails unless its output is the committed file
# byte for byte, so a generated file is never edited by hand or left stale.
#   cmake -DPYTHON=<python3> -DSCRIPT=<script.py> -DCOMMITTED=<file> -P generated_file_check.cmake
execute_process(COMMAND ${PYTHON} ${SCRIPT}
                OUTPUT_VARIABLE generated
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} failed: ${status}")
endif()
file(READ ${COMMITTED} committed)
if(NOT generated STREQUAL committed)
    message(FATAL_ERROR "${COMMITTED} is not what ${SCRIPT} writes; regenerate it")
endif()
