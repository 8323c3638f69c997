// The page around the game: loads the site's files (each once: what it fetches it keeps in the
// browser's cache storage, where the service worker finds it), the loading bar, the offline copy,
// updates, persistent storage, the back gesture and the module settings the game starts with.
//
// Every file but the page itself is named after its content (the build writes the list into the
// page), so a file in the cache never needs asking for again, and a new version downloads only the
// files whose content changed. Order of a first visit: the program and what the first frame draws
// (behind the loading bar), then what the main menu and the settings need (the intro waits for
// them), then the rest while the player looks at the menu; the service worker is registered once
// everything is in, so that it never downloads beside the page.
"use strict";
(function () {
  const site = JSON.parse(document.getElementById("marvessa-site").textContent);
  const pageScript = document.currentScript ? document.currentScript.getAttribute("src") : null;
  const loading = document.getElementById("loading");
  const fill = document.getElementById("bar-fill");
  const statusLine = document.getElementById("status");
  const FILES_CACHE = "marvessa-files";  // content-named files of every version
  const PAGE_CACHE = "marvessa-page";    // the page (the service worker keeps it)
  const PARALLEL = 6;                    // what a browser opens to one server at once
  let leaving = false;

  function showProgress(fraction, text) {
    fill.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + "%";
    loading.setAttribute("aria-valuenow", String(Math.round(fraction * 100)));
    if (text !== undefined) statusLine.textContent = text;
  }

  // ---- the site's files

  const canCache = typeof caches !== "undefined" && window.isSecureContext;
  const filesCache = canCache ? caches.open(FILES_CACHE).catch(function () { return null; }) : Promise.resolve(null);
  const cacheWrites = [];

  // The bytes of one of the site's files: from the cache when an earlier visit (or version) kept
  // it, else from the server, kept for the next time. `onBytes(n)` reports the bytes as they come.
  async function get(url, onBytes) {
    const cache = await filesCache;
    let response = cache ? await cache.match(url).catch(function () { return undefined; }) : undefined;
    const cached = !!response;
    if (!response) {
      response = await fetch(url, { credentials: "same-origin" });
      if (!response.ok) throw new Error(url + ": " + response.status);
    }
    let bytes;
    if (onBytes && response.body && response.body.getReader) {
      const reader = response.body.getReader();
      const parts = [];
      let length = 0;
      for (;;) {
        const step = await reader.read();
        if (step.done) break;
        parts.push(step.value);
        length += step.value.length;
        onBytes(step.value.length);
      }
      bytes = new Uint8Array(length);
      let at = 0;
      for (const part of parts) { bytes.set(part, at); at += part.length; }
    } else {
      bytes = new Uint8Array(await response.arrayBuffer());
      if (onBytes) onBytes(bytes.length);
    }
    if (!cached && cache) {
      const type = response.headers.get("Content-Type") || "application/octet-stream";
      cacheWrites.push(cache.put(url, new Response(bytes, { headers: { "Content-Type": type } }))
        .catch(function (e) { console.warn("Marvessa: " + url + " is not kept for offline play (" + e + ")"); }));
    }
    return bytes;
  }

  // Fetches `jobs` (functions returning promises) a few at a time, in their order.
  function inTurn(jobs) {
    let next = 0;
    const results = new Array(jobs.length);
    function worker() {
      if (next >= jobs.length) return Promise.resolve();
      const i = next++;
      return jobs[i]().then(function (r) { results[i] = r; return worker(); });
    }
    const workers = [];
    for (let k = 0; k < Math.min(PARALLEL, jobs.length); k++) workers.push(worker());
    return Promise.all(workers).then(function () { return results; });
  }

  // Resource files go into the game's file system under /res as they arrive; those that come
  // before the program's file system exists wait for it.
  let fsReady = false;
  const early = [];
  function place(path, bytes) {
    if (!fsReady) { early.push([path, bytes]); return; }
    const full = "/res/" + path;
    Module.FS.mkdirTree(full.slice(0, full.lastIndexOf("/")));
    Module.FS.writeFile(full, bytes, { canOwn: true });
  }
  // The game's scenes wait behind the curtain until the marker of what they need is there.
  function mark(name) { place(name, new TextEncoder().encode("loaded\n")); }

  const groups = site.groups.map(function () { return []; });
  for (const f of site.files) groups[f[3]].push({ path: f[0], url: f[1], size: f[2] });
  const FIRST = site.groups.indexOf("first"), MENU = site.groups.indexOf("menu"), REST = site.groups.indexOf("rest");
  function loadGroup(index, onBytes) {
    return inTurn(groups[index].map(function (f) {
      return function () { return get(f.url, onBytes).then(function (bytes) { place(f.path, bytes); }); };
    }));
  }

  // Before the first frame: the program and the "first" group, behind the loading bar.
  const firstTotal = site.program.size + site.wasm.size + groups[FIRST].reduce(function (n, f) { return n + f.size; }, 0);
  let firstDone = 0;
  function firstBytes(n) {
    firstDone += n;
    showProgress(firstDone / firstTotal, "Loading… " + (firstDone / 1048576).toFixed(1) + " / " + (firstTotal / 1048576).toFixed(1) + " MB");
  }
  const wasm = get(site.wasm.url, firstBytes);
  const program = get(site.program.url, firstBytes);
  const first = loadGroup(FIRST, firstBytes);
  let failed = false;
  function fail(e) {
    if (failed) return;
    failed = true;
    console.warn("Marvessa: " + e);
    showProgress(0, navigator.onLine === false ? "The game needs a connection for its first start." : "The game could not be loaded: " + e.message);
  }
  program.then(function (bytes) {
    const script = document.createElement("script");
    script.src = URL.createObjectURL(new Blob([bytes], { type: "text/javascript" }));
    script.onerror = function () { fail(new Error("the program did not start")); };
    document.body.appendChild(script);
  }).catch(fail);
  // Then, once the first frame is on the screen, the menu's files, then the rest: each after the
  // one before, so that they never take the link from what is needed sooner.
  let firstFrameShown;
  const shown = new Promise(function (resolve) { firstFrameShown = resolve; });
  const all = Promise.all([wasm, program, first, shown])
    .then(function () { return loadGroup(MENU); })
    .then(function () { mark(".menu-complete"); return loadGroup(REST); })
    .then(function () { mark(".rest-complete"); });
  all.catch(function (e) {
    console.warn("Marvessa: the rest of the game could not be loaded (" + e + ")");
    if (!Module.marvessaFirstFrameMs) fail(e);
  });

  // ---- the offline copy and updates

  let updateReady = false;   // a newer version's files are all in the cache
  let safeMoment = false;    // the game says a restart would lose nothing (the main menu)
  function restartIfReady() {
    if (!updateReady || !safeMoment || leaving) return;
    leaving = true;
    const go = function () { location.reload(); };
    if (Module.marvessaSaveNow) Module.marvessaSaveNow(go); else go();
  }
  // Asks the server for the page (the worker asks it first too, and falls back to its copy when
  // the server does not answer in time): when it names another version, that version's files are
  // fetched now, and the page restarts with them at the next safe moment.
  function lookForUpdate() {
    return fetch("./?update", { cache: "no-cache", credentials: "same-origin" }).then(function (r) {
      if (!r.ok) return;
      return r.text().then(function (html) {
        const m = /<script id="marvessa-site" type="application\/json">([\s\S]*?)<\/script>/.exec(html);
        if (!m) return;
        const next = JSON.parse(m[1]);
        if (next.version === site.version) return;
        const urls = [next.program.url, next.wasm.url].concat(next.files.map(function (f) { return f[1]; }));
        return inTurn(urls.map(function (u) { return function () { return get(u); }; }))
          .then(function () { return Promise.all(cacheWrites); })
          .then(function () { updateReady = true; restartIfReady(); });
      });
    }).catch(function () {});  // offline: the next start looks again
  }
  // Files of older versions that this one no longer names go from the cache.
  function dropOldFiles() {
    const names = new Set([site.program.url, site.wasm.url].concat(site.files.map(function (f) { return f[1]; })));
    return filesCache.then(function (cache) {
      if (!cache) return;
      return cache.keys().then(function (requests) {
        return Promise.all(requests.map(function (r) {
          const name = new URL(r.url).pathname.replace(/^.*?\/((files\/)?[^/]+)$/, "$1");
          return names.has(name) ? null : cache.delete(r);
        }));
      });
    });
  }
  // This script came with the page (from the browser's own cache by now): kept with the rest.
  all.then(function () { return pageScript ? get(pageScript) : null; })
    .then(function () { return Promise.all(cacheWrites); }).then(function () {
    Module.marvessaLoadedMs = performance.now();
    if (!canCache || !("serviceWorker" in navigator)) return;
    return navigator.serviceWorker.register("sw.js").then(function () {
      return navigator.serviceWorker.ready;
    }).then(function () {
      Module.marvessaOffline = true;
      return navigator.serviceWorker.controller ? lookForUpdate().then(dropOldFiles) : null;
    }).catch(function (e) {
      console.warn("Marvessa: no offline copy (service worker refused: " + e + ")");
    });
  });

  // ---- the browser around the game

  // The browser's back gesture and back key are the game's back input: a history entry of our
  // own stands in front of the page, and each time it is popped the game gets a back press and
  // the entry comes back, so the page is never left while the game is running.
  history.replaceState({ marvessa: "base" }, "");
  history.pushState({ marvessa: "game" }, "");
  window.addEventListener("popstate", function () {
    if (leaving) return;
    history.pushState({ marvessa: "game" }, "");
    if (Module.calledRun && Module._marvessa_back) Module._marvessa_back();
  });

  // Browsers start sound only inside a gesture that counts as one: the end of a touch, a click, a
  // key (not the start of a touch, which is what SDL listens to). Every such gesture resumes the
  // sound if the browser suspended it (at the start, or after the page was in the background).
  function resumeSound() {
    const context = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume().catch(function () {});
  }
  ["touchend", "pointerup", "mousedown", "keydown", "click"].forEach(function (name) {
    window.addEventListener(name, resumeSound, { capture: true, passive: true });
  });

  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then(function (granted) {
      Module.marvessaPersistent = granted;
    }, function () {});
  }

  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: ["--data-dir", "/save", "--resources", "/res"],
    marvessaVersion: site.version,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function () {},
    locateFile: function (name) { return name.endsWith(".wasm") ? site.wasm.url : name; },
    // The program comes from the cache or the server through get() like every other file.
    instantiateWasm: function (imports, receive) {
      wasm.then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
        .then(function (result) { receive(result.instance, result.module); })
        .catch(function (e) { fail(e); });
      return {};
    },
    // The game starts once what its first frame needs is in its file system.
    preRun: [function () {
      Module.addRunDependency("marvessa-first");
      first.then(function () {
        fsReady = true;
        early.splice(0).forEach(function (f) { place(f[0], f[1]); });
        Module.removeRunDependency("marvessa-first");
      }, fail);
    }],
    // Called by the game once its first frame is on the screen.
    marvessaFirstFrame: function () {
      Module.marvessaFirstFrameMs = performance.now();  // from the start of the navigation
      firstFrameShown();
      showProgress(1);
      loading.classList.add("done");
      setTimeout(function () { loading.style.display = "none"; }, 500);
    },
    // The game says whether now is a moment to restart without losing anything (the main menu at
    // rest): a downloaded update takes over then.
    marvessaSafeMoment: function (safe) {
      safeMoment = !!safe;
      restartIfReady();
    },
    // The quit dialog's "yes": save, then leave the page the way it was entered; a page opened on
    // its own (nothing to go back to) starts the game again instead of freezing.
    marvessaLeave: function () {
      leaving = true;
      const go = function () {
        history.go(-2);
        setTimeout(function () { location.reload(); }, 600);
      };
      if (Module.marvessaSaveNow) Module.marvessaSaveNow(go); else go();
    },
    // Links: web pages in a new tab, mail addresses to the mail program. Nothing else.
    marvessaOpen: function (address) {
      if (/^https?:\/\//i.test(address)) {
        window.open(address, "_blank", "noopener");
        return 1;
      }
      if (/^mailto:/i.test(address)) {
        window.location.href = address;
        return 1;
      }
      return 0;
    },
    onAbort: function (what) {
      showProgress(0, "The game stopped: " + what);
      loading.classList.remove("done");
      loading.style.display = "";
    },
  };
  window.addEventListener("error", function (e) {
    if (!Module.marvessaFirstFrameMs) statusLine.textContent = "Could not start: " + e.message;
  });
})();
