#!/usr/bin/env python3
"""Counts the distinct colours of an xwd dump (32-bit pixels, as Xvfb's 24-bit screens give)."""
import struct
import sys

data = open(sys.argv[1], "rb").read()
header = struct.unpack(">25I", data[:100])
header_size, width, height, bits, line = header[0], header[4], header[5], header[11], header[12]
colours = header[19]
if bits != 32:
    sys.exit(f"unexpected {bits} bits per pixel")
start = header_size + colours * 12
seen = set()
for y in range(0, height, 3):
    row = data[start + y * line:start + y * line + width * 4]
    for x in range(0, width, 3):
        seen.add(row[x * 4:x * 4 + 3])
print(len(seen))
