#!/usr/bin/env bash
# Builds the browser version of the game into build-web/ (site in build-web/site): installs what
# is missing, builds the desktop game's resources if they are not there yet (the art generators run
# natively), the wasm libraries (cached, see build-libs.sh), then the game with emcmake.
#   WEB_BUILD_DIR (build-web)  NATIVE_BUILD_DIR (build)  WEB_TESTS=ON builds the tests too
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash web/setup-web.sh
# Either may be given relative to the repository or absolute.
absolute() { case "$1" in /*) printf '%s' "$1" ;; *) printf '%s' "$PWD/$1" ;; esac; }
NATIVE="$(absolute "${NATIVE_BUILD_DIR:-build}")"
WEB="$(absolute "${WEB_BUILD_DIR:-build-web}")"
JOBS="${JOBS:-$(nproc)}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

if [ ! -x "$NATIVE/app/marvessa" ] || [ ! -f "$NATIVE/CMakeCache.txt" ]; then
  cmake -S . -B "$NATIVE" -DCMAKE_BUILD_TYPE=Release
fi
# The game and everything it loads (the generators run here, natively).
cmake --build "$NATIVE" -j"$JOBS" --target marvessa
# The generator that draws the manifest's icons (absent when that tree takes another's resources).
cmake --build "$NATIVE" -j"$JOBS" --target marvessa_uiart >/dev/null 2>&1 || echo "no icon generator: the 256 px icon stands in"

PREFIX="$(JOBS="$JOBS" web/build-libs.sh | tail -n1)"
TESTS="${WEB_TESTS:-OFF}"
# The node game's tests compare it with the desktop game: only they need to know where it is.
NATIVE_GAME=()
[ "$TESTS" = "ON" ] && NATIVE_GAME=(-DMARVESSA_NATIVE_GAME="$NATIVE/app/marvessa")
emcmake cmake -S . -B "$WEB" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVESSA_WEB_PREFIX="$PREFIX" \
  -DMARVESSA_RESOURCE_ROOT="$NATIVE/res" -DMARVESSA_GENERATE_ASSETS=OFF -DMARVESSA_BENCH=OFF \
  -DMARVESSA_TESTS="$TESTS" "${NATIVE_GAME[@]}" \
  -DMARVESSA_NATIVE_UIART="$NATIVE/tools/uiart/marvessa_uiart" >/dev/null
cmake --build "$WEB" -j"$JOBS"
echo "Browser build ready in $WEB/site"
