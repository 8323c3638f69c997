// The offline copy of the game. The page keeps every file it fetches in "marvessa-files" (their
// names are their contents, so a kept file is right for good); this worker answers from there and
// downloads nothing of its own but the page and the few files the browser asks for itself (the
// manifest, the icons). The page is asked of the server first, so that a new version starts at
// once; its kept copy answers when the server is out of reach or too slow.
"use strict";
const FILES_CACHE = "marvessa-files";
const PAGE_CACHE = "marvessa-page";
const PAGE_WAIT_MS = 4000;  // how long a start waits for the server's page before using the copy
const SHELL = ["./", "manifest.webmanifest", "icon-192.png", "icon-512.png", "icon-maskable-512.png"];

self.addEventListener("install", (event) => {
  // The page registers this worker once everything else is in its cache; these few files come
  // from the browser's own cache where it has them (they are asked for with revalidation).
  event.waitUntil(caches.open(PAGE_CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  // Caches of the earlier, versioned offline copies go.
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("marvessa-") && k !== FILES_CACHE && k !== PAGE_CACHE)
                                        .map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

const scope = () => self.registration.scope;

// `wait`: how long the kept copy waits for the server's (the page's own look for an update waits
// for the server whatever it takes).
function pageRequest(event, wait) {
  const key = new URL("./", scope()).href;
  const fromServer = fetch(new URL("./", scope()).href, { cache: "no-cache", credentials: "same-origin" })
    .then((response) => {
      if (response.ok) {
        const copy = response.clone();
        event.waitUntil(caches.open(PAGE_CACHE).then((cache) => cache.put(key, copy)));
      }
      return response;
    });
  event.waitUntil(fromServer.catch(() => {}));
  return caches.open(PAGE_CACHE).then((cache) => cache.match(key)).then((kept) => {
    if (!kept) return fromServer;
    const answer = fromServer.then((r) => (r.ok ? r : kept), () => kept);
    if (!(wait < Infinity)) return answer;
    return Promise.race([answer, new Promise((resolve) => setTimeout(() => resolve(kept), wait))]);
  });
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const path = url.pathname.slice(new URL(scope()).pathname.length);
  if (request.mode === "navigate" || path === "" || path === "index.html") {
    event.respondWith(pageRequest(event, url.searchParams.has("update") ? Infinity : PAGE_WAIT_MS));
    return;
  }
  if (path.startsWith("files/") || /^marvessa-[^/]*\.(js|wasm)$/.test(path)) {
    event.respondWith(caches.open(FILES_CACHE).then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((kept) => kept || fetch(request)));
    return;
  }
  if (SHELL.includes(path)) {
    // The server's when it answers (an update may change them), else the kept copy.
    event.respondWith(fetch(request).then((response) => {
      if (response.ok) {
        const copy = response.clone();
        event.waitUntil(caches.open(PAGE_CACHE).then((cache) => cache.put(request, copy)));
      }
      return response;
    }).catch(() => caches.open(PAGE_CACHE).then((cache) => cache.match(request)).then((kept) => kept || Response.error())));
  }
});
