#!/usr/bin/env python3
"""Memory of the game over a walk through all of it: every named scene, every level, and every
painting of every gallery room opened in the full-size viewer, then back to the main menu.

The game runs headless on a scripted walk that draws each frame in which something changed (as
the window does); the resident memory of the process is sampled all along. Printed per build:
memory once the main menu stands (start), the peak, and memory back at the main menu at the end.
Several builds can be given; they share one resource root when --resources is given.

usage: bench/memory_walk.py GAME [GAME ...] [--resources DIR]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

# Room slots to the levels that award them (a room splits into easy, normal and hard thirds).
ROOMS = {
    "PORTRE": [1, 32, 4, 2, 47, 38, 37, 43, 36, 39, 5, 59],
    "CICEK": [22, 20, 7, 30, 2, 6, 5, 25, 26, 33, 27, 35],
    "MANZARA": [1, 20, 12, 4, 11, 9, 19, 14, 5],
    "NATURMORT": [2, 3, 4, 6, 8, 10, 14, 5, 13],
    "HAYVAN": [4, 16, 8, 10, 1, 2, 13, 12, 14],
}
TABS = {"HAYVAN": "btnHayvan", "PORTRE": "btnPortre", "MANZARA": "btnManzara", "NATURMORT": "btnNaturmort",
        "CICEK": "btnCicek"}
DIFFICULTIES = ["KOLAY", "NORMAL", "ZOR"]


def walk_script(marks):
    # A mark is a screenshot file: the sampler notes the memory when the file appears.
    lines = ["scene Ana", "wait 4", f"screenshot {marks}/start.png", "wait 0.5"]
    for scene in ["Sergi", "Ayarlar", "MenuKolay", "MenuNormal", "MenuZor"]:
        lines += [f"scene {scene}", "wait 2.5"]
    for level in range(1, 60):
        lines += [f"scene {level}", "wait 1.5"]  # the preview shows every card's painting
    for room, levels in ROOMS.items():
        third = len(levels) // 3
        for slot, level in enumerate(levels):
            key = f"Koleksiyon-{room}{DIFFICULTIES[slot // third]}{level}"
            lines.append(f"store set {key} text buluntu")
    lines += ["scene Sergi", "wait 2.5"]
    for room, levels in ROOMS.items():
        lines += [f"tap {TABS[room]}", "wait 1"]
        for slot in range(len(levels)):
            lines += [f"tap Cerceveler/{slot}", "wait 1.2", "back", "wait 1"]
    lines += ["scene Ana", "wait 4", f"screenshot {marks}/end.png", "wait 0.5"]
    return "\n".join(lines) + "\n"


def rss_mib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        pass
    return 0.0


def walk(game, resources):
    data = tempfile.mkdtemp(prefix="marvessa-walk-")
    extra = ["--resources", resources] if resources else []
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    try:
        # The intro fills the save's text table, as a first launch does.
        subprocess.run([game, "--headless", "--data-dir", data, "--seconds", "20"] + extra, check=True, env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        script = os.path.join(data, "walk.txt")
        with open(script, "w") as f:
            f.write(walk_script(data))
        started = time.perf_counter()
        proc = subprocess.Popen([game, "--headless", "--draw", "--data-dir", data, "--script", script] + extra,
                                env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        samples = []
        done = threading.Event()

        marks = {}

        def sample():
            while not done.is_set():
                rss = rss_mib(proc.pid)
                samples.append(rss)
                for mark in ("start", "end"):
                    if mark not in marks and os.path.exists(os.path.join(data, mark + ".png")):
                        marks[mark] = rss
                time.sleep(0.01)

        sampler = threading.Thread(target=sample)
        sampler.start()
        failures = []
        for line in proc.stdout:
            line = line.strip()
            if "FAIL" in line or "error" in line.lower():
                failures.append(line)
        proc.wait()
        done.set()
        sampler.join()
        seconds = time.perf_counter() - started
        if failures:
            print(f"  {game}: {len(failures)} script lines failed, e.g. {failures[0]}", file=sys.stderr)
        return marks.get("start", 0.0), max(samples or [0.0]), marks.get("end", 0.0), seconds
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("games", nargs="+")
    ap.add_argument("--resources")
    args = ap.parse_args()
    print(f"{'build':44} {'start MiB':>9} {'peak MiB':>9} {'end MiB':>8} {'end-start':>9} {'wall s':>7}")
    for game in args.games:
        start, peak, end, seconds = walk(game, args.resources)
        print(f"{game[-44:]:44} {start:9.1f} {peak:9.1f} {end:8.1f} {end - start:9.1f} {seconds:7.1f}")


if __name__ == "__main__":
    main()
