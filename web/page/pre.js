// Runs inside the game's module before it starts: the save folder lives in IndexedDB. It is read
// before main; every committed change of the save is written back at once, in the same call (the
// game calls marvessaSaveNow when a transaction reached its file), so that a tab killed right after
// a tap keeps what the tap did. The entries keep IDBFS's layout: earlier saves load as they were.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("marvessa-save");
  FS.syncfs(true, function (error) {
    if (error) {
      // Writing now could replace the unread save with a new one: this session keeps its changes
      // in memory only, and the stored save stays as it is for the next start.
      console.warn("Marvessa: the saved game could not be read from the browser's storage (" + error +
                   "); this session's progress is not saved, the stored one is kept");
      Module["marvessaSaveBroken"] = true;
    } else {
      Module["marvessaSaveRead"]();
    }
    removeRunDependency("marvessa-save");
  });
});

(function () {
  var ROOT = "/save";
  var known = {};      // path -> true: the entries IndexedDB holds
  var since = 0;       // entries changed at or after this time (ms) are written again
  var ready = false;
  var writing = 0;     // transactions under way
  var waiting = [];    // callbacks to run once they are all done

  // Every folder and file under the save folder, with its stat.
  function walk() {
    var found = {};
    (function visit(path) {
      var names = FS.readdir(path);
      for (var i = 0; i < names.length; i++) {
        if (names[i] === "." || names[i] === "..") continue;
        var child = path + "/" + names[i];
        var stat = FS.stat(child);
        if (FS.isDir(stat.mode)) {
          found[child] = stat;
          visit(child);
        } else if (FS.isFile(stat.mode)) {
          found[child] = stat;
        }
      }
    })(ROOT);
    return found;
  }

  function settle() {
    if (writing > 0) return;
    var done = waiting;
    waiting = [];
    done.forEach(function (f) { f(); });
  }

  Module["marvessaSaveRead"] = function () {
    var entries = walk();
    for (var path in entries) known[path] = true;
    since = Date.now();
    ready = true;
  };

  // Writes what changed since the last write to IndexedDB in one transaction, now; `then` runs
  // once it (and any before it) completed.
  Module["marvessaSaveNow"] = function (then) {
    if (then) waiting.push(then);
    var db = IDBFS.dbs[ROOT];
    if (!ready || Module["marvessaSaveBroken"] || !db) { settle(); return; }
    var start = Date.now();
    var entries = walk();
    var changed = [], removed = [];
    for (var path in entries) {
      if (!known[path] || entries[path].mtime.getTime() >= since) changed.push(path);
    }
    for (var old in known) {
      if (!entries[old]) removed.push(old);
    }
    if (!changed.length && !removed.length) { settle(); return; }
    var transaction;
    try {
      transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      changed.sort().forEach(function (p) {
        var stat = entries[p];
        var entry = { "timestamp": stat.mtime, "mode": stat.mode };
        if (FS.isFile(stat.mode)) {
          // put() copies the bytes at once: later writes to the file do not reach this entry.
          entry["contents"] = MEMFS.getFileDataAsTypedArray(FS.lookupPath(p).node);
        }
        store.put(entry, p);
      });
      removed.sort().reverse().forEach(function (p) { store.delete(p); });
      // Committed now, not once this page has had the time to see every put succeed (on a busy
      // frame that took more than a tenth of a second).
      if (transaction.commit) transaction.commit();
    } catch (e) {
      console.warn("Marvessa: the game could not be saved in the browser's storage: " + e);
      settle();
      return;
    }
    since = start;
    known = {};
    for (var p in entries) known[p] = true;
    writing++;
    var over = false;
    var finished = function (error) {
      if (over) return;
      over = true;
      writing--;
      if (error) {
        console.warn("Marvessa: the game could not be saved in the browser's storage: " + error);
        since = 0;  // everything goes again with the next write
      }
      settle();
    };
    transaction.oncomplete = function () {
      // When the last write reached the browser's storage (the tests measure the time from a tap).
      if (typeof performance !== "undefined") Module["marvessaSavedAt"] = performance.now();
      finished(null);
    };
    transaction.onerror = function (e) { e.preventDefault(); finished(transaction.error || "error"); };
    transaction.onabort = function () { finished(transaction.error || "the write was stopped"); };
  };
  if (typeof window !== "undefined") {
    window.addEventListener("pagehide", function () { Module["marvessaSaveNow"](); });
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState === "hidden") Module["marvessaSaveNow"]();
    });
  }
})();
