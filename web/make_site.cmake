# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -P: puts the page together in SITE (where the engine already is).
# The page loads one script and no style sheet: index.html gets the style
# inline and page.js, which holds the engine's glue, engine_api.js and the
# page's modules, so the browser's path to a ready calculator is the HTML,
# one script and the wasm. The finder's worker keeps its own files. Last the
# service worker is written from its template with the files to keep offline
# and a cache name made from their contents.

# The modules of the page in the order they depend on each other. They share
# one function scope in page.js: their imports are dropped and their exports
# become plain declarations, so their top-level names must differ.
set(modules chart.js calculator.js finder_form.js table_window.js finder.js main.js)
set(worker_files finder_worker.js value_file_worker.js engine_api.js)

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

# Files of an earlier, unbundled build would be served and kept offline.
foreach(name page.css ${modules})
    file(REMOVE ${SITE}/${name})
endforeach()

foreach(name IN LISTS worker_files)
    configure_file(${SOURCE}/${name} ${SITE}/${name} COPYONLY)
endforeach()
configure_file(${CIRCUIT} ${SITE}/circuit.svg COPYONLY)
configure_file(${ICON} ${SITE}/icon.svg COPYONLY)

file(READ ${SITE}/dravelin_engine.js script)
file(READ ${SOURCE}/engine_api.js api)
string(APPEND script "\n${api}\n(function () {\n\"use strict\";\n")
foreach(name IN LISTS modules)
    file(READ ${SOURCE}/${name} module)
    string(REGEX REPLACE "\nimport [^\n]*;" "\n" module "${module}")
    string(REPLACE "\nexport " "\n" module "${module}")
    if(module MATCHES "\n(import|export)[ {]")
        message(FATAL_ERROR "${name}: an import or export that page.js cannot take")
    endif()
    string(APPEND script "// ${name}\n${module}")
endforeach()
string(APPEND script "})();\n")
file(WRITE ${SITE}/page.js "${script}")

file(READ ${SOURCE}/page.css style)
string(SHA256 style_hash "${style}")
hex_to_base64(${style_hash} style_hash)
file(READ ${SOURCE}/index.html.in html)
string(REPLACE "@STYLE_SOURCE@" "'sha256-${style_hash}'" html "${html}")
string(REPLACE "<!-- @PAGE@ -->"
    "<style>${style}</style>\n<script src=\"page.js\" defer></script>" html "${html}")
file(WRITE ${SITE}/index.html "${html}")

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
