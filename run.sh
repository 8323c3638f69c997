#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it in a window.
# Extra arguments go to the game (see README.md), e.g. ./run.sh --scene 5
# ./run.sh --web [--host 0.0.0.0] [--port N] builds the browser version and serves it instead.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
  shift
  exec bash web/run-web.sh "$@"
fi
bash tools/setup.sh
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DMARVESSA_TESTS=OFF -DMARVESSA_BENCH=OFF
cmake --build "$BUILD_DIR" -j"$(nproc)" --target marvessa
exec "$BUILD_DIR/app/marvessa" "$@"
