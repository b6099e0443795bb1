#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots that README and the AppStream metainfo show: the
# desktop program from a build tree, under a virtual X server.
#   main          the main dialog with a real design report (E12, U1 = 12 V,
#                 U2 = 5 V, Rges = 10 kOhm)
#   alternativen  the window "Alternativen" opened by Ctrl+F from the dialog's
#                 values E24, U1 = 12 V, U2 = 3.3 V, Rges = 100 kOhm and pairs
#                 for R1; the third row is selected so the chart shows the
#                 highlight
#
# Usage: [LANG_CHOICE=de|en] scripts/screenshot.sh [main|alternativen] [BUILD_DIR] [OUTPUT_PNG]
#   LANG_CHOICE the program's language (dravelin --lang; default de)
#   BUILD_DIR   a build tree with the desktop program (default build/release)
#   OUTPUT_PNG  where to write the picture (default docs/screenshot-<which>.png)
# Needs xvfb, xauth, xdotool and imagemagick (TEST_PACKAGES in scripts/packages.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
which=main
case "${1:-}" in
main | alternativen) which=$1 && shift ;;
esac
build=${1:-$root/build/release}
output=${2:-$root/docs/screenshot-$which.png}
program=$build/ui/dravelin

if [ "${DRAVELIN_IN_XVFB:-}" != 1 ]; then
    [ -x "$program" ] || { echo "error: $program not found; build the desktop program first" >&2; exit 1; }
    mkdir -p "$(dirname "$output")"
    # A screen of its own, large enough for the dialog at any font size and,
    # for the second picture, the window beside it.
    screen=1024x768x24
    [ "$which" = alternativen ] && screen=1600x900x24
    DRAVELIN_IN_XVFB=1 exec xvfb-run --auto-servernum --server-args="-screen 0 $screen" \
        "$0" "$which" "$(cd "$build" && pwd)" "$(cd "$(dirname "$output")" && pwd)/$(basename "$output")"
fi

# From here on inside the virtual X server.
profile=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$profile"' EXIT
# A fresh profile, so the series list starts at its first entry, E3.
export XDG_CONFIG_HOME=$profile XDG_RUNTIME_DIR=$profile
language=${LANG_CHOICE:-de}
"$program" --lang "$language" &
pid=$!
# The windows' titles in that language.
dialog_title='Dravelinsteiler' finder_title='Alternativen'
[ "$language" = en ] && dialog_title='Voltage divider' finder_title='Alternatives'

window=$(xdotool search --sync --onlyvisible --name "^$dialog_title\$" | head -n 1)
# There is no window manager to give the dialog the keyboard; take it directly.
xdotool windowfocus --sync "$window"
sleep 0.5

replace_field() {
    xdotool key ctrl+a
    xdotool type --delay 30 "$1"
}
# Without time stamps, so that an unchanged picture gives an unchanged file.
take() {
    import -window "$1" -strip -define png:exclude-chunks=date,time "$output"
}

# The focus starts in U1; the tab order runs U1, U2, R1, R2, Rges, series list,
# report, "Berechnen", "Beenden", the pair box of R1.
replace_field 12
xdotool key Tab
if [ "$which" = main ]; then
    replace_field 5
    xdotool key Tab Tab Tab
    replace_field 10000
    xdotool key Tab
    # From E3 two entries down to E12, then on to "Berechnen".
    xdotool key Down Down
    xdotool key Tab Tab space
    sleep 1
    take "$window"
else
    replace_field 3.3
    xdotool key Tab Tab Tab
    replace_field 100000
    xdotool key Tab
    # From E3 three entries down to E24, then on to the pair box of R1.
    xdotool key Down Down Down
    xdotool key Tab Tab Tab Tab space
    xdotool key ctrl+f
    finder=$(xdotool search --sync --onlyvisible --name "^$finder_title\$" | head -n 1)
    xdotool windowfocus --sync "$finder"
    sleep 1.5
    # Into the table (the last tab stops are the table and the CSV button), to
    # its third row.
    xdotool key shift+Tab shift+Tab Down Down Down
    sleep 0.5
    take "$finder"
    xdotool key Escape
    xdotool windowfocus --sync "$window"
fi
xdotool key Escape
wait "$pid" || true
echo "wrote $output ($(identify -format '%wx%h' "$output"))"
