#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests of the browser version: the engine's GoogleTest programs as
# WebAssembly under node, the byte comparison with the native command line,
# and the page in headless Chromium (screenshots in build/wasm/screenshots).
#   scripts/test-web.sh <native dravelin-cli>
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:?usage: scripts/test-web.sh <native dravelin-cli>}

export NODE_PATH=/usr/share/nodejs
cmake --preset wasm
cmake --build --preset wasm -j "$(nproc)"
ctest --preset wasm -j "$(nproc)"

(cd web && npm ci --no-audit --no-fund)
node tests/web/compare_engines.cjs "$cli" build/wasm/site 20000 200
node tests/web/browser_test.cjs "$cli" build/wasm/site build/wasm/screenshots
