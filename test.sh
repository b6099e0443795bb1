#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine, builds everything under AddressSanitizer
# and UndefinedBehaviorSanitizer and runs every test, then the tests of the
# browser version, then runs the fuzzers for a short, bounded time.
set -euo pipefail
cd "$(dirname "$0")"

source scripts/packages.sh
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${UI_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
    "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"

jobs=$(nproc)
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

# The browser version: its engine under node and its page in Chromium, both
# compared with the native command line.
scripts/test-web.sh

# Each fuzzer runs 20 seconds with a fixed seed; any crash, hang or sanitizer
# report fails the run.
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
scripts/run-fuzzers.sh build/fuzz 20
