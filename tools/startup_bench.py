#!/usr/bin/env python3
"""Whole-process timing of the game's start: time to the first drawn frame and peak memory.

Each case runs several times (interleaved, so the machine's load hits them alike) and prints
medians, with the ratio against a baseline measured in the same run: the executable printing its
usage (process start and library loading only). Headless cases time the whole process; window
cases run under a virtual X server (Xvfb, when installed) and read the time the game reports
from its start to its first presented frame (--timing). Several builds can be compared at once.

usage: tools/startup_bench.py [GAME ...] [--runs N] [--resources DIR]
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FIRST_FRAME = re.compile(r"first frame after (\d+) ms")


def run(cmd, env):
    """Seconds of wall time, the peak resident memory (MiB) and the reported first frame (ms) of one run."""
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    err = proc.stderr.read().decode(errors="replace")
    _, status, usage = os.wait4(proc.pid, 0)
    seconds = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"{' '.join(cmd)} failed ({code}): {err}")
    m = FIRST_FRAME.search(err)
    return seconds, usage.ru_maxrss / 1024.0, float(m.group(1)) if m else None


def start_x():
    if shutil.which("Xvfb") is None:
        return None, None
    for n in range(140, 190):
        if os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
            continue
        proc = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return proc, f":{n}"
            time.sleep(0.05)
        proc.kill()
    return None, None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("games", nargs="*", default=["build/app/marvessa"])
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--resources", help="one resource root for every build (else each build's own)")
    args = ap.parse_args()
    extra = ["--resources", args.resources] if args.resources else []
    headless_env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    xserver, display = start_x()
    data = tempfile.mkdtemp(prefix="marvessa-bench-")
    frame = 1.0 / 60.0
    try:
        # A save the intro has filled (the text table), as after a first launch.
        subprocess.run([args.games[0], "--headless", "--data-dir", data, "--seconds", "20"] + extra, check=True,
                       env=headless_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cases = [
            ("baseline (--help)", lambda g: [g, "--help"], headless_env),
            ("headless first frame, intro",
             lambda g: [g, "--headless", "--timing", "--data-dir", data, "--seconds", f"{frame}"] + extra, headless_env),
            ("headless first frame, 42-card level",
             lambda g: [g, "--headless", "--timing", "--data-dir", data, "--scene", "59", "--seconds", f"{frame}"]
             + extra, headless_env),
        ]
        if display:
            window_env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11")
            window_env.pop("SDL_AUDIODRIVER", None)  # the machine's own sound, as a player has it
            cases.append(("window first frame, intro (Xvfb)",
                          lambda g: [g, "--timing", "--data-dir", data, "--seconds", "0.5"] + extra, window_env))
        else:
            print("(no Xvfb: window cases skipped)")
        results = {}
        for game in args.games:
            for name, cmd, env in cases:
                run(cmd(game), env)  # warm the file cache
        for _ in range(args.runs):
            for name, cmd, env in cases:
                for game in args.games:
                    results.setdefault((name, game), []).append(run(cmd(game), env))
        print(f"{'case':38} {'build':32} {'median s':>9} {'ratio':>6} {'first frame ms':>15} {'peak MiB':>9}")
        for game in args.games:
            base = statistics.median(r[0] for r in results[(cases[0][0], game)])
            for name, _, _ in cases:
                rs = results[(name, game)]
                median = statistics.median(r[0] for r in rs)
                frames = [r[2] for r in rs if r[2] is not None]
                ff = f"{statistics.median(frames):15.0f}" if frames else f"{'-':>15}"
                print(f"{name:38} {game[-32:]:32} {median:9.3f} {median / base:6.2f} {ff} {max(r[1] for r in rs):9.1f}")
    finally:
        if xserver:
            xserver.terminate()
            xserver.wait()
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    main()
