#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program started where no window can be opened: --help and
# --version answer all the same, a --lang that names no language is refused
# with status 2, anything else ends with one sentence that names the ways
# on, never with an abort; output that cannot be written gives status 3. Usage: start_without_display.sh path/to/dravelin VERSION
set -uo pipefail
source "$(dirname "$0")/../packaging/checks.sh"
program=$1 version=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

# One case per line: name | environment | arguments | stdout target |
# expected status | text expected in stdout | text expected in stderr
cases=(
    "help without display|-|--help|file|0|Usage: dravelin|"
    "short help|-|-h|file|0|dravelin-cli|"
    "version without display|-|--version|file|0|dravelin $version|"
    "version names the licence|-|--version|file|0|GPL-3.0-or-later|"
    "no display set|-||file|1||xvfb-run dravelin"
    "display that cannot be reached|DISPLAY=:2147483|||1||cannot be reached"
    "version to a full disk|-|--version|full|3||"
    "help to a full disk|-|--help|full|3||"
    "help names the language option|-|--help|file|0|--lang de|"
    "language that is none|-|--lang=fr|file|2||--lang takes de or en"
    "language option without a value|-|--lang|file|2||--lang takes de or en"
    "language chosen before the display|-|--lang=en|file|1||xvfb-run dravelin"
)

for entry in "${cases[@]}"; do
    IFS='|' read -r name environment arguments target status in_stdout in_stderr <<<"$entry"
    command=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
    [ "$environment" != - ] && [ -n "$environment" ] && command+=("$environment")
    command+=("$program")
    [ -n "$arguments" ] && command+=("$arguments")
    out=$work/stdout
    [ "$target" = full ] && out=/dev/full
    timeout 30 "${command[@]}" >"$out" 2>"$work/stderr"
    actual=$?
    [ "$actual" -eq "$status" ] ||
        fail "$name: exit status $actual, expected $status; stderr: $(cat "$work/stderr")"
    if [ -n "$in_stdout" ]; then
        grep -qF -- "$in_stdout" "$work/stdout" || fail "$name: stdout lacks '$in_stdout'"
    fi
    if [ -n "$in_stderr" ]; then
        grep -qF -- "$in_stderr" "$work/stderr" || fail "$name: stderr lacks '$in_stderr'"
        # The program's own explanation is one line; without a display it
        # names both ways on.
        own=$(grep -c '^dravelin: ' "$work/stderr")
        [ "$own" -eq 1 ] || fail "$name: $own lines of the program's own on stderr"
        if [ "$status" -eq 1 ]; then
            grep '^dravelin: ' "$work/stderr" | grep -qF 'dravelin-cli' ||
                fail "$name: the sentence does not name dravelin-cli"
        fi
    fi
    rm -f "$work/stdout"
done
# Nothing was started, so nothing was saved.
[ ! -e "$XDG_CONFIG_HOME" ] || fail "a run without a window wrote $(find "$XDG_CONFIG_HOME")"

finish
