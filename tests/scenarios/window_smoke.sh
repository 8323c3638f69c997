#!/usr/bin/env bash
# The window backend for real, on a virtual X server without a window manager: the intro into the
# main menu, then the run's end. The run must end with status 0 (in the sanitized build a leak,
# a memory error or undefined behaviour makes it 1), draw its first frame, advertise its smallest
# size to window managers, and end cleanly on SIGHUP with the save's log folded in.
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

"$game" --data-dir "$dir/save" --seconds 3.5 --timing > "$dir/run.out" 2> "$dir/run.err"
status=$?
if [ "$status" != 0 ] || ! grep -q "first frame after" "$dir/run.err" \
   || grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$dir/run.err"; then
  echo "FAIL window run: status $status, stderr:"
  cat "$dir/run.err"
  fail=1
fi

# SIGHUP (the terminal that started it closed) closes the window as its close button does.
"$game" --data-dir "$dir/hup" --seconds 60 > "$dir/hup.out" 2> "$dir/hup.err" &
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
[ $fail = 0 ] && echo "window smoke passed"
exit $fail
