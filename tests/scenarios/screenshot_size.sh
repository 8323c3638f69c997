#!/usr/bin/env bash
# Headless screenshots show what a phone shows: the design size (1080x1920) unless --window gives
# another, both for --screenshot and for a script's screenshot command.
set -euo pipefail
game="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"

# Width and height of a PNG, read from its header.
size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
check() {
  local got
  got="$(size "$1")"
  if [ "$got" != "$2" ]; then
    echo "FAIL: $1 is $got, not $2"
    exit 1
  fi
  echo "$1: $got"
}

"$game" --headless --data-dir "$out/data" --scene Ana --seconds 0.5 --screenshot "$out/design.png"
check "$out/design.png" 1080x1920
"$game" --headless --data-dir "$out/data" --scene Ana --seconds 0.5 --window 720x1280 --screenshot "$out/window.png"
check "$out/window.png" 720x1280
printf 'wait 0.5\nscreenshot %s\n' "$out/script.png" > "$out/script.txt"
"$game" --headless --data-dir "$out/data" --scene Ana --window 600x800 --script "$out/script.txt" > /dev/null
check "$out/script.png" 600x800
