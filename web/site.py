#!/usr/bin/env python3
"""Writes the browser site: every file that may be cached for good is named after its content, so
that a new build changes only the names of what changed, and a returning player's browser
downloads only those.

  files/<hash><ext>           each resource of the game (the resource root the desktop build made)
  marvessa-<hash>.js/.wasm    the program
  marvessa-page-<hash>.js     the page's script
  marvessa-a11y-<hash>.js     the accessible layer over the canvas (a screen reader's view)
  index.html                  the page, with the list of the site's files in it (always asked again)
  sw.js                       the offline copy (always asked again)

The resources come in three groups (web/first-screens.txt): "first", what the first frame needs,
loaded before the game starts; "menu", what the main menu and the settings need, loaded next; and
the rest. The output depends on the contents of the inputs alone (no time, no random number), and
files that are already there with the right content are left alone."""
import argparse
import hashlib
import json
import os
import shutil
import sys

GROUPS = ["first", "menu", "rest"]


def digest(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()[:20]


def read_groups(path):
    """The group file: "GROUP PATH" lines, PATH a file or a folder under the resource root; the
    first line that covers a file decides its group, and files come in the order of the lines."""
    rules = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            group, _, prefix = line.partition(" ")
            if group not in GROUPS or not prefix.strip():
                sys.exit(f"{path}:{number}: expected one of {', '.join(GROUPS)} and a path")
            rules.append((group, prefix.strip().rstrip("/")))
    return rules


def classify(rel, rules):
    for order, (group, prefix) in enumerate(rules):
        if rel == prefix or rel.startswith(prefix + "/"):
            return GROUPS.index(group), order
    return GROUPS.index("rest"), len(rules)


def resources(root, rules):
    entries = []
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            group, order = classify(rel, rules)
            entries.append({"path": rel, "source": path, "size": os.path.getsize(path),
                            "hash": digest(path), "group": group, "order": order})
    entries.sort(key=lambda e: (e["group"], e["order"], e["path"]))
    return entries


def place(source, target):
    """Copies source to target unless target has the same content already (content-named files
    never change, so their size is enough; the rest is compared)."""
    if os.path.exists(target) and os.path.getsize(target) == os.path.getsize(source):
        if "/files/" in target.replace(os.sep, "/") or digest(target) == digest(source):
            return
    tmp = target + ".part"
    shutil.copyfile(source, tmp)
    os.replace(tmp, target)


def write_text(target, text):
    old = None
    if os.path.exists(target):
        with open(target, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(target + ".part", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(target + ".part", target)


def hashed_name(path, stem, ext):
    return f"{stem}-{digest(path)}{ext}"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--resources", required=True, help="the resource root of the desktop build")
    ap.add_argument("--groups", required=True, help="web/first-screens.txt")
    ap.add_argument("--program", required=True, help="the folder with marvessa.js and marvessa.wasm")
    ap.add_argument("--page", required=True, help="web/page: index.html, marvessa-page.js, sw.js")
    ap.add_argument("--site", required=True)
    args = ap.parse_args()

    root = os.path.abspath(args.resources)
    entries = resources(root, read_groups(args.groups))
    if not entries:
        sys.exit(f"no resources in {root}: build the desktop game first")
    files_dir = os.path.join(args.site, "files")
    os.makedirs(files_dir, exist_ok=True)

    keep = set()
    listing = []
    for e in entries:
        ext = os.path.splitext(e["path"])[1].lower()
        url = f"files/{e['hash']}{ext}"
        place(e["source"], os.path.join(args.site, url))
        keep.add(url)
        listing.append([e["path"], url, e["size"], e["group"]])

    program = {}
    for stem, ext in (("marvessa", ".js"), ("marvessa", ".wasm")):
        source = os.path.join(args.program, stem + ext)
        name = hashed_name(source, stem, ext)
        place(source, os.path.join(args.site, name))
        keep.add(name)
        program[ext[1:]] = {"url": name, "size": os.path.getsize(source)}
    page_script = os.path.join(args.page, "marvessa-page.js")
    page_name = hashed_name(page_script, "marvessa-page", ".js")
    place(page_script, os.path.join(args.site, page_name))
    keep.add(page_name)
    # The accessible layer over the canvas (a screen reader's view of the game).
    a11y_script = os.path.join(args.page, "a11y.js")
    a11y_name = hashed_name(a11y_script, "marvessa-a11y", ".js")
    place(a11y_script, os.path.join(args.site, a11y_name))
    keep.add(a11y_name)

    site = {"program": program["js"], "wasm": program["wasm"], "groups": GROUPS, "files": listing}
    body = json.dumps(site, separators=(",", ":"), sort_keys=True, ensure_ascii=False)
    version = hashlib.sha256((body + page_name + a11y_name).encode()).hexdigest()[:16]
    site["version"] = version
    body = json.dumps(site, separators=(",", ":"), sort_keys=True, ensure_ascii=False)
    # "</" cannot end the script element early: the JSON has no other way to hold it.
    body = body.replace("</", "<\\/")

    with open(os.path.join(args.page, "index.html"), encoding="utf-8") as f:
        page = f.read()
    for key, value in (("@SITE@", body), ("@PAGE_SCRIPT@", page_name), ("@A11Y_SCRIPT@", a11y_name)):
        if key not in page:
            sys.exit(f"{args.page}/index.html has no {key}")
        page = page.replace(key, value)
    write_text(os.path.join(args.site, "index.html"), page)
    # The worker keeps what the page fetched by its name and asks for the page itself first: it
    # is the same for every version (a new one only when its own code changes).
    with open(os.path.join(args.page, "sw.js"), encoding="utf-8") as f:
        write_text(os.path.join(args.site, "sw.js"), f.read())

    # What an earlier build left that this one no longer names (the names are contents: an old
    # one is of no use to anyone loading this version).
    for name in os.listdir(files_dir):
        if f"files/{name}" not in keep:
            os.remove(os.path.join(files_dir, name))
    for name in os.listdir(args.site):
        old_program = name.startswith("marvessa") and name.endswith((".js", ".wasm", ".data"))
        if (old_program and name not in keep) or name == ".data-stamp":
            os.remove(os.path.join(args.site, name))

    sizes = [sum(e["size"] for e in entries if e["group"] == g) / 1e6 for g in range(len(GROUPS))]
    print(f"site {version}: {len(entries)} resource files, "
          + ", ".join(f"{GROUPS[g]} {sizes[g]:.1f} MB" for g in range(len(GROUPS)))
          + f"; program {program['wasm']['size'] / 1e6:.1f} MB")


if __name__ == "__main__":
    main()
