// The browser build in Debian's Chromium on a phone-sized touch screen (390x844, DPR 2): the intro
// and the menu draw, the back gesture reaches the game's back rules without leaving the page, level
// 1 is won by touch, a reload keeps the stars and the award, the service worker serves the game with
// the server stopped, and a landscape screen shows the menu on the whole screen. Then, through a
// throttling proxy that shares one 9 Mbit/s, 85 ms link between all connections (throttle.mjs), a
// phone's first visit (bytes and time to the first frame, bytes of the whole visit against the
// site's) and an update after a one-text change (only the changed files cross the link, the next
// start runs the new version, or a running game takes it at the main menu); and a win kept when the
// browser is killed 0.1 s after the winning tap.
//   MARVESSA_SITE (build-web/site)  CHROMIUM (/usr/bin/chromium)  MARVESSA_WEB_OUT (shots, figures)
//   MARVESSA_RESOURCES, MARVESSA_WEB_PROGRAM: the resource root and the linked program, from which
//   the update test builds the changed site (web/site.py); without them it is skipped.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import zlib from "node:zlib";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { startThrottle } from "./throttle.mjs";
import { TYPES, locate, query, sleep, touch, until } from "./page.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.env.MARVESSA_SITE || path.join(here, "../../build-web/site"));
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";
const out = path.resolve(process.env.MARVESSA_WEB_OUT || path.join(site, "../browser-test"));
const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// Compressed as web/serve.py sends them, when the browser takes gzip.
const COMPRESSED = new Set([".wasm", ".js", ".html", ".webmanifest", ".ttf", ".tsv", ".wav", ".slice", ".link", ".txt"]);
const gzipped = new Map();  // file -> [mtime, body]
function encoded(file) {
  const mtime = fs.statSync(file).mtimeMs;
  const kept = gzipped.get(file);
  if (kept && kept[0] === mtime) return kept[1];
  const body = zlib.gzipSync(fs.readFileSync(file), { level: 9 });
  gzipped.set(file, [mtime, body]);
  return body;
}
// What one download of a file costs: its compressed size where the server compresses it.
function wireSize(file) {
  return COMPRESSED.has(path.extname(file)) ? encoded(file).length : fs.statSync(file).size;
}
const contentNamed = (name) => name.startsWith("files/") || /^marvessa-[^/]*\.(js|wasm)$/.test(name);

// The site's server, as web/serve.py serves it: content-named files may be kept for good, the rest
// is asked again (ETag, "not modified"). `root()` names the folder served (an update switches it);
// `log` lists every answer; `delay(name)` may hold an answer back (ms).
function serve(port, options = {}) {
  const root = options.root || (() => site);
  const log = [];
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://127.0.0.1");
    const name = url.pathname === "/" ? "index.html" : decodeURIComponent(url.pathname.slice(1));
    const dir = root();
    const file = path.join(dir, name);
    const answer = () => {
      if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
        log.push({ name, status: 404, bytes: 0 });
        res.writeHead(404);
        res.end();
        return;
      }
      const stat = fs.statSync(file);
      const tag = `"${stat.size.toString(16)}-${Math.round(stat.mtimeMs).toString(16)}"`;
      const cache = contentNamed(name) ? "public, max-age=31536000, immutable" : "no-cache";
      if (req.headers["if-none-match"] === tag) {
        log.push({ name, status: 304, bytes: 0 });
        res.writeHead(304, { "ETag": tag, "Cache-Control": cache });
        res.end();
        return;
      }
      const type = TYPES[path.extname(file)] || "application/octet-stream";
      const headers = { "Content-Type": type, "ETag": tag, "Cache-Control": cache, "Vary": "Accept-Encoding" };
      let body;
      if (COMPRESSED.has(path.extname(file)) && /\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
        body = encoded(file);
        headers["Content-Encoding"] = "gzip";
      } else {
        body = fs.readFileSync(file);
      }
      headers["Content-Length"] = body.length;
      log.push({ name, status: 200, bytes: body.length });
      res.writeHead(200, headers);
      res.end(body);
    };
    const wait = options.delay ? options.delay(name) : 0;
    if (wait > 0) setTimeout(answer, wait); else answer();
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => { server.log = log; resolve(server); }));
}

// The list of files the page carries (web/site.py writes it into index.html).
function siteList(dir) {
  const html = fs.readFileSync(path.join(dir, "index.html"), "utf8");
  const m = /<script id="marvessa-site" type="application\/json">([\s\S]*?)<\/script>/.exec(html);
  assert.ok(m, `no file list in ${dir}/index.html`);
  return JSON.parse(m[1].replace(/<\\\//g, "</"));
}

// Every file a visit downloads: the page, its script, the program, the resources, the worker, the
// manifest and its icons.
function siteFiles(dir) {
  const list = siteList(dir);
  return ["index.html", "sw.js", "manifest.webmanifest", "icon-192.png", "icon-512.png", "icon-maskable-512.png",
          list.program.url, list.wasm.url, ...list.files.map((f) => f[1]),
          /<script src="([^"]+)"><\/script>/.exec(fs.readFileSync(path.join(dir, "index.html"), "utf8"))[1]];
}

const CHROMIUM_ARGS = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=user-gesture-required",
                       "--disable-gpu-sandbox", "--no-first-run", "--no-default-browser-check"];
if (process.getuid && process.getuid() === 0) CHROMIUM_ARGS.push("--no-sandbox");  // Chromium's sandbox refuses root
function launch(profile) {
  return puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args: CHROMIUM_ARGS,
                            protocolTimeout: 180000 });
}

async function firstFrame(page) {
  await page.waitForFunction(() => window.Module && Module.marvessaFirstFrameMs > 0, { timeout: 180000, polling: 100 });
  return page.evaluate(() => Module.marvessaFirstFrameMs);
}

async function shot(page, name) {
  const file = path.join(out, name);
  await page.screenshot({ path: file });
  return fs.statSync(file).size;
}

test("the game in a phone's browser", { timeout: 600000 }, async (t) => {
  assert.ok(fs.existsSync(path.join(site, "index.html")), `no site in ${site}: build it with web/build.sh`);
  fs.mkdirSync(out, { recursive: true });
  let server = await serve(0);
  const port = server.address().port;
  const url = `http://127.0.0.1:${port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "marvessa-chromium-"));
  const browser = await launch(profile);
  const figures = {};
  try {
    const page = await browser.newPage();
    await page.setViewport(PHONE);
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    let bytes = 0;
    cdp.on("Network.loadingFinished", (e) => { bytes += e.encodedDataLength; });

    await t.test("the intro and the main menu draw", async () => {
      const started = Date.now();
      await page.goto(url, { waitUntil: "domcontentloaded" });
      figures.firstFrameMs = Math.round(await firstFrame(page));
      figures.downloadBeforeFirstFrameMB = +(bytes / 1e6).toFixed(2);
      figures.navigationToFirstFrameMs = Date.now() - started;
      assert.match(await query(page, "scene"), /^scene 0 Intro/);
      // A drawn picture, not an empty canvas: a one-colour screenshot packs into a few kilobytes.
      assert.ok(await shot(page, "intro.png") > 30000, "the intro looks empty");
      await until(page, "expect scene Ana", 20);
      await until(page, "expect CanvasNasilOynanir exists 1", 10);
      // Drawn at the screen's pixel density: 390x844 CSS pixels at DPR 2.
      assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [780, 1688]);
      figures.audioBeforeTouch = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none");
      await sleep(1200);
      await touch(page, "btnAnladim");
      // Browsers start sound only after a gesture: the first touch resumes it.
      await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === "running",
                                 { timeout: 5000, polling: 100 });
      await until(page, "expect CanvasNasilOynanir exists 0", 5);
      await sleep(1500);
      assert.ok(await shot(page, "menu.png") > 30000, "the menu looks empty");
      // A tab cannot quit: no quit button, the other three in place.
      assert.equal(await locate(page, "btnCikis"), null);
      for (const b of ["btnPlay", "btnSergi", "btnAyarlar", "btnNasilOynanir"]) assert.ok(await locate(page, b), b);
      // Installable: the manifest names the game, portrait, its colour and icons that load at their sizes.
      // The maskable one fills its square: a phone's circle or squircle cut finds no transparent
      // corner (its four corners and the middle of each edge are opaque).
      const manifest = await page.evaluate(async () => {
        const m = await (await fetch(document.querySelector("link[rel=manifest]").href)).json();
        const sizes = [], opaqueEdges = [];
        for (const icon of m.icons) {
          const img = new Image();
          img.src = icon.src;
          await img.decode();
          sizes.push(`${img.naturalWidth}x${img.naturalHeight}` === icon.sizes);
          const c = document.createElement("canvas");
          c.width = img.naturalWidth;
          c.height = img.naturalHeight;
          const g = c.getContext("2d");
          g.drawImage(img, 0, 0);
          const w = c.width - 1, h = c.height - 1;
          const points = [[0, 0], [w, 0], [0, h], [w, h], [w >> 1, 0], [0, h >> 1], [w, h >> 1], [w >> 1, h]];
          opaqueEdges.push(points.every(([x, y]) => g.getImageData(x, y, 1, 1).data[3] === 255));
        }
        return { name: m.name, orientation: m.orientation, theme: m.theme_color, sizes,
                 purposes: m.icons.map((i) => i.purpose), opaqueEdges };
      });
      const { name, orientation, theme, purposes } = manifest;
      assert.deepEqual({ name, orientation, theme, purposes },
                       { name: "Marvessa Memory", orientation: "portrait", theme: "#5b2a2e", purposes: ["any", "any", "maskable"] });
      assert.deepEqual(manifest.sizes, [true, true, true]);
      // The rounded icons have transparent corners; the maskable one none.
      assert.deepEqual(manifest.opaqueEdges, [false, false, true]);
      figures.heapAtMenuMB = await page.evaluate(() => +(Module.HEAP8.length / 1048576).toFixed(1));
    });

    await t.test("the back gesture is the game's back key and never leaves the page", async () => {
      await page.goBack({ timeout: 3000 }).catch(() => {});
      await until(page, "expect CanvasUyariKutusuCikis exists 1", 5);  // the menu's back rule: the quit question
      await sleep(800);
      await page.goBack({ timeout: 3000 }).catch(() => {});            // again: the dialog's own back rule closes it
      await until(page, "expect CanvasUyariKutusuCikis exists 0", 5);
      assert.equal(page.url(), url);
      assert.match(await query(page, "scene"), /Ana/);
    });

    await t.test("level 1 is won by touch", async () => {
      await sleep(500);
      await touch(page, "btnPlay");
      await until(page, "expect btnManzara pressable 1", 5);
      await sleep(800);
      await touch(page, "btnManzara");
      await until(page, "expect scene MenuKolay", 60);  // waits for the rest of the files on a first visit
      await until(page, "expect gridLayout/0 pressable 1", 10);
      await sleep(800);
      await touch(page, "gridLayout/0");
      await until(page, "expect scene 1", 60);
      await until(page, "expect Kart01 pressable 1", 15);  // after the preview
      // Both pairs of any four-card deal, each tap after a wrong pair has closed.
      for (const card of ["Kart01", "Kart02", "Kart01", "Kart03", "Kart02", "Kart03", "Kart01", "Kart04"]) {
        await touch(page, card);
        await sleep(1300);
        if (!(await query(page, "expect CanvasSonucEkrani exists 0")).startsWith("FAIL")) continue;
        break;
      }
      await until(page, "expect CanvasSonucEkrani exists 1", 5);
      await until(page, "expect store KacinciBolum-KOLAYMANZARA 2", 2);
      await until(page, "expect store Koleksiyon-MANZARAKOLAY1 buluntu", 2);
      figures.stars = (await query(page, "store get RekorYildiz-KOLAYMANZARA1")).trim();
      assert.match(figures.stars, /RekorYildiz-KOLAYMANZARA1.*[123]/);
      figures.heapAfterLevelMB = await page.evaluate(() => +(Module.HEAP8.length / 1048576).toFixed(1));
      await sleep(1500);
      await shot(page, "won.png");
    });

    await t.test("a reload keeps the stars and the award", async () => {
      await page.reload({ waitUntil: "domcontentloaded" });
      await firstFrame(page);
      assert.equal((await query(page, "store get RekorYildiz-KOLAYMANZARA1")).trim(), figures.stars);
      await until(page, "expect store Koleksiyon-MANZARAKOLAY1 buluntu", 2);
      await until(page, "expect store KacinciBolum-KOLAYMANZARA 2", 2);
    });

    await t.test("the service worker serves the game with the server stopped", async () => {
      const offlineStart = Date.now();
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null ||
                                       navigator.serviceWorker.ready.then(() => true), { timeout: 120000 });
      await page.evaluate(() => navigator.serviceWorker.ready);
      // Everything the page fetched is in the cache the worker answers from: the program and the
      // last resource the page loads.
      const list = siteList(site);
      const lastFile = list.files[list.files.length - 1][1];
      await page.waitForFunction(async (urls) => {
        const files = await caches.open("marvessa-files");
        const shell = await caches.open("marvessa-page");
        for (const u of urls) if (!(await files.match(u))) return false;
        return !!(await shell.match("./"));
      }, { timeout: 180000, polling: 500 }, [list.wasm.url, list.program.url, lastFile]);
      figures.offlineCopyAfterMs = Date.now() - offlineStart;
      const closed = new Promise((r) => server.close(r));
      server.closeAllConnections();  // the browser's kept-alive connections too
      await closed;
      await page.reload({ waitUntil: "domcontentloaded" });
      await firstFrame(page);
      await until(page, "expect store Koleksiyon-MANZARAKOLAY1 buluntu", 5);
      server = await serve(port);
    });

    await t.test("a landscape screen shows the menu on the whole screen", async () => {
      await until(page, "expect scene Ana", 20);
      await page.setViewport({ ...PHONE, width: 844, height: 390, isLandscape: true });
      await sleep(1500);
      // The canvas takes the screen's shape: the wall reaches every edge, the menu's column stays centred.
      const wall = await locate(page, "imgDuvar");
      assert.ok(wall, "the menu's wall is not drawn");
      assert.ok(wall.left <= 0.5 && wall.top <= 0.5 && wall.right >= 843.5 && wall.bottom >= 389.5,
                `the wall leaves a band: ${JSON.stringify(wall)}`);
      const play = await locate(page, "btnPlay");
      assert.ok(play && Math.abs(play.x - 422) < 3, "centred");
      assert.ok(play.top >= 0 && play.bottom <= 390, "on the screen");
      await shot(page, "landscape.png");
    });
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.writeFileSync(path.join(out, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
    console.log("browser figures: " + JSON.stringify(figures));
  }
});

// From the main menu into level 1 (landscapes, easy) until its cards can be turned.
async function openLevelOne(page) {
  await until(page, "expect scene Ana", 60);
  await until(page, "expect btnPlay pressable 1", 10);
  await sleep(2000);  // a first showing brings up the how-to-play dialog 1.2 s in
  const howTo = await query(page, "expect CanvasNasilOynanir exists 1");
  if (!howTo.startsWith("FAIL")) {
    await sleep(1200);
    // The dialog's button answers once the dialog has come in (later on a page still loading).
    await until(page, "expect btnAnladim pressable 1", 10);
    await touch(page, "btnAnladim");
    await until(page, "expect CanvasNasilOynanir exists 0", 5);
  }
  await sleep(1500);
  await touch(page, "btnPlay");
  await until(page, "expect btnManzara pressable 1", 5);
  await sleep(800);
  await touch(page, "btnManzara");
  await until(page, "expect scene MenuKolay", 60);
  await until(page, "expect gridLayout/0 pressable 1", 10);
  await sleep(800);
  await touch(page, "gridLayout/0");
  await until(page, "expect scene 1", 60);
  await until(page, "expect Kart01 pressable 1", 15);  // after the preview
}

// Turns cards of the four-card deal until one tap is left to win, and names that card: a pair is
// tried, a wrong pair tells which cards go together (each tap after the wrong pair has closed).
async function playToTheWinningTap(page) {
  const pair = async (a, b) => {
    await touch(page, a);
    await sleep(300);
    await touch(page, b);
    await sleep(1400);
    return (await query(page, `expect ${a} pressable 1`)).startsWith("FAIL");  // found cards stay open
  };
  if (await pair("Kart01", "Kart02")) { await touch(page, "Kart03"); await sleep(400); return "Kart04"; }
  if (await pair("Kart01", "Kart03")) { await touch(page, "Kart02"); await sleep(400); return "Kart04"; }
  // 1 goes with 4, so 2 with 3.
  assert.ok(await pair("Kart02", "Kart03"), "no card pairs with another");
  await touch(page, "Kart01");
  await sleep(400);
  return "Kart04";
}

test("a win is kept when the browser is killed 0.1 s after the winning tap", { timeout: 600000 }, async () => {
  fs.mkdirSync(out, { recursive: true });
  const server = await serve(0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "marvessa-chromium-"));
  let browser = await launch(profile);
  try {
    let page = await browser.newPage();
    await page.setViewport(PHONE);
    await page.goto(url, { waitUntil: "domcontentloaded" });
    await firstFrame(page);
    await openLevelOne(page);
    assert.ok((await query(page, "expect store KacinciBolum-KOLAYMANZARA 2")).startsWith("FAIL"), "won before the test");
    const last = await playToTheWinningTap(page);
    await touch(page, last);
    await sleep(100);
    // The nearest thing to a phone killing a backgrounded tab: no unload, no flush.
    browser.process().kill("SIGKILL");
    await new Promise((r) => browser.process().exitCode !== null ? r() : browser.process().once("exit", r));
    browser = await launch(profile);
    page = await browser.newPage();
    await page.setViewport(PHONE);
    await page.goto(url, { waitUntil: "domcontentloaded" });
    await firstFrame(page);
    await until(page, "expect store KacinciBolum-KOLAYMANZARA 2", 5);
    await until(page, "expect store Koleksiyon-MANZARAKOLAY1 buluntu", 5);
    assert.match((await query(page, "store get RekorYildiz-KOLAYMANZARA1")).trim(), /RekorYildiz-KOLAYMANZARA1.*[123]/);
  } finally {
    await browser.close().catch(() => {});
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});

// A second site from a copy of the resources with one text changed (a painting's English title),
// built by web/site.py from the same program; returns its folder and the changed text.
function changedSite(from) {
  const resources = process.env.MARVESSA_RESOURCES, program = process.env.MARVESSA_WEB_PROGRAM;
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "marvessa-update-"));
  const res = path.join(work, "res"), next = path.join(work, "site");
  fs.cpSync(resources, res, { recursive: true });
  fs.cpSync(from, next, { recursive: true, preserveTimestamps: true });
  const table = path.join(res, "paintings.tsv");
  const rows = fs.readFileSync(table, "utf8").split("\n");
  const head = rows[0].split("\t"), cells = rows[1].split("\t");
  const column = head.indexOf("title_en");
  assert.ok(column > 0, "paintings.tsv has no title_en column");
  cells[column] = cells[column] + " (restored)";
  rows[1] = cells.join("\t");
  fs.writeFileSync(table, rows.join("\n"));
  execFileSync("python3", [path.join(here, "../site.py"), "--resources", res, "--groups", path.join(here, "../first-screens.txt"),
                           "--program", program, "--page", path.join(here, "../page"), "--site", next], { stdio: "pipe" });
  return { work, dir: next, text: cells[column] };
}

// The files of `next` that `before` does not have with the same bytes.
function changedFiles(before, next) {
  return siteFiles(next).filter((name) => {
    const a = path.join(before, name), b = path.join(next, name);
    return !fs.existsSync(a) || !fs.readFileSync(a).equals(fs.readFileSync(b));
  });
}

test("a phone's first visit and an update over one shared 9 Mbit/s, 85 ms link", { timeout: 900000 }, async (t) => {
  fs.mkdirSync(out, { recursive: true });
  let root = site;
  let holdPage = 0;  // ms the server holds the page back (a slow network at a start)
  const server = await serve(0, { root: () => root, delay: (name) => (name === "index.html" ? holdPage : 0) });
  const link = await startThrottle({ targetPort: server.address().port, bitsPerSecond: 9e6, latencyMs: 85 });
  const url = `http://127.0.0.1:${link.port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "marvessa-chromium-"));
  const browser = await launch(profile);
  const figures = {};
  const work = [];
  const mb = (n) => +(n / 1e6).toFixed(2);
  try {
    const page = await browser.newPage();
    await page.setViewport(PHONE);
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));

    await t.test("the first visit downloads the site once", async () => {
      const files = siteFiles(site);
      const siteBytes = files.reduce((n, f) => n + wireSize(path.join(site, f)), 0);
      const started = Date.now();
      await page.goto(url, { waitUntil: "domcontentloaded" });
      await page.waitForFunction(() => window.Module && Module.marvessaFirstFrameMs > 0, { timeout: 180000, polling: 20 });
      const atFirstFrame = link.stats();
      figures.firstFrameMs = Math.round(await page.evaluate(() => Module.marvessaFirstFrameMs));
      figures.wireBeforeFirstFrameMB = mb(atFirstFrame.down + atFirstFrame.up);
      // Everything loaded, the worker installed and in control, its copy of the page kept.
      await page.waitForFunction(() => Module.marvessaOffline === true && navigator.serviceWorker.controller !== null,
                                 { timeout: 300000, polling: 200 });
      await page.waitForFunction(async () => !!(await (await caches.open("marvessa-page")).match("./")),
                                 { timeout: 30000, polling: 200 });
      figures.wholeGameLoadedMs = Math.round(await page.evaluate(() => Module.marvessaLoadedMs));
      await sleep(1000);  // anything still on its way crosses the link now
      const visit = link.stats();
      figures.siteMB = mb(siteBytes);
      figures.firstVisitWireMB = mb(visit.down + visit.up);
      figures.firstVisitConnections = visit.connections;
      figures.firstVisitSeconds = +((Date.now() - started) / 1000).toFixed(1);
      // Each file once: no file of the site was sent twice.
      const sent = server.log.filter((e) => e.status === 200).map((e) => e.name);
      const twice = sent.filter((n, i) => sent.indexOf(n) !== i);
      assert.deepEqual(twice, [], "sent more than once");
      assert.ok(visit.down + visit.up <= 1.05 * siteBytes,
                `the first visit took ${mb(visit.down + visit.up)} MB for a ${mb(siteBytes)} MB site`);
      assert.ok(atFirstFrame.down + atFirstFrame.up <= 2.5e6, `${figures.wireBeforeFirstFrameMB} MB before the first frame`);
      await until(page, "expect scene Ana", 60);
    });

    const canBuild = !!(process.env.MARVESSA_RESOURCES && process.env.MARVESSA_WEB_PROGRAM);
    const noBuild = !canBuild && "MARVESSA_RESOURCES and MARVESSA_WEB_PROGRAM are not set: no second site to update to";
    await t.test("the next start after a one-text change downloads only the changed files and runs the new version", { skip: noBuild }, async () => {
      const next = changedSite(site);
      work.push(next.work);
      const changed = changedFiles(site, next.dir);
      const changedBytes = changed.reduce((n, f) => n + wireSize(path.join(next.dir, f)), 0);
      figures.updateChangedFiles = changed.length;
      figures.updateChangedKB = +(changedBytes / 1e3).toFixed(1);
      assert.ok(changed.includes("index.html") && changed.some((f) => f.startsWith("files/") && f.endsWith(".tsv")),
                `changed: ${changed.join(" ")}`);
      assert.ok(changed.length <= 3, `one text changed, but so did: ${changed.join(" ")}`);
      const before = link.stats();
      server.log.length = 0;
      root = next.dir;
      await page.goto(url, { waitUntil: "domcontentloaded" });
      await firstFrame(page);
      assert.equal(await page.evaluate(() => Module.marvessaVersion), siteList(next.dir).version);
      await page.waitForFunction(() => Module.marvessaLoadedMs > 0, { timeout: 120000, polling: 200 });
      assert.ok((await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile("/res/paintings.tsv")))).includes(next.text));
      await sleep(1500);
      const after = link.stats();
      const sent = server.log.filter((e) => e.status === 200);
      figures.updateWireKB = +((after.down + after.up - before.down - before.up) / 1e3).toFixed(1);
      figures.updateSent = sent.map((e) => e.name);
      for (const e of sent) assert.ok(changed.includes(e.name), `${e.name} was sent but did not change`);
      assert.ok(sent.reduce((n, e) => n + e.bytes, 0) <= changedBytes);
    });

    await t.test("a game started on the kept copy takes the next update at the main menu", { skip: noBuild }, async () => {
      // The server is slow to send the page: the start uses the worker's copy (the version before),
      // the page then finds the new one, fetches its files and restarts once the menu rests.
      const next = changedSite(root);
      work.push(next.work);
      const version = siteList(next.dir).version;
      root = next.dir;
      holdPage = 6000;
      const before = await page.evaluate(() => Module.marvessaVersion);
      await page.reload({ waitUntil: "domcontentloaded" });
      await firstFrame(page);
      assert.equal(await page.evaluate(() => Module.marvessaVersion), before, "the start did not wait for the server");
      holdPage = 0;
      await page.waitForFunction((v) => window.Module && Module.marvessaVersion === v && Module.marvessaFirstFrameMs > 0,
                                 { timeout: 120000, polling: 200 }, version);
      await until(page, "expect scene Ana", 60);
    });
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await link.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
    for (const w of work) fs.rmSync(w, { recursive: true, force: true });
    fs.writeFileSync(path.join(out, "network.json"), JSON.stringify(figures, null, 2) + "\n");
    console.log("network figures: " + JSON.stringify(figures));
  }
});
