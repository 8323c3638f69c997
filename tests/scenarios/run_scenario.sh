#!/usr/bin/env bash
# Plays one scenario headless on a fresh save; when an .expected file stands beside it, the
# output must match it line for line.
set -euo pipefail
game="$1"
script="$2"
data="$3"
rm -rf "$data"
expected="${script%.txt}.expected"
if [ -f "$expected" ]; then
  actual="$data.out"
  mkdir -p "$(dirname "$actual")"
  "$game" --headless --data-dir "$data" --seed 1 --script "$script" > "$actual"
  diff -u "$expected" "$actual"
else
  "$game" --headless --data-dir "$data" --seed 1 --script "$script"
fi
