#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed prefix for every file an install must put in place, and
# that the installed programs run from there.
# Usage: check_installed_files.sh PREFIX VERSION APP_ID WITH_UI(0|1) [HOMEPAGE [SCREENSHOT_URL]]
set -uo pipefail
source "$(dirname "$0")/checks.sh"
prefix=$1 version=$2 app_id=$3 with_ui=$4 homepage=${5:-} screenshot=${6:-}
share=$prefix/share

cli=$prefix/bin/dravelin-cli
expect_executable "$cli"
if [ -x "$cli" ]; then
    expected=$'L\xc3\xb6sung\nU1 = 12.0 V\nU2 = 5.0 V\nR1 = 10.0 kOhm\nR2 = 6.8 kOhm\nResistance = 16.8 kOhm\nAbweichung: -4.8 %'
    actual=$("$cli" calc --series E12 --u1 12 --u2 5 --r1 10k)
    status=$?
    [ "$status" -eq 0 ] || fail "installed dravelin-cli calc exited with $status"
    [ "$actual" = "$expected" ] || fail "installed dravelin-cli calc printed:"$'\n'"$actual"
    grep -qF "$version" <<<"$("$cli" --version)" || fail "dravelin-cli --version does not name $version"
fi

man_page=$share/man/man1/dravelin-cli.1.gz
expect_file "$man_page"
if [ -f "$man_page" ]; then
    man_text=$(gzip -cd "$man_page") || fail "$man_page is not a gzip file"
    grep -q '^\.TH DRAVELIN-CLI 1 ' <<<"$man_text" || fail "$man_page is not section 1"
    grep -qF "Dravelin $version" <<<"$man_text" || fail "$man_page does not name $version"
fi

copyright=$share/doc/dravelin/copyright
expect_file "$copyright"
expect_contains "$copyright" "License: GPL-3.0-or-later"

for language in de en; do
    for page in dravelinsteiler.html info.html alternativen.html hilfe.css; do
        expect_file "$share/dravelin/help/$language/$page"
    done
done

if [ "$with_ui" = 1 ]; then
    expect_executable "$prefix/bin/dravelin"
    expect_file "$share/man/man1/dravelin.1.gz"
    if [ -x "$prefix/bin/dravelin" ]; then
        grep -qF "$version" <<<"$(QT_QPA_PLATFORM=offscreen "$prefix/bin/dravelin" --version)" ||
            fail "dravelin --version does not name $version"
        grep -qF "GPL-3.0-or-later" <<<"$("$prefix/bin/dravelin" --version)" ||
            fail "dravelin --version does not name the licence"
    fi

    desktop=$share/applications/$app_id.desktop
    expect_file "$desktop"
    if [ -f "$desktop" ]; then
        exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
        [ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name of $desktop is not installed in bin/"
        expect_contains "$desktop" "Icon=$app_id"
        expect_contains "$desktop" "X-Dravelin-Version=$version"
    fi

    metainfo=$share/metainfo/$app_id.metainfo.xml
    expect_file "$metainfo"
    if [ -f "$metainfo" ]; then
        expect_contains "$metainfo" "<release version=\"$version\""
        expect_contains "$metainfo" "<launchable type=\"desktop-id\">$app_id.desktop</launchable>"
        expect_contains "$metainfo" "<project_license>GPL-3.0-or-later</project_license>"
        expect_contains "$metainfo" "<metadata_license>CC0-1.0</metadata_license>"
        # No site is claimed that was not configured.
        if [ -z "$homepage" ]; then
            ! grep -q '<url' "$metainfo" || fail "$metainfo names a home page although none is configured"
        else
            expect_contains "$metainfo" "<url type=\"homepage\">$homepage</url>"
        fi
        if [ -z "$screenshot" ]; then
            ! grep -q '<screenshot' "$metainfo" || fail "$metainfo names a screenshot although none is configured"
        else
            expect_contains "$metainfo" "<image>$screenshot</image>"
        fi
    fi

    for size in 16 32 48; do
        png=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
        expect_file "$png"
        if [ -f "$png" ]; then
            [ "$(png_size "$png")" = "${size}x${size}" ] ||
                fail "$png is $(png_size "$png"), not ${size}x${size}"
        fi
    done
    svg=$share/icons/hicolor/scalable/apps/$app_id.svg
    expect_file "$svg"
    [ -f "$svg" ] && { grep -q '<svg' "$svg" || fail "$svg is not an SVG image"; }
fi

finish
