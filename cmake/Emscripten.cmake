# SPDX-License-Identifier: GPL-3.0-or-later
# Settings for the WebAssembly build with Debian's emscripten (3.1.6).

# em++ runs its JavaScript optimiser with node at -O1 and above; Debian keeps
# the modules it needs in /usr/share/nodejs, which node does not search by
# itself.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# The tests run under node. 3.1.6's loader fetches the .wasm file with fetch()
# wherever fetch exists, which node 18 and later have but cannot use for a
# file path; without it the loader reads the file.
find_program(DRAVELIN_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${DRAVELIN_NODE};--no-experimental-fetch"
    CACHE STRING "Runs the WebAssembly test programs" FORCE)

# A test program: optimised lightly (building is the larger part of its
# time), with room to grow and the file system of the host for GoogleTest's
# output.
function(dravelin_wasm_test_program target)
    target_compile_options(${target} PRIVATE -O1)
    target_link_options(${target} PRIVATE -O1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node
                        -sEXIT_RUNTIME=1)
endfunction()
