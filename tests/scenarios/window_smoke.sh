#!/usr/bin/env bash
# The window backend for real, on a virtual X server without a window manager: the intro into the
# main menu, then the run's end. The run must end with status 0 (in the sanitized build a leak,
# a memory error or undefined behaviour makes it 1), draw its first frame, advertise its smallest
# size to window managers, end cleanly on SIGHUP with the save's log folded in, and toggle full
# screen with F11 (xprop, xwininfo: x11-utils; xdotool; xwd: x11-apps).
# Usage: window_smoke.sh GAME OUTPUT-FOLDER   (run under xvfb-run)
set -uo pipefail
game="$1"
dir="$2"
rm -rf "$dir"
mkdir -p "$dir"
fail=0
# The virtual display is the one to use, whatever driver the test environment names.
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# The sanitized build preloads a library into the game (not into the X server) that keeps
# run-time loaded libraries loaded, so that LeakSanitizer judges only what leaks for real.
preload=()
[ -n "${MARVESSA_SMOKE_PRELOAD:-}" ] && preload=(env "LD_PRELOAD=$MARVESSA_SMOKE_PRELOAD")

"${preload[@]}" "$game" --data-dir "$dir/save" --seconds 3.5 --timing > "$dir/run.out" 2> "$dir/run.err"
status=$?
if [ "$status" != 0 ] || ! grep -q "first frame after" "$dir/run.err" \
   || grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$dir/run.err"; then
  echo "FAIL window run: status $status, stderr:"
  cat "$dir/run.err"
  fail=1
fi

# SIGHUP (the terminal that started it closed) closes the window as its close button does.
"${preload[@]}" "$game" --data-dir "$dir/hup" --seconds 60 > "$dir/hup.out" 2> "$dir/hup.err" &
pid=$!
for _ in $(seq 1 200); do grep -q . "$dir/hup/progress.sqlite3" 2> /dev/null && break; sleep 0.05; done
sleep 1
# The smallest size the game sets is what a window manager is told (xprop: x11-utils).
hints=$(xprop -name "Marvessa Memory" WM_NORMAL_HINTS 2>&1)
if ! grep -q "minimum size: 108 by 192" <<< "$hints"; then
  echo "FAIL: the window advertises no minimum size:"
  echo "$hints"
  fail=1
fi
kill -HUP "$pid"
wait "$pid"
status=$?
if [ "$status" != 129 ] || ! grep -q "stopped by signal 1" "$dir/hup.err"; then
  echo "FAIL window SIGHUP: status $status, stderr:"
  cat "$dir/hup.err"
  fail=1
fi
if [ ! -s "$dir/hup/progress.sqlite3" ] || [ -s "$dir/hup/progress.sqlite3-wal" ]; then
  echo "FAIL: the save's log was left behind after SIGHUP"
  fail=1
fi
# F11 on a bare X server (no window manager to act on a full-screen request): the window covers
# the display and shows the game, and a second F11 gives the window back.
"${preload[@]}" "$game" --data-dir "$dir/full" --scene Ana --seconds 60 > "$dir/full.out" 2> "$dir/full.err" &
pid=$!
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} /Height/{h=$NF} END{print x","y" "w"x"h}'; }
window=$(xdotool search --sync --name "Marvessa Memory" | head -1)
sleep 2
before=$(geometry "$window")
screen=$(xwininfo -root | awk '/Width/{w=$NF} /Height/{h=$NF} END{print w"x"h}')
xdotool key --window "$window" F11
sleep 1.5
full=$(geometry "$window")
xwd -silent -id "$window" > "$dir/full.xwd"
colours=$(python3 "$(dirname "$0")/xwd_colours.py" "$dir/full.xwd")
xdotool key --window "$window" F11
sleep 1.5
after=$(geometry "$window")
kill -TERM "$pid"
wait "$pid"
if [ "$full" != "0,0 $screen" ] || [ "${colours:-0}" -lt 50 ] || [ "$after" != "$before" ]; then
  echo "FAIL F11: window $before, full screen $full on a $screen screen with $colours colours, back $after"
  fail=1
fi

[ $fail = 0 ] && echo "window smoke passed"
exit $fail
