#!/usr/bin/env python3
"""CPU use of the game's window on screens where nothing moves, and while a player turns cards,
under a virtual X server.

Each case opens the window on a scene, lets it settle, then measures the CPU time of the game
process (all its threads, the software GL included) and of the X server over a few seconds. The
card case clicks the cards of level 8 one after another, one every 0.4 s, while it measures.
Several builds can be compared in one run (their cases interleave, so the machine's load hits
them alike).

usage: bench/screen_cpu.py GAME [GAME ...] [--rounds N] [--seconds S]
"""
import argparse
import ctypes
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

TICKS = os.sysconf("SC_CLK_TCK")
RESOURCES = []
PAUSE_BUTTON = (980 / 1080, 150 / 1920)  # the play screen's pause button, as parts of the canvas
# The centres of level 8's 20 cards (4 columns, 5 rows), as parts of the canvas.
LEVEL_8_CARDS = [(x, y) for y in (0.2635, 0.4146, 0.5646, 0.7156, 0.8656) for x in (0.193, 0.398, 0.604, 0.809)]
CARD_SECONDS = 0.4


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime of every thread


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def start_x():
    for n in range(90, 140):
        if os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
            continue
        proc = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return proc, f":{n}"
            time.sleep(0.05)
        proc.kill()
    sys.exit("no virtual X server could start")


def window_geometry(display):
    out = subprocess.run(["xwininfo", "-display", display, "-root", "-tree"], capture_output=True, text=True).stdout
    for line in out.splitlines():
        if "Marvessa Memory" in line:
            m = re.search(r"(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)", line)
            if m:
                return tuple(int(v) for v in m.groups())
    return None


def click(display, fx, fy):
    """A left click at a part of the window's canvas, through the XTEST extension."""
    geo = window_geometry(display)
    if geo is None:
        return False
    w, h, x, y = geo
    scale = min(w / 1080, h / 1920)
    px = int(x + (w - 1080 * scale) / 2 + fx * 1080 * scale)
    py = int(y + (h - 1920 * scale) / 2 + fy * 1920 * scale)
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    dpy = x11.XOpenDisplay(display.encode())
    if not dpy:
        return False
    dpy = ctypes.c_void_p(dpy)
    xtst.XTestFakeMotionEvent(dpy, -1, px, py, 0)
    x11.XFlush(dpy)
    time.sleep(0.1)
    xtst.XTestFakeButtonEvent(dpy, 1, 1, 0)
    x11.XFlush(dpy)
    time.sleep(0.1)
    xtst.XTestFakeButtonEvent(dpy, 1, 0, 0)
    x11.XFlush(dpy)
    x11.XCloseDisplay(dpy)
    return True


def fill_save(game, data):
    """Plays the intro headless so that the save holds the text table, as after a first launch."""
    subprocess.run([game, "--headless", "--data-dir", data, "--seconds", "20"] + RESOURCES, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def turn_cards(display, stop):
    """Clicks the cards in turn, one every CARD_SECONDS, until stop is set."""
    i = 0
    while not stop.is_set():
        started = time.perf_counter()
        click(display, *LEVEL_8_CARDS[i % len(LEVEL_8_CARDS)])
        i += 1
        stop.wait(max(0.0, CARD_SECONDS - (time.perf_counter() - started)))


def measure(game, data, display, scene, action, settle, seconds):
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    pause = action == "pause"
    extra = 3.0 if action else 0.0  # the pause dialog opening; the preview of the cards ending
    total = settle + extra + seconds + 5.0
    # The same deal in every run (the card case clicks the same cards).
    proc = subprocess.Popen([game, "--data-dir", data, "--scene", scene, "--seconds", str(total), "--seed", "8"]
                            + RESOURCES, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    stop = threading.Event()
    clicker = None
    try:
        time.sleep(settle)
        if pause:
            if not click(display, *PAUSE_BUTTON):
                print("  (could not click the pause button)", file=sys.stderr)
            time.sleep(3.0)
        if action == "cards":
            time.sleep(extra)
            clicker = threading.Thread(target=turn_cards, args=(display, stop))
            clicker.start()
        c0, t0 = cpu_seconds(proc.pid), time.perf_counter()
        x0 = cpu_seconds(XSERVER.pid)
        time.sleep(seconds)
        c1, t1 = cpu_seconds(proc.pid), time.perf_counter()
        x1 = cpu_seconds(XSERVER.pid)
        rss = rss_mib(proc.pid)
    finally:
        stop.set()
        if clicker:
            clicker.join()
        proc.terminate()
        proc.wait()
    wall = t1 - t0
    return 100.0 * (c1 - c0) / wall, 100.0 * (x1 - x0) / wall, rss


CASES = [
    ("main menu", "Ana", None),
    ("level select", "MenuKolay", None),
    ("gallery", "Sergi", None),
    ("settings", "Ayarlar", None),
    ("paused level 59 (42 cards)", "59", "pause"),
    ("turning cards, level 8", "8", "cards"),
]


def main():
    global XSERVER
    ap = argparse.ArgumentParser()
    ap.add_argument("games", nargs="+")
    ap.add_argument("--rounds", type=int, default=2)
    ap.add_argument("--seconds", type=float, default=4.0)
    ap.add_argument("--settle", type=float, default=6.0)
    ap.add_argument("--resources", help="one resource root for every build (else each build's own)")
    args = ap.parse_args()
    if args.resources:
        RESOURCES.extend(["--resources", args.resources])
    XSERVER, display = start_x()
    folders = []
    try:
        results = {}
        datas = {}
        for game in args.games:
            data = tempfile.mkdtemp(prefix="marvessa-cpu-")
            folders.append(data)
            fill_save(game, data)
            datas[game] = data
        for _ in range(args.rounds):
            for name, scene, action in CASES:
                for game in args.games:
                    r = measure(game, datas[game], display, scene, action, args.settle, args.seconds)
                    results.setdefault((name, game), []).append(r)
        print(f"{'screen':28} {'build':40} {'game CPU %':>10} {'X CPU %':>8} {'RSS MiB':>8}")
        for name, _, _ in CASES:
            for game in args.games:
                rs = results[(name, game)]
                print(f"{name:28} {game[-40:]:40} {statistics.median(r[0] for r in rs):10.1f} "
                      f"{statistics.median(r[1] for r in rs):8.1f} {max(r[2] for r in rs):8.1f}")
    finally:
        XSERVER.terminate()
        XSERVER.wait()
        for f in folders:
            shutil.rmtree(f, ignore_errors=True)


if __name__ == "__main__":
    main()
