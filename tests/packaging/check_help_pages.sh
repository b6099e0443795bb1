#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks one language's help pages (the folder's name is the language, de or
# en): every page the desktop program maps a help context to exists and states
# that context, and that the main dialog's page explains every message the
# program can show in that language; the messages are read from the texts
# catalogue of the language, so a message added without help makes this fail.
# With PROGRAM_DIR, also checks that the desktop program, lying there, looks
# for its help in HELP_DIR.
# Usage: check_help_pages.sh HELP_DIR SOURCE_DIR [PROGRAM_DIR]
set -uo pipefail
source "$(dirname "$0")/checks.sh"
help=$1 source=$2 program_dir=${3:-}
main_page=$help/dravelinsteiler.html
ui_help=$source/ui/help_pages.cpp
language=$(basename "$help")

# How a page names its help context in its footer and opening comment.
case $language in
de) context_label=Hilfekontext catalogue=$source/solver/texts/german.cpp ;;
en) context_label="Help context" catalogue=$source/solver/texts/english.cpp ;;
*)
    fail "unknown help language '$language' (folder $help)"
    finish
    ;;
esac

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
    # It holds one folder per language, named by the language's code.
    folder=$(grep -oE '"\.\./[^"]*/help"' "$ui_help" | head -n 1 | tr -d '"')
    if [ -z "$folder" ]; then
        fail "no help folder found in $ui_help"
    elif [ "$(realpath -m "$program_dir/$folder/$language")" != "$(realpath -m "$help")" ]; then
        fail "the program in $program_dir looks for help in $folder/$language, not in $help"
    fi
fi

# The pages the desktop program opens for its help contexts.
mapped=$(grep -oE '"[A-Za-z0-9_-]+\.html"' "$ui_help" | tr -d '"' | sort -u)
[ -n "$mapped" ] || fail "no help page names found in $ui_help"
for page in $mapped; do
    expect_file "$help/$page"
done

# The messages: the calculation's, the refused field's and the failed help's,
# one catalogue entry a line.
messages=()
names='kMessage[A-Za-z0-9]*|kDialogNotANumber|kHelpFailed'
declared=$(grep -cE "CatalogueEntry\{($names)," "$catalogue")
while IFS= read -r literal; do
    messages+=("$literal")
done < <(sed -nE "s/^ *CatalogueEntry\{($names), \"(.*)\"\},\$/\2/p" "$catalogue")
[ "${#messages[@]}" -eq "$declared" ] ||
    fail "read ${#messages[@]} of the $declared messages in $catalogue"
[ "$declared" -ge 10 ] || fail "only $declared messages found in $catalogue"

text=$(page_text "$main_page")
for message in "${messages[@]}"; do
    grep -qF -- "$message" <<<"$text" || fail "$main_page does not explain the message: $message"
done
echo "checked ${#messages[@]} messages"

finish
