#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build tree into a temporary directory and
# checks its name, its control fields and, with dpkg-deb -c, its contents.
# Usage: check_deb.sh CPACK BUILD_DIR VERSION APP_ID WITH_UI(0|1) [HOMEPAGE]
set -uo pipefail
source "$(dirname "$0")/checks.sh"
cpack=$1 build=$2 version=$3 app_id=$4 with_ui=$5 homepage=${6:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB failed"
    finish
fi

deb=$work/dravelin_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    fail "cpack made no $(basename "$deb"); it made: $(cd "$work" && ls ./*.deb 2>/dev/null)"
    finish
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = dravelin ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = electronics ] || fail "Section is '$(field Section)'"
[[ "$(field Maintainer)" =~ .+\ \<.+@.+\> ]] || fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
description=$(field Description)
grep -qF "Spannungsteiler-Rechner Dravelin" <<<"$description" || fail "Description lacks the program's description"
grep -qF "Anwendung Dravelin" <<<"$description" || fail "Description lacks the product name"
# Found by dpkg-shlibdeps from the programs' libraries, not written by hand.
depends=$(field Depends)
grep -q 'libc6' <<<"$depends" || fail "Depends '$depends' lacks libc6"
if [ "$with_ui" = 1 ]; then
    grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends '$depends' lacks libqt6widgets6"
fi

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
expect_in_package() {
    grep -qxF -- "./usr/$1" <<<"$contents" || fail "the package lacks /usr/$1"
}
expect_in_package bin/dravelin-cli
expect_in_package share/man/man1/dravelin-cli.1.gz
for language in de en; do
    for page in dravelinsteiler.html info.html alternativen.html hilfe.css; do
        expect_in_package "share/dravelin/help/$language/$page"
    done
done
if [ "$with_ui" = 1 ]; then
    expect_in_package bin/dravelin
    expect_in_package share/man/man1/dravelin.1.gz
    expect_in_package "share/applications/$app_id.desktop"
    expect_in_package "share/metainfo/$app_id.metainfo.xml"
    for size in 16 32 48; do
        expect_in_package "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
    expect_in_package "share/icons/hicolor/scalable/apps/$app_id.svg"
fi
expect_in_package share/doc/dravelin/copyright

# The licence as Debian reads it: a machine-readable copyright file naming
# GPL-3.0-or-later, with its text given by reference to the system's copy.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/dravelin/copyright 2>/dev/null)
[ "$(head -n 1 <<<"$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3.0-or-later' <<<"$copyright" || fail "the copyright file does not name GPL-3.0-or-later"
grep -qF '/usr/share/common-licenses/GPL-3' <<<"$copyright" ||
    fail "the copyright file does not point to /usr/share/common-licenses/GPL-3"
# No home page is claimed unless one was configured.
if [ -z "$homepage" ]; then
    [ -z "$(field Homepage)" ] || fail "Homepage '$(field Homepage)' although none is configured"
else
    [ "$(field Homepage)" = "$homepage" ] || fail "Homepage is '$(field Homepage)', not $homepage"
fi

expect_in_package share/doc/dravelin/changelog.gz

# Debian's own checker, where the machine has it: no errors, no warnings.
if command -v lintian >/dev/null; then
    lintian --tag-display-limit 0 --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || {
        cat "$work/lintian.log" >&2
        fail "lintian reports errors or warnings"
    }
    grep -E '^(E|W): .*(copyright|license|licence)' "$work/lintian.log" &&
        fail "lintian finds fault with the licence"
fi

# Nothing of the build or test tree may slip in.
stray=$(grep -vE '^\./(usr/?|usr/(bin|share)(/.*)?)?$' <<<"$contents" || true)
[ -z "$stray" ] || fail "files outside /usr/bin and /usr/share: $stray"

finish
