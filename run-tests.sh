#!/usr/bin/env bash
# Installs what is missing, builds everything (Release) and runs every test through CTest, then
# runs the unit tests again in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
# Then builds the browser version and runs its tests (web/test-web.sh): the unit tests and the
# scripted runs under node against the desktop build's output, and the game in headless Chromium.
# Exits non-zero when anything fails. SANITIZE=0 skips the second pass, WEB=0 the browser build.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup.sh
BUILD_DIR="${BUILD_DIR:-build}"
JOBS="$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DMARVESSA_TESTS=ON -DMARVESSA_BENCH=ON
cmake --build "$BUILD_DIR" -j"$JOBS"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$JOBS" --timeout 600

if [ "${SANITIZE:-1}" != "0" ]; then
  # Same sources, sanitized; the resources the first build generated are shared, not made again.
  cmake -S . -B "$BUILD_DIR-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARVESSA_SANITIZE=ON \
    -DMARVESSA_TESTS=ON -DMARVESSA_BENCH=OFF -DMARVESSA_RESOURCE_ROOT="$PWD/$BUILD_DIR/res" \
    -DMARVESSA_GENERATE_ASSETS=OFF
  cmake --build "$BUILD_DIR-sanitize" -j"$JOBS"
  ctest --test-dir "$BUILD_DIR-sanitize" --output-on-failure -j"$JOBS" --timeout 900 -E 'scenes\.all'
fi

if [ "${WEB:-1}" != "0" ]; then
  NATIVE_BUILD_DIR="$BUILD_DIR" JOBS="$JOBS" bash web/test-web.sh
fi
