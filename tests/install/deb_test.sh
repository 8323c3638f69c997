#!/usr/bin/env bash
# The Debian package as Debian's checker sees it: built by CPack from this build tree into a
# temporary folder, then lintian over it, which must report no error and no warning. The game
# lives in /usr/games, with its changelog, and its executable is built with the hardening flags.
# Usage: deb_test.sh BUILD_DIR
set -uo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if ! (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" > cpack.log 2>&1); then
  cat "$work/cpack.log"
  exit 1
fi
deb="$(ls "$work"/marvessa-memory_*.deb)"
fail=0
files="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for f in ./usr/games/marvessa ./usr/share/doc/marvessa-memory/changelog.gz ./usr/share/doc/marvessa-memory/copyright; do
  grep -qx -- "$f" <<< "$files" || { echo "FAIL: the package lacks $f"; fail=1; }
done
if grep -q '^./usr/bin/' <<< "$files"; then
  echo "FAIL: a game's executable belongs in /usr/games, not /usr/bin"
  fail=1
fi
# Hardened as Debian's packages are: relocations bound at load, fortified library calls.
dpkg-deb -x "$deb" "$work/root"
dynamic="$(readelf -d "$work/root/usr/games/marvessa")"
symbols="$(nm -D "$work/root/usr/games/marvessa")"
if ! grep -q "BIND_NOW" <<< "$dynamic"; then
  echo "FAIL: the executable is not linked with -z now"
  fail=1
fi
if ! grep -q "_chk@" <<< "$symbols"; then
  echo "FAIL: the executable calls no fortified function (_FORTIFY_SOURCE)"
  fail=1
fi
# Errors and warnings are faults; informational tags and overrides are not.
lintian --fail-on error,warning "$deb" > "$work/lintian.txt" 2>&1
status=$?
cat "$work/lintian.txt"
if [ "$status" != 0 ]; then
  echo "FAIL: lintian (status $status)"
  fail=1
fi
[ $fail = 0 ] && echo "package clean"
exit $fail
