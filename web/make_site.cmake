# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -P: puts the page together in SITE (where the engine already is).
# The page's scripts are ES modules, copied without their comments
# (compact_modules.cjs) and loaded by the browser as it finds them
# (index.html names those of the calculator's path for preloading); index.html gets the style inline, so that no style sheet
# holds up the first paint, and its German texts and help from the engine
# (fill_page_texts.mjs). Last the service worker is written from its
# template with the files to keep offline and a cache name made from their
# contents.

# Base64 of a hex digest, for the style's hash in the content security policy.
function(hex_to_base64 hex out)
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    string(LENGTH "${hex}" length)
    set(text "")
    set(at 0)
    while(at LESS length)
        math(EXPR left "${length} - ${at}")
        if(left GREATER 6)
            set(left 6)
        endif()
        string(SUBSTRING "${hex}" ${at} ${left} group)
        math(EXPR bytes "${left} / 2")
        # Pad the group to three bytes, then take four 6-bit digits of them.
        math(EXPR value "0x${group} << (8 * (3 - ${bytes}))")
        foreach(shift 18 12 6 0)
            math(EXPR digit "(${value} >> ${shift}) & 63")
            string(SUBSTRING "${alphabet}" ${digit} 1 char)
            string(APPEND text "${char}")
        endforeach()
        if(bytes EQUAL 1)
            string(REGEX REPLACE "..$" "==" text "${text}")
        elseif(bytes EQUAL 2)
            string(REGEX REPLACE ".$" "=" text "${text}")
        endif()
        math(EXPR at "${at} + 6")
    endwhile()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Scripts of an earlier build (a renamed module, the one page.js of the
# bundled page) would be served and kept offline: only the engine's stays.
file(GLOB earlier ${SITE}/*.js ${SITE}/page.css ${SITE}/help.*.html)
list(REMOVE_ITEM earlier ${SITE}/dravelin_engine.js)
if(earlier)
    file(REMOVE ${earlier})
endif()

file(GLOB modules RELATIVE ${SOURCE} ${SOURCE}/*.js)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
        ${NODE} ${CMAKE_CURRENT_LIST_DIR}/compact_modules.cjs ${SOURCE} ${SITE} ${modules}
    RESULT_VARIABLE compacted)
if(NOT compacted EQUAL 0)
    message(FATAL_ERROR "the page's modules could not be compacted (node, acorn): ${compacted}")
endif()
configure_file(${CIRCUIT} ${SITE}/circuit.svg COPYONLY)
configure_file(${ICON} ${SITE}/icon.svg COPYONLY)

file(READ ${SOURCE}/page.css style)
string(SHA256 style_hash "${style}")
hex_to_base64(${style_hash} style_hash)
file(READ ${SOURCE}/index.html.in html)
string(REPLACE "@STYLE_SOURCE@" "'sha256-${style_hash}'" html "${html}")
string(REPLACE "<!-- @STYLE@ -->" "<style>${style}</style>" html "${html}")
file(WRITE ${SITE}/index.html "${html}")
execute_process(
    COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/fill_page_texts.mjs ${SITE} ${SOURCE}
    RESULT_VARIABLE filled)
if(NOT filled EQUAL 0)
    message(FATAL_ERROR "the page's texts could not be written into it: ${filled}")
endif()

file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service_worker.js)
list(SORT files)
set(hashes "")
set(list "")
foreach(name IN LISTS files)
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND hashes "${hash}")
    string(APPEND list "  \"./${name}\",\n")
endforeach()
string(SHA256 contents "${hashes}")
string(SUBSTRING "${contents}" 0 16 contents)
set(DRAVELIN_CACHE_NAME "dravelin-${VERSION}-${contents}")
set(DRAVELIN_FILES "${list}")
configure_file(${SOURCE}/service_worker.js.in ${SITE}/service_worker.js @ONLY)
