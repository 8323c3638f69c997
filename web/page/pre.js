// Runs inside the game's module before it starts: the save folder lives in IndexedDB. It is read
// before main, and written back shortly after each committed change and when the page is hidden.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("marvessa-save");
  FS.syncfs(true, function (error) {
    if (error) console.warn("Marvessa: the saved game could not be read from the browser's storage: " + error);
    removeRunDependency("marvessa-save");
  });
});

(function () {
  var busy = false;     // a write to IndexedDB is under way
  var again = false;    // another change came in meanwhile
  var timer = 0;
  var waiting = [];     // callbacks to run once everything is written
  function write() {
    timer = 0;
    if (busy) { again = true; return; }
    busy = true;
    again = false;
    FS.syncfs(false, function (error) {
      busy = false;
      if (error) console.warn("Marvessa: the game could not be saved in the browser's storage: " + error);
      if (again) { write(); return; }
      var done = waiting; waiting = [];
      done.forEach(function (f) { f(); });
    });
  }
  Module["marvessaSaveSoon"] = function () {
    if (!timer) timer = setTimeout(write, 200);
  };
  Module["marvessaSaveNow"] = function (then) {
    if (then) waiting.push(then);
    if (timer) { clearTimeout(timer); timer = 0; }
    write();
  };
  if (typeof window !== "undefined") {
    window.addEventListener("pagehide", function () { Module["marvessaSaveNow"](); });
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState === "hidden") Module["marvessaSaveNow"]();
    });
  }
})();
