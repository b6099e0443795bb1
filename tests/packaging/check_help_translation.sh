#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the English help pages are a full translation of the German ones:
# both folders hold the same files (F1 picks the folder by language and keeps
# the file name), each page states the same help context, has the same anchors
# and links in the same order and explains as many messages; and no English
# page shows a German word that would betray an untranslated passage. German
# words the page quotes from the German interface are marked <span lang="de">
# and left out of that last check.
# Usage: check_help_translation.sh GERMAN_DIR ENGLISH_DIR
set -uo pipefail
source "$(dirname "$0")/checks.sh"
german=$1 english=$2

# Whole words (any case) that occur in German prose but not in English.
german_words='und|der|die|das|den|nicht|Sie|werden|wird|ist|mit|oder|eine|Widerstand|Widerstände|Spannung|Teiler'

file_names() {
    (cd "$1" && find . -type f | sort)
}

# The values of one attribute in a page, in order, one a line.
attribute_values() {
    grep -oE "[[:space:]]$2=\"[^\"]*\"" "$1" | sed -E "s/^[[:space:]]$2=\"(.*)\"\$/\1/"
}

help_context() {
    grep -oE '<meta name="dravelin-help-context" content="[^"]*">' "$1"
}

message_count() {
    grep -o 'class="meldung"' "$1" | wc -l
}

# The text a reader sees, one line: no comments, no tags, German quotes
# from the interface dropped.
visible_text() {
    tr -s ' \t\r\n' ' ' <"$1" |
        sed -E 's/<!--([^-]|-[^-])*-->//g; s/<span lang="de">[^<]*<\/span>//g; s/<[^>]*>//g'
}

# compare_lists WHAT GERMAN_PAGE ENGLISH_PAGE GERMAN_LIST ENGLISH_LIST
compare_lists() {
    if [ "$4" != "$5" ]; then
        fail "$3 and $2 differ in $1:"
        diff <(echo "$4") <(echo "$5") >&2
    fi
}

german_files=$(file_names "$german")
english_files=$(file_names "$english")
[ -n "$german_files" ] || fail "no help pages in $german"
compare_lists "the files" "$german" "$english" "$german_files" "$english_files"

for name in $german_files; do
    case $name in *.html) ;; *) continue ;; esac
    de_page=$german/$name en_page=$english/$name
    [ -f "$en_page" ] || continue

    de_context=$(help_context "$de_page")
    [ -n "$de_context" ] || fail "$de_page states no help context"
    compare_lists "the help context" "$de_page" "$en_page" "$de_context" "$(help_context "$en_page")"
    for attribute in id href; do
        compare_lists "the ${attribute}s" "$de_page" "$en_page" \
            "$(attribute_values "$de_page" $attribute)" "$(attribute_values "$en_page" $attribute)"
    done
    de_messages=$(message_count "$de_page") en_messages=$(message_count "$en_page")
    [ "$de_messages" -eq "$en_messages" ] ||
        fail "$en_page shows $en_messages messages, $de_page $de_messages"

    expect_contains "$en_page" '<html lang="en">'
    text=$(visible_text "$en_page")
    leftovers=$(grep -oiwE -- "$german_words" <<<"$text" | sort | uniq -c)
    [ -z "$leftovers" ] || fail "$en_page has German words outside quotes: $(tr -s ' \n' ' ' <<<"$leftovers")"
    umlauts=$(grep -oE '.{0,20}[äöüÄÖÜß].{0,20}' <<<"$text")
    [ -z "$umlauts" ] || fail "$en_page has German letters outside quotes: $umlauts"
done

finish
