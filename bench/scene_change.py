#!/usr/bin/env python3
"""Frame costs of scene changes in the game's window, under a virtual X server.

Each round opens the window on the main menu with MARVESSA_FRAME_LOG set (one line of costs per
pass on stderr) and walks, by clicks and keys as a player would: main menu -> gallery -> main
menu -> (category chooser) -> level select -> level -> (pause dialog) -> level select. For every
scene change it reports the longest pass around the change in main-thread milliseconds outside
the texture upload (step + draw - upload; the same from the thread's CPU clock), the pass's
upload, and how long the curtain stayed fully closed (see FIGURES). Several builds can be compared in one run
(their rounds interleave, so the machine's load hits them alike).

usage: bench/scene_change.py GAME [GAME ...] [--rounds N] [--resources DIR]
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
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen_cpu  # noqa: E402  (the X server, clicks and the filled save)

CANVAS_W, CANVAS_H = 1080, 1920
# (what, canvas x, canvas y or a key name, seconds to wait after it)
WALK = [
    ("settle", None, None, 4.0),
    ("click", 400, 1400, 4.0),   # main menu: gallery
    ("key", "Escape", None, 4.0),  # gallery: back to the main menu
    ("click", 540, 940, 1.5),    # main menu: play opens the category chooser
    ("click", 540, 1014, 4.0),   # chooser: a category -> level select
    ("click", 264, 423, 7.0),    # level select: the first level (no curtain on this change)
    ("click", 980, 150, 1.5),    # level: pause
    ("click", 780, 1070, 4.0),   # pause dialog: back to the level select
]
LINE = re.compile(r"^frame (.*)$")
# Passes this long before a scene change (the click, the closing curtain) and this long after it
# (the opening, a track that starts after its delay) count as the change's.
BEFORE_SECONDS = 1.3
AFTER_SECONDS = 2.5


def key(display, name):
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XStringToKeysym.restype = ctypes.c_ulong
    dpy = x11.XOpenDisplay(display.encode())
    if not dpy:
        return False
    dpy = ctypes.c_void_p(dpy)
    code = x11.XKeysymToKeycode(dpy, ctypes.c_ulong(x11.XStringToKeysym(name.encode())))
    xtst.XTestFakeKeyEvent(dpy, code, 1, 0)
    x11.XFlush(dpy)
    time.sleep(0.08)
    xtst.XTestFakeKeyEvent(dpy, code, 0, 0)
    x11.XFlush(dpy)
    x11.XCloseDisplay(dpy)
    return True


def parse(log):
    frames = []
    for line in log.splitlines():
        m = LINE.match(line)
        if not m:
            continue
        f = {}
        for part in m.group(1).split():
            k, _, v = part.partition("=")
            f[k] = v if k == "scene" else float(v)
        frames.append(f)
    return frames


def changes(frames):
    """Per scene change: (from, to, figures) for the passes around it; see FIGURES."""
    out = []
    for i in range(1, len(frames)):
        if frames[i]["scene"] == frames[i - 1]["scene"]:
            continue
        at = frames[i]["at"]
        around = [f for f in frames if at - BEFORE_SECONDS <= f["at"] <= at + AFTER_SECONDS]
        worst = max(around, key=lambda f: f["cpu"] - f["upload"])
        drawing = max(around, key=lambda f: f["draw"] - f["upload"])
        # The closed curtain: the run of covered passes that reaches the change.
        j = i
        while j > 0 and frames[j - 1]["covered"]:
            j -= 1
        k = i
        while k < len(frames) and frames[k]["covered"]:
            k += 1
        closed = frames[k]["at"] - frames[j]["at"] if k > j and k < len(frames) else 0.0
        out.append((frames[i - 1]["scene"], frames[i]["scene"],
                    (worst["cpu"] - worst["upload"], worst["step"], max(f["step"] + f["draw"] for f in around),
                     drawing["draw"] - drawing["upload"], worst["upload"], closed)))
    return out


# The figures of a change, in this order: the longest pass in main-thread CPU ms outside the
# upload; that pass's step (wall ms: game logic, sound loads); the longest pass in wall ms; the
# longest draw outside the upload (wall ms: decodes, text); the worst pass's upload; seconds the
# curtain stayed fully closed.
FIGURES = ["cpu-upl", "its step", "wall", "draw-upl", "upload", "closed s"]


def walk(game, data, display, keep=None):
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", MARVESSA_FRAME_LOG="1")
    total = sum(step[3] for step in WALK) + 3.0
    with tempfile.TemporaryFile(mode="w+") as err:
        proc = subprocess.Popen([game, "--data-dir", data, "--scene", "Ana", "--seconds", str(total)] + screen_cpu.RESOURCES,
                                env=env, stdout=subprocess.DEVNULL, stderr=err)
        try:
            for what, a, b, wait in WALK:
                if what == "click" and not screen_cpu.click(display, a / CANVAS_W, b / CANVAS_H):
                    print(f"  (could not click at {a},{b})", file=sys.stderr)
                elif what == "key" and not key(display, a):
                    print(f"  (could not press {a})", file=sys.stderr)
                time.sleep(wait)
        finally:
            proc.terminate()
            proc.wait()
        err.seek(0)
        log = err.read()
        if keep:
            with open(keep, "w") as f:
                f.write(log)
        return changes(parse(log))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("games", nargs="+")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--resources", help="one resource root for every build (else each build's own)")
    ap.add_argument("--logs", help="a folder to keep each round's frame log in")
    args = ap.parse_args()
    if args.resources:
        screen_cpu.RESOURCES.extend(["--resources", args.resources])
    xserver, display = screen_cpu.start_x()
    folders = []
    try:
        results = {}
        for r in range(args.rounds):
            for g, game in enumerate(args.games):
                data = tempfile.mkdtemp(prefix="marvessa-scene-")
                folders.append(data)
                screen_cpu.fill_save(game, data)
                keep = os.path.join(args.logs, f"build{g}-round{r}.log") if args.logs else None
                for n, change in enumerate(walk(game, data, display, keep)):
                    results.setdefault((game, n, change[0], change[1]), []).append(change[2])
        print(f"{'build':36} {'scene change':24} " + " ".join(f"{h:>9}" for h in FIGURES) +
              "   (median of the rounds; the largest cpu-upl in brackets)")
        for (game, n, a, b), rs in sorted(results.items(), key=lambda kv: (kv[0][0], kv[0][1])):
            medians = [statistics.median(r[c] for r in rs) for c in range(len(FIGURES))]
            print(f"{game[-36:]:36} {a + ' -> ' + b:24} " + " ".join(f"{m:9.2f}" if c == 5 else f"{m:9.1f}"
                                                                     for c, m in enumerate(medians)) +
                  f"   ({max(r[0] for r in rs):.1f})")
    finally:
        xserver.terminate()
        xserver.wait()
        for f in folders:
            shutil.rmtree(f, ignore_errors=True)


if __name__ == "__main__":
    main()
