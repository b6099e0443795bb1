#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests of the browser version: the engine's GoogleTest programs and the
# page's own logic under node, the byte comparison with the native command
# line (a Release build: 20,000 runs of a sanitizer build would take half an
# hour) through the page's own request text (an ES module of web/site), and
# the page in headless Chromium (screenshots in build/wasm/screenshots).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

export NODE_PATH=/usr/share/nodejs
cmake --preset wasm
cmake --build --preset wasm -j "$jobs"
ctest --preset wasm -j "$jobs"

cmake --preset release -DDRAVELIN_BUILD_UI=OFF -DDRAVELIN_BUILD_TESTS=OFF -DDRAVELIN_BUILD_BENCH=OFF
cmake --build --preset release -j "$jobs" --target dravelin-cli
cli=build/release/cli/dravelin-cli

(cd web && npm ci --no-audit --no-fund)
node tests/web/compare_engines.cjs "$cli" build/wasm/site 20000 200
node tests/web/browser_test.cjs "$cli" build/wasm/site build/wasm/screenshots
