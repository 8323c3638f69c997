#!/usr/bin/env python3
"""Writes the service worker into the site with its cache named after the site's contents: any
change of the game, the page or the resources gives a new cache name, and the new worker drops
the old caches when it takes over."""
import hashlib
import os
import sys

source, site = sys.argv[1], sys.argv[2]
files = sorted(f for f in os.listdir(site) if not f.startswith(".") and f != "sw.js" and os.path.isfile(os.path.join(site, f)))
digest = hashlib.sha256()
for name in files:
    digest.update(name.encode())
    with open(os.path.join(site, name), "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
version = digest.hexdigest()[:16]
with open(source, encoding="utf-8") as f:
    text = f.read()
text = text.replace("@CACHE_VERSION@", version).replace("@CACHE_FILES@", ", ".join(f'"./{n}"' for n in files))
target = os.path.join(site, "sw.js")
old = open(target, encoding="utf-8").read() if os.path.exists(target) else None
if old != text:
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)
