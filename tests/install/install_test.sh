#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays the installed copy from another working
# directory: its resources must come from <prefix>/share/marvessa-memory, also after the whole
# prefix has been moved, and --resources must still win.
set -euo pipefail
build="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
# The build's install manifest is what `--target uninstall` removes: the player's own install
# must still be listed there after this test has installed into its temporary prefix.
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && cp "$manifest" "$work/manifest.saved"
restore() {
  if [ -f "$work/manifest.saved" ]; then cp "$work/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap restore EXIT

fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" || { cat "$work/install.log"; fail "install"; }

id="$(basename "$(ls "$work"/prefix/share/applications/*.desktop)" .desktop)"
for f in bin/marvessa share/marvessa-memory/levels.tsv share/marvessa-memory/img/UI/intro.jpg \
         "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" share/man/man6/marvessa.6.gz \
         share/doc/marvessa-memory/copyright; do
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

# The fonts' licences travel with them, and say how the changed Japanese fonts came about.
copyright="$work/prefix/share/doc/marvessa-memory/copyright"
for licence in "SIL OPEN FONT LICENSE" "IPA Font License" "renamed Marvessa Gothic"; do
  grep -qi "$licence" "$copyright" || fail "the copyright file lacks \"$licence\""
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

# Uninstalling removes every installed file and the game's folders, and nothing else.
mv "$work/moved" "$work/prefix"
mkdir -p "$work/prefix/share/applications/keep"
touch "$work/prefix/share/applications/other.desktop"
cmake -DMANIFEST="$manifest" -P "$here/../../dist/uninstall.cmake" > "$work/uninstall.log" ||
  { cat "$work/uninstall.log"; fail "uninstall"; }
left="$(cd "$work/prefix" && find . ! -type d | sort)"
[ "$left" = "./share/applications/other.desktop" ] || fail "uninstall left or took: $left"
[ ! -e "$work/prefix/share/marvessa-memory" ] || fail "uninstall left share/marvessa-memory"
[ ! -e "$work/prefix/share/doc/marvessa-memory" ] || fail "uninstall left share/doc/marvessa-memory"
[ -d "$work/prefix/share/applications/keep" ] || fail "uninstall removed a folder that is not the game's"
echo "installed copy plays from the moved prefix, and uninstalls"
