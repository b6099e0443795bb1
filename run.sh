#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine, builds Dravelin and starts the desktop
# program. Without a display it says so and names the ways on.
# ./run.sh --web [port] builds the page for the browser instead and serves it
# on 127.0.0.1 (default port 8080).
set -euo pipefail
cd "$(dirname "$0")"

source scripts/packages.sh

if [ "${1:-}" = "--web" ]; then
    scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
    site=$(scripts/build-web.sh)
    exec node web/serve.cjs "$site" "${2:-8080}"
fi
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${UI_PACKAGES[@]}"

cmake --preset release -DDRAVELIN_BUILD_UI=ON -DDRAVELIN_BUILD_TESTS=OFF -DDRAVELIN_BUILD_BENCH=OFF
targets=(dravelin dravelin-cli)
cmake --build --preset release -j "$(nproc)" --target "${targets[@]}"

program=build/release/ui/dravelin
cli=build/release/cli/dravelin-cli
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<MESSAGE
No display: the desktop program $program needs a graphical session.
Ways on:
  xvfb-run ./run.sh     runs it in a virtual X server (Debian package xvfb)
  $cli --help
                        the command-line calculator, e.g.
  $cli calc --series E12 --u1 12 --u2 5 --r1 10k
MESSAGE
    exit 1
fi
exec "$program"
