#!/usr/bin/env bash
# Runs the same headless play with the desktop game and with the browser build's game under node
# and fails when their outputs differ.
#   same_as_native.sh scenario NATIVE WEB SCRIPT OUT   one scripted scenario (and its .expected)
#   same_as_native.sh scenes   NATIVE WEB -      OUT   every scene for 6 s, log by log
set -euo pipefail
mode="$1"; native="$2"; web="$3"; script="$4"; out="$5"
here="$(cd "$(dirname "$0")" && pwd)"
scenarios="$here/../tests/scenarios"
rm -rf "$out"
mkdir -p "$out"
case "$mode" in
  scenario)
    for side in native web; do
      game="$native"; [ "$side" = web ] && game="$web"
      status=0
      "$game" --headless --data-dir "$out/data-$side" --seed 1 --script "$script" >"$out/$side.out" 2>"$out/$side.err" || status=$?
      echo "exit $status" >>"$out/$side.out"
    done
    diff -u "$out/native.out" "$out/web.out"
    expected="${script%.txt}.expected"
    if [ -f "$expected" ]; then
      head -n -1 "$out/web.out" | diff -u "$expected" -
    fi
    tail -n1 "$out/web.out" | grep -qx "exit 0"
    echo "same output as the desktop build ($(wc -l <"$out/web.out") lines)"
    ;;
  scenes)
    "$scenarios/run_all_scenes.sh" "$native" "$out/native"
    "$scenarios/run_all_scenes.sh" "$web" "$out/web"
    differ=0
    for log in "$out/native"/*.log; do
      name="$(basename "$log")"
      if ! diff -u "$log" "$out/web/$name"; then differ=1; fi
    done
    [ "$differ" = 0 ] || { echo "the browser build's scene logs differ from the desktop build's"; exit 1; }
    echo "every scene's log is the same as the desktop build's"
    ;;
  *) echo "unknown mode $mode" >&2; exit 2 ;;
esac
