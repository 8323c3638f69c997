#!/usr/bin/env bash
# Starts every scene of the build headless for 6 s of game time; fails on the first that fails.
set -euo pipefail
game="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"
scenes=(Intro Ana Sergi Ayarlar MenuKolay MenuNormal MenuZor)
for n in $(seq 1 59); do scenes+=("$n"); done
for s in "${scenes[@]}"; do
  if ! "$game" --headless --data-dir "$out/data" --seed 3 --scene "$s" --seconds 6 \
       --screenshot "$out/scene-$s.png" > "$out/$s.log" 2>&1; then
    echo "scene $s failed:"
    cat "$out/$s.log"
    exit 1
  fi
done
echo "all ${#scenes[@]} scenes ran"
