#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Dravelin and starts it.
set -euo pipefail
cd "$(dirname "$0")"

source scripts/packages.sh
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}"

cmake --preset release -DDRAVELIN_BUILD_UI=OFF -DDRAVELIN_BUILD_TESTS=OFF -DDRAVELIN_BUILD_BENCH=OFF
cmake --build --preset release -j "$(nproc)" --target dravelin-cli

cli=build/release/cli/dravelin-cli
"$cli" --help
echo
echo "Example: $cli calc --series E12 --u1 12 --u2 5 --r1 10k"
"$cli" calc --series E12 --u1 12 --u2 5 --r1 10k || true
