#!/usr/bin/env bash
# The executable refuses what it cannot use and says why: a script that is a folder or a device, a
# screenshot that cannot be written, a second copy on a save in use; and a headless run stopped by
# SIGTERM, SIGINT or SIGHUP ends at once with its save closed; an empty path, a screenshot in a
# folder that does not exist and a window run without a display are refused.
set -uo pipefail
game="$1"
dir="$2"
rm -rf "$dir"
mkdir -p "$dir"
fail=0
expect() {  # expect NAME WANTED-STATUS FRAGMENT-OF-STDERR COMMAND...
  local name="$1" want="$2" fragment="$3"
  shift 3
  "$@" > "$dir/$name.out" 2> "$dir/$name.err"
  local got=$?
  if [ "$got" != "$want" ] || ! grep -qF -- "$fragment" "$dir/$name.err"; then
    echo "FAIL $name: status $got (wanted $want), stderr:"
    cat "$dir/$name.err"
    fail=1
  fi
}
expect script-folder 2 "is a folder" "$game" --headless --data-dir "$dir/save" --script "$dir"
expect script-device 2 "is a device" "$game" --headless --data-dir "$dir/save" --script /dev/zero
expect screenshot-full 1 "No space left on device" \
  "$game" --headless --data-dir "$dir/save" --seconds 0.1 --screenshot /dev/full

# An empty path names nothing; a screenshot goes into a folder that exists (none is made for it).
expect data-dir-empty 2 "--data-dir needs a path" "$game" --headless --data-dir "" --seconds 0.1
expect resources-empty 2 "--resources needs a path" "$game" --headless --resources "" --seconds 0.1
expect screenshot-no-folder 1 "does not exist" \
  "$game" --headless --data-dir "$dir/save" --seconds 0.1 --screenshot "$dir/made/by/nobody/shot.png"
if [ -e "$dir/made" ]; then
  echo "FAIL: a screenshot made folders"
  fail=1
fi

# A window run with no display to show it on is refused before it takes the save.
expect no-display-offscreen 5 "no window can be" \
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "$game" --data-dir "$dir/no-window" --seconds 1
expect no-display-dummy 5 "no window can be" \
  env SDL_VIDEODRIVER=dummy "$game" --data-dir "$dir/no-window" --seconds 1
expect no-display-at-all 5 "no window can be" \
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data-dir "$dir/no-window" --seconds 1
if [ -e "$dir/no-window" ]; then
  echo "FAIL: a refused window run touched its save folder"
  fail=1
fi

# The terminal closing (SIGHUP) ends a run as SIGTERM does: the save's log is folded in.
expect sighup 129 "stopped by signal 1" timeout --preserve-status -s HUP 2 \
  "$game" --headless --data-dir "$dir/hup" --seconds 86000
if [ ! -s "$dir/hup/progress.sqlite3" ] || [ -s "$dir/hup/progress.sqlite3-wal" ]; then
  echo "FAIL: the save's log was left behind after SIGHUP"
  fail=1
fi

# A run that would go on for a day, and one waiting for script lines that never come: both stop.
expect sigterm 143 "stopped by signal 15" timeout --preserve-status -s TERM 2 \
  "$game" --headless --data-dir "$dir/save" --seconds 86000
expect sigint 130 "stopped by signal 2" timeout --preserve-status -s INT 2 \
  "$game" --headless --data-dir "$dir/save" --script - < <(exec sleep 30 2> /dev/null)
kill $! 2> /dev/null
if [ -s "$dir/save/progress.sqlite3-wal" ]; then
  echo "FAIL: the save's log was left behind after a stop"
  fail=1
fi

# A second copy on the same save is refused while the first runs.
"$game" --headless --data-dir "$dir/save" --seconds 86000 2> "$dir/first.err" &
first=$!
for _ in $(seq 1 100); do [ -s "$dir/save/progress.sqlite3" ] && break; sleep 0.05; done
sleep 0.3
expect second 4 "already running" "$game" --headless --data-dir "$dir/save" --seconds 0.1
kill -TERM "$first"
wait "$first"
[ $fail = 0 ] && echo "bad input refused"
exit $fail
