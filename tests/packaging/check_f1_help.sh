#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Presses F1 in the main dialog and in the about box of the desktop program
# under a virtual X server and checks that each opens its own help page from
# HELP_DIR; the program runs in the language of that folder (de or en). The program hands the page to xdg-open; a stand-in xdg-open early
# in PATH writes down what it was given instead of starting a browser.
# Usage: check_f1_help.sh PROGRAM HELP_DIR
set -uo pipefail
program=$1 help=$2

if [ "${DRAVELIN_IN_XVFB:-}" != 1 ]; then
    DRAVELIN_IN_XVFB=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" "$0" "$@"
fi

source "$(dirname "$0")/checks.sh"
# The windows' titles in the folder's language.
language=$(basename "$help")
case $language in
de) main_title='^Dravelinsteiler$' about_title='^Info .*ber Dravelin$' finder_title='^Alternativen$' ;;
en) main_title='^Voltage divider$' about_title='^About Dravelin$' finder_title='^Alternatives$' ;;
*)
    fail "unknown help language '$language' (folder $help)"
    finish
    ;;
esac
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
opened=$work/opened.txt
mkdir "$work/bin"
printf '#!/bin/sh\necho "$1" >> "%s"\n' "$opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
touch "$opened"

# Waits up to ten seconds until xdg-open has been called N times in all.
wait_for_calls() {
    local tries=0
    while [ "$(wc -l <"$opened")" -lt "$1" ] && [ $tries -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
}

# The page a file URL names, with ".." resolved.
page_of() {
    local url
    url=$(sed -n "${1}p" "$opened")
    realpath -m "${url#file://}"
}

# Presses F1 in WINDOW and checks that it made xdg-open's call number N, for PAGE.
# Usage: expect_f1_opens WINDOW N PAGE WHERE
expect_f1_opens() {
    local window=$1 call=$2 page=$3 where=$4
    xdotool windowfocus --sync "$window"
    xdotool key F1
    wait_for_calls "$call"
    [ "$(page_of "$call")" = "$(realpath -m "$help/$page")" ] ||
        fail "F1 in $where opened '$(sed -n "${call}p" "$opened")'"
}

export XDG_CONFIG_HOME=$work XDG_RUNTIME_DIR=$work PATH=$work/bin:$PATH
"$program" --lang "$language" &
pid=$!

main=$(timeout 20 xdotool search --sync --onlyvisible --name "$main_title" | head -n 1)
if [ -z "$main" ]; then
    fail "the main dialog did not appear"
    finish
fi
expect_f1_opens "$main" 1 dravelinsteiler.html "the main dialog"

# The about box, from the last item of the dialog's system menu.
xdotool key alt+space
sleep 0.3
xdotool key o
about=$(timeout 20 xdotool search --sync --onlyvisible --name "$about_title" | head -n 1)
if [ -z "$about" ]; then
    fail "the about box did not appear"
else
    expect_f1_opens "$about" 2 info.html "the about box"
    xdotool key Escape
fi

# The window "Alternativen", by Ctrl+F in the main dialog; Esc closes it.
xdotool windowfocus --sync "$main"
xdotool key ctrl+f
finder=$(timeout 20 xdotool search --sync --onlyvisible --name "$finder_title" | head -n 1)
if [ -z "$finder" ]; then
    fail "the window Alternativen did not appear"
else
    expect_f1_opens "$finder" 3 alternativen.html "the window Alternativen"
    xdotool key Escape
fi
xdotool windowfocus --sync "$main"
xdotool key Escape
wait "$pid" 2>/dev/null
pid=

finish
