#!/usr/bin/env python3
"""Whole-process time of the painting generator on two cores, and whether it paints the same bytes.

Runs `marvessa_paintgen` pinned to two cores (taskset -c 0,1, --threads 2) into fresh resource
roots, the full set with the manifest, ROUNDS times, and reports each run's wall time; the target
is at most 60 s. With --same it also compares every file of two runs byte for byte (the set must be
deterministic: the same seeds paint the same pictures).

usage: bench/paintgen_time.py BUILD_DIR [--rounds N] [--cores LIST] [--same]
"""
import argparse
import filecmp
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TARGET_S = 60.0


def run(paintgen, titles, root, cores):
    cmd = ["taskset", "-c", cores, paintgen, "--res", root, "--titles", titles, "--threads",
           str(len(cores.split(",")))]
    t0 = time.monotonic()
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
    return time.monotonic() - t0


def differing(a, b):
    out = []
    for base, _, files in os.walk(a):
        for f in files:
            pa = os.path.join(base, f)
            pb = os.path.join(b, os.path.relpath(pa, a))
            if not os.path.exists(pb) or not filecmp.cmp(pa, pb, shallow=False):
                out.append(os.path.relpath(pa, a))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--cores", default="0,1")
    ap.add_argument("--same", action="store_true")
    args = ap.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    paintgen = os.path.join(args.build, "tools", "assetgen", "marvessa_paintgen")
    titles = os.path.join(here, "..", "assets", "painting_titles.tsv")
    tmp = tempfile.mkdtemp(prefix="paintgen-")
    try:
        times, roots = [], []
        for r in range(max(1, args.rounds)):
            root = os.path.join(tmp, f"res{r}")
            times.append(run(paintgen, titles, root, args.cores))
            roots.append(root)
            print(f"run {r + 1}: {times[-1]:.1f} s on cores {args.cores}", flush=True)
        print(f"median {statistics.median(times):.1f} s, longest {max(times):.1f} s (target {TARGET_S:.0f} s)")
        ok = max(times) <= TARGET_S
        if args.same:
            if len(roots) < 2:
                roots.append(os.path.join(tmp, "res-again"))
                run(paintgen, titles, roots[-1], args.cores)
            diff = differing(roots[0], roots[1])
            print("byte-identical across two runs" if not diff else f"{len(diff)} files differ, e.g. {diff[:5]}")
            ok = ok and not diff
        return 0 if ok else 1
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
