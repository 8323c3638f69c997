#!/usr/bin/env python3
"""Serves the browser build's site (build-web/site) on 127.0.0.1, or on the address given with
--host (0.0.0.0: every network of this machine, to reach it from a phone on the same network).
Prints the address to open."""
import argparse
import functools
import gzip
import http.server
import os
import socket
import sys
import threading

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".webmanifest": "application/manifest+json", ".html": "text/html; charset=utf-8", ".png": "image/png",
         ".webp": "image/webp", ".jpg": "image/jpeg", ".ogg": "audio/ogg", ".wav": "audio/wav",
         ".ttf": "font/ttf", ".tsv": "text/tab-separated-values; charset=utf-8"}


# Sent gzip-compressed to browsers that take it (the program, its scripts, the fonts and the texts
# shrink to under half; the pictures and sounds are compressed already). Compressed once per file
# version.
COMPRESSED_TYPES = (".wasm", ".js", ".html", ".webmanifest", ".ttf", ".tsv", ".wav", ".slice", ".link", ".txt")
_compressed = {}
_compressed_lock = threading.Lock()


def compressed(file):
    stat = os.stat(file)
    key = (file, stat.st_mtime_ns, stat.st_size)
    with _compressed_lock:
        body = _compressed.get(key)
    if body is None:
        with open(file, "rb") as f:
            body = gzip.compress(f.read(), compresslevel=9, mtime=0)
        with _compressed_lock:
            _compressed[key] = body
    return body


def content_named(path):
    """Files whose names are their contents (web/site.py): they never change, a browser may keep them."""
    name = path.split("?")[0].lstrip("/")
    return name.startswith("files/") or (name.startswith("marvessa-") and name.endswith((".js", ".wasm")))


def etag(file):
    stat = os.stat(file)
    return f'"{stat.st_size:x}-{stat.st_mtime_ns:x}"'


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def do_GET(self):
        file = self.translate_path(self.path)
        if os.path.isdir(file):
            file = os.path.join(file, "index.html")
        if not os.path.isfile(file):
            super().do_GET()
            return
        tag = etag(file)
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if accepts and file.endswith(COMPRESSED_TYPES):
            body = compressed(file)
        else:
            with open(file, "rb") as f:
                body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(file))
        if accepts and file.endswith(COMPRESSED_TYPES):
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def end_headers(self):
        # Files named by their contents may be kept for good; the page, the worker, the manifest
        # and the icons are asked again (the answer is a short "not modified" when they are the same).
        if content_named(self.path):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if os.environ.get("MARVESSA_SERVE_LOG"):
            super().log_message(fmt, *args)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=int(os.environ.get("PORT", "8080")))
    ap.add_argument("site")
    args = ap.parse_args()
    if not os.path.exists(os.path.join(args.site, "index.html")):
        sys.exit(f"{args.site} has no index.html: build the browser version first (web/build.sh)")
    handler = functools.partial(Handler, directory=args.site)
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    port = server.server_address[1]
    print(f"Marvessa Memory is served at http://127.0.0.1:{port}/  (Ctrl+C stops)", flush=True)
    if args.host not in ("127.0.0.1", "localhost"):
        try:
            s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
            s.connect(("192.0.2.1", 9))  # no packet is sent: this only picks the outgoing interface
            print(f"From a phone on the same network: http://{s.getsockname()[0]}:{port}/", flush=True)
            s.close()
        except OSError:
            pass
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
