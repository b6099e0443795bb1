# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages the project builds, tests and runs with, by purpose.
# Sourced by test.sh and run.sh.
BUILD_PACKAGES=(build-essential cmake pkg-config libcli11-dev)
UI_PACKAGES=(qt6-base-dev qt6-svg-dev libqt6svg6 qt6-translations-l10n qt6-qpa-plugins
             libgl-dev fonts-dejavu-core librsvg2-bin)
TEST_PACKAGES=(googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
               xvfb xauth xdotool x11-utils desktop-file-utils appstream dpkg-dev imagemagick lintian
               poppler-utils)
# The page for the browser: the WebAssembly toolchain, node for its tests and
# Debian's chromium for the browser tests (nodejs only where no node is).
WEB_PACKAGES=(emscripten)
WEB_TEST_PACKAGES=(chromium)
if ! command -v node >/dev/null; then
    WEB_PACKAGES+=(nodejs)
fi
if ! command -v npm >/dev/null; then
    WEB_TEST_PACKAGES+=(npm)
fi
