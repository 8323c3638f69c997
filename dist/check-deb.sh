#!/usr/bin/env bash
# Builds the Debian package from a configured build tree and checks it: its files, its declared
# run-time dependencies, and (with --install, as root) that apt installs it and the installed game
# plays its intro from another folder. Usage: dist/check-deb.sh [BUILD_DIR] [--install]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
install_it=0
[ "${2:-}" = "--install" ] && install_it=1

cmake --build "$build" -j"$(nproc)"
(cd "$build" && rm -f marvessa-memory_*.deb && cpack -G DEB > cpack.log) || { cat "$build/cpack.log"; exit 1; }
deb="$(ls "$build"/marvessa-memory_*.deb)"
echo "package: $deb ($(du -h "$deb" | cut -f1))"

fail() { echo "FAIL: $*"; exit 1; }
files="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for f in ./usr/games/marvessa ./usr/share/doc/marvessa-memory/changelog.gz ./usr/share/marvessa-memory/levels.tsv ./usr/share/man/man6/marvessa.6.gz \
         ./usr/share/doc/marvessa-memory/copyright \
         ./usr/share/icons/hicolor/512x512/apps/ ./usr/share/applications/ ./usr/share/metainfo/; do
  grep -q "^${f}" <<< "$files" || fail "the package lacks $f"
done
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libfribidi0; do
  grep -q "$lib" <<< "$depends" || fail "Depends lacks $lib"
done

if [ "$install_it" = 1 ]; then
  apt-get install -y "./$deb"
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy /usr/games/marvessa --headless --data-dir "$work/data" \
     --script "$OLDPWD/tests/install/intro_resources.txt") || fail "the installed game"
  /usr/games/marvessa --version
  echo "installed; remove with: apt-get remove marvessa-memory"
fi
echo "package checked"
