#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page for the browser into build/wasm/site: the engine as
# WebAssembly with Debian's emscripten, and the page's files. Prints the folder.
set -euo pipefail
cd "$(dirname "$0")/.."

# em++ 3.1.6 runs its JavaScript optimiser with node and needs Debian's
# node modules for it (the CMake build sets this for its own links too).
export NODE_PATH=/usr/share/nodejs
cmake --preset wasm >/dev/null
cmake --build --preset wasm -j "$(nproc)" --target dravelin_site >/dev/null
echo build/wasm/site
