#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes sure check_help_translation.sh finds what it is there to find: each
# fault below, put into a copy of the English pages, must make it fail, and a
# German word marked as quoted from the German interface must not.
# Usage: check_help_translation_faults.sh GERMAN_DIR ENGLISH_DIR
set -uo pipefail
source "$(dirname "$0")/checks.sh"
check=$(dirname "$0")/check_help_translation.sh
german=$1 english=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each row: what the fault is | page | sed expression that puts it in
# (an empty page removes hilfe.css).
faults=(
    'an untranslated sentence|info.html|s|</body>|<p>Die Werte werden nicht gelesen.</p></body>|'
    'a German letter|info.html|s|</body>|<p>Gr\xc3\xb6\xc3\x9fe</p></body>|'
    'a renamed anchor|dravelinsteiler.html|s|id="felder"|id="fields"|'
    'a dropped link|dravelinsteiler.html|s|<a href="info.html">||'
    'another help context|info.html|s|content="0x20064"|content="0x20066"|'
    'a dropped message|dravelinsteiler.html|0,/class="meldung"/s|class="meldung"||'
    'a missing style sheet||'
)

# run_with WHAT PAGE EXPRESSION: the check's exit status on the changed copy.
run_with() {
    rm -rf "$work/en" && cp -r "$english" "$work/en"
    if [ -z "$2" ]; then
        rm "$work/en/hilfe.css"
    else
        sed -i -e "$(printf '%b' "$3")" "$work/en/$2"
    fi
    "$check" "$german" "$work/en" >/dev/null 2>&1
}

run_with unchanged info.html '' || fail "the check fails on the unchanged English pages"
run_with quoted info.html 's|</body>|<p><span lang="de">Die Teiler</span></p></body>|' ||
    fail "the check fails on a German word marked as quoted"

for row in "${faults[@]}"; do
    IFS='|' read -r what page expression <<<"$row"
    # The sed expression holds '|' itself: everything after the second field.
    expression=${row#*|*|}
    if run_with "$what" "$page" "$expression"; then
        fail "the check misses $what"
    fi
done

finish
