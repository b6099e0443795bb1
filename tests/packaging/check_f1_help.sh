#!/usr/bin/env bash
# Presses F1 in the main dialog and in the about box of the desktop program
# under a virtual X server and checks that each opens its own help page from
# HELP_DIR. The program hands the page to xdg-open; a stand-in xdg-open early
# in PATH writes down what it was given instead of starting a browser.
# Usage: check_f1_help.sh PROGRAM HELP_DIR
set -uo pipefail
program=$1 help=$2

if [ "${DRAVELIN_IN_XVFB:-}" != 1 ]; then
    DRAVELIN_IN_XVFB=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" "$0" "$@"
fi

source "$(dirname "$0")/checks.sh"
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

export XDG_CONFIG_HOME=$work XDG_RUNTIME_DIR=$work PATH=$work/bin:$PATH
"$program" &
pid=$!

main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dravelinsteiler$' | head -n 1)
if [ -z "$main" ]; then
    fail "the main dialog did not appear"
    finish
fi
xdotool windowfocus --sync "$main"
xdotool key F1
wait_for_calls 1
[ "$(page_of 1)" = "$(realpath -m "$help/dravelinsteiler.html")" ] ||
    fail "F1 in the main dialog opened '$(sed -n 1p "$opened")'"

# The about box, from the last item of the dialog's system menu.
xdotool key alt+space
sleep 0.3
xdotool key o
about=$(timeout 20 xdotool search --sync --onlyvisible --name '^Info .*ber Dravelin$' | head -n 1)
if [ -z "$about" ]; then
    fail "the about box did not appear"
else
    xdotool windowfocus --sync "$about"
    xdotool key F1
    wait_for_calls 2
    [ "$(page_of 2)" = "$(realpath -m "$help/info.html")" ] ||
        fail "F1 in the about box opened '$(sed -n 2p "$opened")'"
    xdotool key Escape
fi
xdotool key Escape
wait "$pid" 2>/dev/null
pid=

finish
