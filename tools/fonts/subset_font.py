#!/usr/bin/env python3
"""Writes a copy of a font that keeps only the characters the game can show.

Kept: every character of the given text files (the interface texts, the sources that spell a
text themselves, also as \\u escapes), printable ASCII, Latin-1, Latin Extended-A (Turkish), the
general punctuation, and for CJK fonts the whole kana blocks, the CJK punctuation and the
full-width forms, so that a new text in kana needs no new subset. Layout features, hinting and
every name record stay; the family is renamed, as the fonts' licence asks of derived fonts. The
output depends only on the inputs (no time stamp is written).

usage: subset_font.py --font IN --out OUT --family NAME [--cjk] TEXTFILE...
"""
import argparse
import re
import sys

from fontTools import subset

RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x100, 0x17F), (0x2000, 0x206F), (0x20AC, 0x20AC), (0x2190, 0x2193)]
CJK_RANGES = [(0x3000, 0x303F), (0x3040, 0x309F), (0x30A0, 0x30FF), (0x31F0, 0x31FF), (0xFF00, 0xFFEF)]


# A C++ source may spell a character as a universal character name (\u7D75, \U0001F600).
ESCAPE = re.compile(r"\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})")


def characters(files):
    found = set()
    for name in files:
        with open(name, encoding="utf-8", errors="replace") as f:
            text = f.read()
        found.update(ord(c) for c in text if ord(c) >= 0x20)
        found.update(int(m.group(1) or m.group(2), 16) for m in ESCAPE.finditer(text))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--font", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--family", required=True)
    parser.add_argument("--cjk", action="store_true")
    parser.add_argument("texts", nargs="+")
    args = parser.parse_args()

    wanted = characters(args.texts)
    for lo, hi in RANGES + (CJK_RANGES if args.cjk else []):
        wanted.update(range(lo, hi + 1))

    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.recalc_timestamp = False
    options.hinting = True
    options.legacy_kern = True
    font = subset.load_font(args.font, options)
    cmap = font.getBestCmap()
    missing = sorted(c for c in characters(args.texts) if c not in cmap and c >= 0x20 and chr(c) not in "\t\r\n")
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(c for c in wanted if c in cmap))
    subsetter.subset(font)

    # Family (1), full name (4), PostScript name (6), typographic family (16): a derived name.
    style = "Regular"
    for record in font["name"].names:
        if record.nameID == 2:
            style = record.toUnicode()
            break
    renamed = {1: args.family, 4: f"{args.family} {style}", 6: f"{args.family.replace(' ', '')}-{style}", 16: args.family}
    for record in font["name"].names:
        if record.nameID in renamed:
            record.string = renamed[record.nameID]
    subset.save_font(font, args.out, options)
    kept = len(font.getBestCmap())
    print(f"subset_font: {args.out}: {kept} characters" + (f", {len(missing)} used but not in the font" if missing else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
