#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays the installed copy from another working
# directory: its resources must come from <prefix>/share/marvessa-memory, also after the whole
# prefix has been moved, and --resources must still win.
set -euo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" || { cat "$work/install.log"; fail "install"; }

id="$(basename "$(ls "$work"/prefix/share/applications/*.desktop)" .desktop)"
for f in bin/marvessa share/marvessa-memory/levels.tsv share/marvessa-memory/img/UI/intro.jpg \
         "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" share/man/man6/marvessa.6.gz; do
  [ -e "$work/prefix/$f" ] || fail "not installed: $f"
done
for size in 48 64 128 256 512; do
  icon="$work/prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size}px icon"
  # The PNG header holds the width and height as big-endian 32-bit numbers at bytes 16..23.
  dims="$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ' | sed 's/^ //')"
  [ "$dims" = "$(printf '0 0 %d %d 0 0 %d %d' $((size / 256)) $((size % 256)) $((size / 256)) $((size % 256)))" ] ||
    fail "${size}px icon is not ${size}x${size} ($dims)"
done

"$work/prefix/bin/marvessa" --version | grep -qx "Marvessa Memory [0-9][0-9.]*" || fail "--version"

mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
play() {  # play the intro script with the given executable
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$1" --headless --data-dir "$work/data-$2" \
    --script "$here/intro_resources.txt" > "$work/$2.log" 2>&1 || { cat "$work/$2.log"; fail "intro of $2"; }
  if grep -i "missing" "$work/$2.log"; then fail "$2 misses resources"; fi
}
play "$work/prefix/bin/marvessa" installed
# Relocated: the build tree's resources must not be what made it work.
mv "$work/prefix" "$work/moved"
play "$work/moved/bin/marvessa" moved

# The installed tree is the one read, not the build tree's (which is still there): a picture taken
# out of it goes missing.
mv "$work/moved/share/marvessa-memory/img/UI/intro.jpg" "$work/intro.png"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$work/moved/bin/marvessa" --headless --data-dir "$work/data-y" \
  --seconds 0.1 > "$work/y.log" 2>&1 || true
grep -q "Missing picture: img/UI/intro" "$work/y.log" || { cat "$work/y.log"; fail "the installed resources were not used"; }
mv "$work/intro.png" "$work/moved/share/marvessa-memory/img/UI/intro.jpg"

# --resources wins over the installed tree.
if "$work/moved/bin/marvessa" --headless --data-dir "$work/data-x" --resources "$work/none" --seconds 0.1 \
     > "$work/x.log" 2>&1; then
  fail "--resources pointing nowhere was ignored"
fi
grep -q "no game resources in $work/none" "$work/x.log" || { cat "$work/x.log"; fail "--resources message"; }
echo "installed copy plays from $work/moved"
