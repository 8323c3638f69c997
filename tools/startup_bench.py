#!/usr/bin/env python3
"""Whole-process timing of the game: time to the first drawn frame and peak memory, headless.

Runs each case several times and prints medians, with the ratio against a baseline measured in
the same run (the executable printing its usage: process start and library loading only).
usage: tools/startup_bench.py build/app/marvessa [runs]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run(cmd, env):
    """Seconds of wall time and the peak resident memory (MiB) of one run."""
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    seconds = time.perf_counter() - start
    err = proc.stderr.read().decode(errors="replace")
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{' '.join(cmd)} failed ({proc.returncode}): {err}")
    return seconds, usage.ru_maxrss / 1024.0


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else "build/app/marvessa"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    data = tempfile.mkdtemp(prefix="marvessa-bench-")
    frame = 1.0 / 60.0
    cases = [
        ("baseline (--help)", [game, "--help"]),
        ("first frame, intro", [game, "--headless", "--data-dir", data, "--seconds", f"{frame}"]),
        ("first frame, 42-card level", [game, "--headless", "--data-dir", data, "--scene", "59", "--seconds", f"{frame}"]),
        ("first frame + screenshot, level 59",
         [game, "--headless", "--data-dir", data, "--scene", "59", "--seconds", f"{frame}",
          "--screenshot", os.path.join(data, "shot.png")]),
    ]
    base = None
    print(f"{'case':40} {'median s':>9} {'ratio':>7} {'peak MiB':>9}")
    for name, cmd in cases:
        times = []
        peak = 0.0
        run(cmd, env)  # warm the file cache
        for _ in range(runs):
            seconds, rss = run(cmd, env)
            times.append(seconds)
            peak = max(peak, rss)
        median = statistics.median(times)
        base = base or median
        print(f"{name:40} {median:9.3f} {median / base:7.2f} {peak:9.1f}")


if __name__ == "__main__":
    main()
