#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks one language's help pages (the folder's name is the language, de or
# en): every page the desktop program maps a help context to exists and states
# that context. For German, also that the main dialog's page explains every
# message the program can show; the messages are read from the sources, so a
# message added without help makes this fail. (The English pages explain the
# same messages as the German ones: check_help_translation.sh compares them.)
# With PROGRAM_DIR, also checks that the desktop program, lying there, looks
# for its help in HELP_DIR.
# Usage: check_help_pages.sh HELP_DIR SOURCE_DIR [PROGRAM_DIR]
set -uo pipefail
source "$(dirname "$0")/checks.sh"
help=$1 source=$2 program_dir=${3:-}
main_page=$help/dravelinsteiler.html
messages_header=$source/solver/messages.h
ui_help=$source/ui/help_pages.cpp
language=$(basename "$help")

# How a page names its help context in its footer and opening comment.
case $language in
de) context_label=Hilfekontext ;;
en) context_label="Help context" ;;
*)
    fail "unknown help language '$language' (folder $help)"
    finish
    ;;
esac

# A C string literal (the text between the quotes, adjacent literals already
# joined) with \xNN escapes, as UTF-8; `windows-1252` for the engine's.
decode_literal() {
    if [ "${2:-}" = windows-1252 ]; then
        printf '%b' "$1" | iconv -f WINDOWS-1252 -t UTF-8
    else
        printf '%b' "$1"
    fi
}

# The page's text on one line, with runs of white space as one blank, so that
# a message wrapped in the HTML still matches.
page_text() {
    tr -s ' \t\r\n' ' ' <"$1"
}

expect_page_context() {
    local page=$help/$1 context=$2
    expect_file "$page"
    [ -f "$page" ] || return
    expect_contains "$page" "<meta name=\"dravelin-help-context\" content=\"$context\">"
    expect_contains "$page" "$context_label $context"
    expect_contains "$page" "<html lang=\"$language\">"
}

expect_page_context dravelinsteiler.html 0x20066
expect_page_context info.html 0x20064
expect_page_context alternativen.html 0x20068
expect_file "$help/hilfe.css"

# The folder the desktop program opens its help pages from, relative to its own.
if [ -n "$program_dir" ]; then
    folder=$(grep -oE '"\.\./[^"]*/help/[^"]*"' "$ui_help" | head -n 1 | tr -d '"')
    if [ -z "$folder" ]; then
        fail "no help folder found in $ui_help"
    elif [ "$(realpath -m "$program_dir/$folder")" != "$(realpath -m "$help")" ]; then
        fail "the program in $program_dir looks for help in $folder, not in $help"
    fi
fi

# The pages the desktop program opens for its help contexts.
mapped=$(grep -oE '"[A-Za-z0-9_-]+\.html"' "$ui_help" | tr -d '"' | sort -u)
[ -n "$mapped" ] || fail "no help page names found in $ui_help"
for page in $mapped; do
    expect_file "$help/$page"
done

if [ "$language" != de ]; then
    finish
    exit
fi

messages=()
# The engine's messages: one constant per line.
declared=$(grep -c 'inline constexpr const char\* k' "$messages_header")
while IFS= read -r literal; do
    messages+=("$(decode_literal "$literal" windows-1252)")
done < <(sed -n 's/^inline constexpr const char\* k[A-Za-z0-9]* = \(".*"\);$/\1/p' "$messages_header" |
         sed 's/" *"//g; s/^"//; s/"$//')
[ "${#messages[@]}" -eq "$declared" ] ||
    fail "read ${#messages[@]} of the $declared messages declared in $messages_header"
[ "$declared" -ge 8 ] || fail "only $declared messages found in $messages_header"

# The desktop program's own messages: the failed help and the field refusal,
# each a constant of its own.
for entry in kHelpFailedText:ui/help_pages.h kNotANumberText:ui/field_transfer.h; do
    name=${entry%%:*} header=$source/${entry#*:}
    literal=$(sed -n "s/^inline constexpr const char\* $name = \(\".*\"\);\$/\1/p" "$header" |
              sed 's/" *"//g; s/^"//; s/"$//')
    if [ -z "$literal" ]; then
        fail "message $name not found in $header"
        continue
    fi
    messages+=("$(decode_literal "$literal")")
done

text=$(page_text "$main_page")
for message in "${messages[@]}"; do
    grep -qF -- "$message" <<<"$text" || fail "$main_page does not explain the message: $message"
done
echo "checked ${#messages[@]} messages"

finish
