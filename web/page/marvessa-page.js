// The page around the game: the loading bar, the service worker, persistent storage, the back
// gesture and the module settings the game starts with. Runs before the game's script.
"use strict";
(function () {
  const loading = document.getElementById("loading");
  const fill = document.getElementById("bar-fill");
  const statusLine = document.getElementById("status");
  const started = performance.now();
  let leaving = false;

  function showProgress(fraction, text) {
    fill.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + "%";
    loading.setAttribute("aria-valuenow", String(Math.round(fraction * 100)));
    if (text !== undefined) statusLine.textContent = text;
  }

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
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    window.addEventListener("load", function () {
      navigator.serviceWorker.register("sw.js").catch(function (e) {
        console.warn("Marvessa: no offline copy (service worker refused: " + e + ")");
      });
    });
  }

  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: ["--data-dir", "/save", "--resources", "/res"],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    // The data loader reports "Downloading data... (done/total)".
    setStatus: function (text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (m) {
        const done = Number(m[1]), total = Number(m[2]);
        showProgress(total > 0 ? done / total : 0,
                     "Loading… " + (done / 1048576).toFixed(1) + " / " + (total / 1048576).toFixed(1) + " MB");
      } else if (text) {
        statusLine.textContent = text.replace(/^Downloading data\.\.\./, "Loading…");
      }
    },
    // Called by the game once its first frame is on the screen.
    // The rest of the resources then loads while the intro and the menu play; scenes that need it
    // wait behind the curtain with its loading text.
    marvessaFirstFrame: function () {
      Module.marvessaFirstFrameMs = performance.now() - started;
      showProgress(1);
      loading.classList.add("done");
      setTimeout(function () { loading.style.display = "none"; }, 500);
      const rest = document.createElement("script");
      rest.src = "marvessa-rest.js";
      rest.onerror = function () { console.warn("Marvessa: the rest of the game could not be loaded"); };
      document.body.appendChild(rest);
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
