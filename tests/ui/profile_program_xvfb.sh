#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X server (Xvfb) with odd things at its profile
# path: it starts (a FIFO does not hang it), its window appears, and what
# Esc or SIGTERM leaves behind is checked. Usage: profile_program_xvfb.sh
# path/to/dravelin
set -uo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/../packaging/checks.sh"

# Inside the X server: every case in turn.
if [ "${1:-}" = "--in-x-server" ]; then
    program=$2 work=$3

    # run_case NAME END(esc|term): starts the program with the profile that
    # setup_NAME made, waits for the window, ends it, records its status.
    run_case() {
        local name=$1 end=$2 pid window
        export XDG_CONFIG_HOME="$work/$name/config"
        "$program" 2>"$work/$name/stderr" &
        pid=$!
        if ! window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Dravelinsteiler$' |
            head -n 1) || [ -z "$window" ]; then
            fail "$name: the window did not appear"
            kill -KILL "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
            return
        fi
        if [ "$end" = term ]; then
            kill -TERM "$pid"
        else
            timeout 10 xdotool windowfocus --sync "$window"
            xdotool key Escape
        fi
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$pid" 2>/dev/null; then
            fail "$name: the program did not end"
            kill -KILL "$pid"
        fi
        wait "$pid"
        echo $? >"$work/$name/status"
    }
    for entry in $(cat "$work/cases"); do
        run_case "${entry%:*}" "${entry#*:}"
    done
    finish
    exit 0
fi

program=$(realpath "$1")
for tool in xvfb-run xauth xdotool; do
    command -v "$tool" >/dev/null || { echo "error: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# Each case: its name, how the program is ended, a setup and a check.
profile_of() { echo "$work/$1/config/Dravelin/Dravelin.INI"; }
new_case() {
    mkdir -p "$work/$1/config/Dravelin"
    echo "$1:$2" >>"$work/cases"
}
own_line() { grep '^dravelin: ' "$work/$1/stderr"; }

new_case kept_bytes esc
printf '; my note\r\n[Zeta]\r\nb=1\r\n[setting]\r\nseries = 4\r\n' >"$(profile_of kept_bytes)"

new_case fifo esc
mkfifo "$(profile_of fifo)"

new_case link_to_other_file esc
printf 'root:x:0:0:root:/root:/bin/bash\n' >"$work/link_to_other_file/passwd"
ln -s "$work/link_to_other_file/passwd" "$(profile_of link_to_other_file)"

# What a save that failed on a full disk and a save that was killed leave:
# a backup that is a hard link to the file, and a temporary file.
new_case after_failed_saves esc
printf 'root:x:0:0:root:/root:/bin/bash\n' >"$(profile_of after_failed_saves)"
ln "$(profile_of after_failed_saves)" "$(profile_of after_failed_saves).bak"
printf '[Setting]\nSer' >"$work/after_failed_saves/config/Dravelin/.Dravelin.INI.k3Xq9Z"
touch -d '1 hour ago' "$work/after_failed_saves/config/Dravelin/.Dravelin.INI.k3Xq9Z"

# A read-only XDG_CONFIG_HOME without Dravelin/: even root makes no folder.
new_case read_only_config esc
rmdir "$work/read_only_config/config/Dravelin"
chmod 555 "$work/read_only_config/config"

new_case sigterm term
printf '; my note\n[Setting]\nSeries=4\n' >"$(profile_of sigterm)"
touch -d '2001-01-01 00:00:00' "$(profile_of sigterm)"

if ! timeout 200 xvfb-run -a -s "-screen 0 1024x768x24" \
    bash "$(realpath "$0")" --in-x-server "$program" "$work"; then
    for name in $(cut -d: -f1 "$work/cases"); do
        echo "--- $name stderr:" >&2
        cat "$work/$name/stderr" >&2 2>/dev/null
    done
    exit 1
fi

status_of() { cat "$work/$1/status" 2>/dev/null; }

# Closing changes only the value: here it is the same, so every byte stays.
[ "$(status_of kept_bytes)" = 0 ] || fail "kept_bytes: exit status $(status_of kept_bytes)"
[ "$(od -c "$(profile_of kept_bytes)")" = "$(printf '; my note\r\n[Zeta]\r\nb=1\r\n[setting]\r\nseries = 4\r\n' | od -c)" ] ||
    fail "kept_bytes: the profile changed: $(cat -A "$(profile_of kept_bytes)")"

# A FIFO neither hangs the start nor is replaced; one line says why.
[ "$(status_of fifo)" = 0 ] || fail "fifo: exit status $(status_of fifo)"
[ -p "$(profile_of fifo)" ] || fail "fifo: the FIFO was replaced"
own_line fifo | grep -q 'FIFO' || fail "fifo: no line on stderr says why: $(cat "$work/fifo/stderr")"

# A link to a file that is no profile: the file and the link stay as they were.
[ -L "$(profile_of link_to_other_file)" ] || fail "link_to_other_file: the link was replaced"
[ "$(cat "$work/link_to_other_file/passwd")" = 'root:x:0:0:root:/root:/bin/bash' ] ||
    fail "link_to_other_file: the file behind the link changed"
own_line link_to_other_file | grep -q 'not a profile' ||
    fail "link_to_other_file: no line on stderr says why"

# The backup holds what it protects, so the save goes on and cleans up.
[ "$(status_of after_failed_saves)" = 0 ] ||
    fail "after_failed_saves: exit status $(status_of after_failed_saves)"
grep -q '^Series=' "$(profile_of after_failed_saves)" ||
    fail "after_failed_saves: not saved: $(cat "$work/after_failed_saves/stderr")"
[ "$(cat "$(profile_of after_failed_saves).bak")" = 'root:x:0:0:root:/root:/bin/bash' ] ||
    fail "after_failed_saves: the backup changed"
[ "$(ls -A "$work/after_failed_saves/config/Dravelin")" = "$(printf 'Dravelin.INI\nDravelin.INI.bak')" ] ||
    fail "after_failed_saves: left: $(ls -A "$work/after_failed_saves/config/Dravelin")"

[ "$(status_of read_only_config)" = 0 ] || fail "read_only_config: exit status $(status_of read_only_config)"
[ ! -e "$work/read_only_config/config/Dravelin" ] || fail "read_only_config: Dravelin/ was made"
own_line read_only_config | grep -q 'read-only' ||
    fail "read_only_config: no line on stderr says why: $(cat "$work/read_only_config/stderr")"

# SIGTERM ends the program without touching the profile.
[ "$(status_of sigterm)" = 143 ] || fail "sigterm: exit status $(status_of sigterm), expected 143"
[ "$(stat -c %Y "$(profile_of sigterm)")" = "$(date -d '2001-01-01 00:00:00' +%s)" ] ||
    fail "sigterm: the profile was written"
[ "$(ls -A "$work/sigterm/config/Dravelin")" = Dravelin.INI ] ||
    fail "sigterm: files were left: $(ls -A "$work/sigterm/config/Dravelin")"

finish
