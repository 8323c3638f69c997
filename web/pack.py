#!/usr/bin/env python3
"""Packs the resource root the desktop build generated into the site: one data file with its
loader (marvessa-data.js), mounted at /res in the page's file system. Packs again only when a
resource changed (size or time), so a rebuild with the same resources is quick."""
import argparse
import hashlib
import os
import subprocess
import sys


def listing(root):
    entries = []
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(folder, name)
            st = os.stat(path)
            entries.append(f"{os.path.relpath(path, root)}\t{st.st_size}\t{int(st.st_mtime)}")
    return entries


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--packager", required=True)
    ap.add_argument("--resources", required=True)
    ap.add_argument("--site", required=True)
    args = ap.parse_args()
    entries = listing(args.resources)
    if not entries:
        sys.exit(f"no resources in {args.resources}: build the desktop game first")
    stamp = hashlib.sha256("\n".join(entries).encode()).hexdigest()
    stamp_file = os.path.join(args.site, ".data-stamp")
    data = os.path.join(args.site, "marvessa.data")
    loader = os.path.join(args.site, "marvessa-data.js")
    if os.path.exists(data) and os.path.exists(loader) and os.path.exists(stamp_file):
        with open(stamp_file) as f:
            if f.read() == stamp:
                return
    subprocess.run([sys.executable, args.packager, data, "--preload", f"{args.resources}@/res",
                    "--js-output=" + loader, "--no-node"], check=True, cwd=args.site,
                   stdout=subprocess.DEVNULL)
    with open(stamp_file, "w") as f:
        f.write(stamp)
    total = sum(int(e.split("\t")[1]) for e in entries)
    print(f"packed {len(entries)} resource files, {total / 1e6:.1f} MB")


if __name__ == "__main__":
    main()
