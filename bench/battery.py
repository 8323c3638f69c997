#!/usr/bin/env python3
"""What the game's window costs a battery, under a virtual X server with software GL: wakeups a
second and frames on still screens, passes a second against frames drawn while a wrong pair waits
to turn back, and CPU while a player taps a card every 0.4 s (level 59 and level 8).

Wakeups are the voluntary context switches of all the game's threads (each one is a thread that
slept and was woken: a timer, the audio thread's next buffer, an event); passes and frames come
from the window's frame log (MARVESSA_FRAME_LOG, one line a pass, drew=1 when it drew). Several
builds are measured in one run, their cases interleaved so that the machine's load hits them alike.

usage: bench/battery.py GAME [GAME ...] [--rounds N] [--seconds S] [--resources DIR]
A GAME may carry environment settings after commas: build/app/marvessa,SDL_RENDER_DRIVER=opengl
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen_cpu  # noqa: E402  (the virtual X server, clicks, CPU of a process)

CARD_SECONDS = 0.4
SEED = "8"  # the same deal in every run
FRAME_LINE = re.compile(r"^frame at=([0-9.]+) .* drew=([01]) ")


def clock():
    """The clock of the window's frame log (SDL's performance counter)."""
    return time.clock_gettime(time.CLOCK_MONOTONIC_RAW)


def wakeups(pid, seen):
    """Adds the voluntary context switches of every thread of pid to seen (thread -> first, last)."""
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except FileNotFoundError:
        return
    for tid in tasks:
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        n = int(line.split()[1])
                        first = seen.get(tid, (n, n))[0]
                        seen[tid] = (first, n)
                        break
        except (FileNotFoundError, ProcessLookupError):
            pass


def count_wakeups(seen, new_threads_from_zero):
    total = 0
    for tid, (first, last) in seen.items():
        total += last - (0 if tid in new_threads_from_zero else first)
    return total


class Window:
    """One run of a build in a window on a scene, with its frame log read as it comes."""

    def __init__(self, game, data, display, scene, seconds):
        game, extra = program(game)
        env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                   MARVESSA_FRAME_LOG="1", LIBGL_ALWAYS_SOFTWARE="1", **extra)
        self.proc = subprocess.Popen([game, "--data-dir", data, "--scene", scene, "--seconds", str(seconds),
                                      "--seed", SEED] + screen_cpu.RESOURCES,
                                     env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.passes = []  # (clock, drew)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stderr:
            m = FRAME_LINE.match(line)
            if m:
                self.passes.append((float(m.group(1)), m.group(2) == "1"))

    def between(self, t0, t1):
        """Passes and frames drawn between two clock readings."""
        inside = [drew for at, drew in list(self.passes) if t0 <= at < t1]
        return len(inside), sum(1 for d in inside if d)

    def watch(self, seconds):
        """CPU seconds, wakeups, passes and frames of the next seconds."""
        seen = {}
        wakeups(self.proc.pid, seen)
        known = set(seen)
        c0, t0 = screen_cpu.cpu_seconds(self.proc.pid), clock()
        end = t0 + seconds
        while clock() < end:
            time.sleep(min(0.1, max(0.0, end - clock())))
            wakeups(self.proc.pid, seen)
        c1, t1 = screen_cpu.cpu_seconds(self.proc.pid), clock()
        passes, frames = self.between(t0, t1)
        new = set(seen) - known
        return {"wall": t1 - t0, "cpu": c1 - c0, "wakeups": count_wakeups(seen, new), "passes": passes, "frames": frames}

    def close(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def program(game):
    """A GAME argument's program and its environment settings."""
    path, *settings = game.split(",")
    return path, dict(s.split("=", 1) for s in settings)


def card_centres(game, data, level):
    """The canvas centres of a level's cards and the picture each shows (the deal of SEED), read
    from a headless run of the same build."""
    script = ["wait 1"]
    count = {8: 20, 59: 42}[level]
    for i in range(count):
        script += [f"show tahtaCerceveler/{i}/imgResim", f"expect tahtaCerceveler/{i} x -1",
                   f"expect tahtaCerceveler/{i} y -1"]
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("\n".join(script) + "\n")
        path = f.name
    out = subprocess.run([program(game)[0], "--headless", "--data-dir", data, "--seed", SEED, "--scene", str(level),
                          "--script", path] + screen_cpu.RESOURCES, capture_output=True, text=True).stdout
    os.unlink(path)
    pictures, xs, ys = {}, {}, {}
    for line in out.splitlines():
        m = re.match(r"tahtaCerceveler/(\d+)/imgResim .* picture=(\S*)", line)
        if m:
            pictures[int(m.group(1))] = m.group(2)
        m = re.match(r'FAIL line \d+: expected tahtaCerceveler/(\d+) ([xy]) = "-1", found "(-?[0-9.]+)"', line)
        if m:
            (xs if m.group(2) == "x" else ys)[int(m.group(1))] = float(m.group(3))
    cards = [(xs[i] / 1080.0, ys[i] / 1920.0, pictures.get(i, "")) for i in range(count) if i in xs and i in ys]
    if len(cards) != count:
        sys.exit(f"level {level}: found {len(cards)} of {count} cards in the headless run")
    return cards


def wrong_pair(cards):
    for i, a in enumerate(cards):
        for b in cards[i + 1:]:
            if a[2] != b[2]:
                return a, b
    sys.exit("no two cards differ")


def tap_cards(display, cards, stop):
    i = 0
    while not stop.is_set():
        started = time.perf_counter()
        screen_cpu.click(display, cards[i % len(cards)][0], cards[i % len(cards)][1])
        i += 1
        stop.wait(max(0.0, CARD_SECONDS - (time.perf_counter() - started)))


PREVIEW = 7.0  # the level loads, the cards show for five seconds, then turn

STILL = [
    # name, scene, seconds to settle (the main menu's halo breathes for about 10 s after it appears)
    ("main menu", "Ana", 16.0),
    ("level select", "MenuKolay", 6.0),
    ("gallery", "Sergi", 6.0),
    ("settings", "Ayarlar", 6.0),
    ("paused level 59", "59", PREVIEW),
]


def still(game, data, display, name, scene, settle, seconds):
    w = Window(game, data, display, scene, settle + seconds + 8)
    try:
        time.sleep(settle)
        if scene == "59":
            screen_cpu.click(display, *screen_cpu.PAUSE_BUTTON)
            time.sleep(3.0)
        return w.watch(seconds)
    finally:
        w.close()


def pair(game, data, display, cards):
    """The window while a wrong pair of level 8 waits: from the second card's tap for 1.5 s."""
    a, b = wrong_pair(cards)
    w = Window(game, data, display, "8", PREVIEW + 12)
    try:
        time.sleep(PREVIEW)
        screen_cpu.click(display, a[0], a[1])
        time.sleep(0.3)
        screen_cpu.click(display, b[0], b[1])  # returns once the button is up: the tap
        return w.watch(1.5)
    finally:
        w.close()


def tapping(game, data, display, level, cards, seconds):
    w = Window(game, data, display, str(level), PREVIEW + seconds + 8)
    stop = threading.Event()
    clicker = threading.Thread(target=tap_cards, args=(display, [(x, y) for x, y, _ in cards], stop))
    try:
        time.sleep(PREVIEW)
        clicker.start()
        time.sleep(1.0)
        return w.watch(seconds)
    finally:
        stop.set()
        if clicker.is_alive():
            clicker.join()
        w.close()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("games", nargs="+")
    ap.add_argument("--rounds", type=int, default=2)
    ap.add_argument("--seconds", type=float, default=5.0, help="seconds measured on each still screen")
    ap.add_argument("--tap-seconds", type=float, default=8.0)
    ap.add_argument("--resources", help="one resource root for every build (else each build's own)")
    args = ap.parse_args()
    if args.resources:
        screen_cpu.RESOURCES.extend(["--resources", args.resources])
    screen_cpu.XSERVER, display = screen_cpu.start_x()
    folders = []
    results = {}
    try:
        datas, cards = {}, {}
        for game in args.games:
            data = tempfile.mkdtemp(prefix="marvessa-battery-")
            folders.append(data)
            screen_cpu.fill_save(program(game)[0], data)
            datas[game] = data
            cards[game] = {level: card_centres(game, data, level) for level in (8, 59)}
        for _ in range(args.rounds):
            for name, scene, settle in STILL:
                for game in args.games:
                    r = still(game, datas[game], display, name, scene, settle, args.seconds)
                    results.setdefault((name, game), []).append(r)
            for game in args.games:
                results.setdefault(("wrong pair waiting, level 8", game), []).append(
                    pair(game, datas[game], display, cards[game][8]))
            for level in (59, 8):
                for game in args.games:
                    r = tapping(game, datas[game], display, level, cards[game][level], args.tap_seconds)
                    results.setdefault((f"a card every 0.4 s, level {level}", game), []).append(r)
    finally:
        screen_cpu.XSERVER.terminate()
        screen_cpu.XSERVER.wait()
        for f in folders:
            shutil.rmtree(f, ignore_errors=True)

    def med(rs, f):
        return statistics.median(f(r) for r in rs)

    print(f"{'case':30} {'build':34} {'CPU %':>7} {'wakeups/s':>10} {'passes/s':>9} {'frames/s':>9}")
    names = [n for n, _, _ in STILL] + ["wrong pair waiting, level 8", "a card every 0.4 s, level 59",
                                        "a card every 0.4 s, level 8"]
    for name in names:
        for game in args.games:
            rs = results[(name, game)]
            print(f"{name:30} {game[-34:]:34} {med(rs, lambda r: 100 * r['cpu'] / r['wall']):7.1f} "
                  f"{med(rs, lambda r: r['wakeups'] / r['wall']):10.1f} {med(rs, lambda r: r['passes'] / r['wall']):9.1f} "
                  f"{med(rs, lambda r: r['frames'] / r['wall']):9.1f}")
    if len(args.games) == 2:
        old, new = args.games
        for level in (59, 8):
            name = f"a card every 0.4 s, level {level}"
            a = med(results[(name, old)], lambda r: r['cpu'] / r['wall'])
            b = med(results[(name, new)], lambda r: r['cpu'] / r['wall'])
            print(f"{name}: CPU {100 * b:.1f} % against {100 * a:.1f} % ({b / a if a else float('nan'):.2f} of it)")


if __name__ == "__main__":
    main()
