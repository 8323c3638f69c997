#!/usr/bin/env python3
"""Packs the resource root the desktop build generated into the site, in two parts mounted at /res:
marvessa-data.js/.data, what the intro, the main menu and the settings draw (loaded before the game
starts, behind the loading bar), and marvessa-rest.js/.data, everything else, which the page loads
after the first frame; its last file, /res/.rest-complete, tells the game it is all there (scenes
that need it wait behind the curtain). Packs again only when a resource changed."""
import argparse
import hashlib
import os
import subprocess
import sys

# Paths under the resource root that the first screens need (the rest of the game is in the second
# part). A path that is missing is skipped.
FIRST = ["_Fonts", "levels.tsv", "paintings.tsv", "img/UI", "img/_MENU", "Sesler/Efekt"]


def listing(root):
    entries = []
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(folder, name)
            st = os.stat(path)
            entries.append(f"{os.path.relpath(path, root)}\t{st.st_size}\t{int(st.st_mtime)}")
    return entries


def split(root, rel=""):
    """The top-most paths of the first and of the second part."""
    first, rest = [], []
    for name in sorted(os.listdir(os.path.join(root, rel))):
        path = f"{rel}/{name}" if rel else name
        if path in FIRST:
            first.append(path)
        elif os.path.isdir(os.path.join(root, path)) and any(f.startswith(path + "/") for f in FIRST):
            a, b = split(root, path)
            first += a
            rest += b
        else:
            rest.append(path)
    return first, rest


def pack(packager, site, data, loader, root, paths, extra=()):
    args = [sys.executable, packager, data, f"--js-output={loader}", "--no-node"]
    for p in paths:
        args += ["--preload", f"{os.path.join(root, p)}@/res/{p}"]
    args += list(extra)
    subprocess.run(args, check=True, cwd=site, stdout=subprocess.DEVNULL)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--packager", required=True)
    ap.add_argument("--resources", required=True)
    ap.add_argument("--site", required=True)
    ap.add_argument("--work", required=True, help="a folder of the build for the marker file")
    args = ap.parse_args()
    root = os.path.abspath(args.resources)
    entries = listing(root)
    if not entries:
        sys.exit(f"no resources in {root}: build the desktop game first")
    stamp = hashlib.sha256(("\n".join(entries) + "\n" + open(__file__).read()).encode()).hexdigest()
    stamp_file = os.path.join(args.site, ".data-stamp")
    outputs = [os.path.join(args.site, f) for f in
               ("marvessa-data.js", "marvessa.data", "marvessa-rest.js", "marvessa-rest.data")]
    if all(map(os.path.exists, outputs)) and os.path.exists(stamp_file):
        with open(stamp_file) as f:
            if f.read() == stamp:
                return
    first, rest = split(root)
    os.makedirs(args.work, exist_ok=True)
    marker = os.path.join(args.work, "rest-complete")
    with open(marker, "w") as f:
        f.write("every resource of the game is loaded\n")
    pack(args.packager, args.site, "marvessa.data", "marvessa-data.js", root, first)
    pack(args.packager, args.site, "marvessa-rest.data", "marvessa-rest.js", root, rest,
         ["--preload", f"{marker}@/res/.rest-complete"])
    with open(stamp_file, "w") as f:
        f.write(stamp)
    size = lambda n: os.path.getsize(os.path.join(args.site, n)) / 1e6
    print(f"packed {len(entries)} resource files: {size('marvessa.data'):.1f} MB first, "
          f"{size('marvessa-rest.data'):.1f} MB after the first frame")


if __name__ == "__main__":
    main()
