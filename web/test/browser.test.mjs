// The browser build in Debian's Chromium on a phone-sized touch screen (390x844, DPR 2): the intro
// and the menu draw, the back gesture reaches the game's back rules without leaving the page, level
// 1 is won by touch, a reload keeps the stars and the award, the service worker serves the game with
// the server stopped, and a landscape screen shows the menu on the whole screen.
//   MARVESSA_SITE (build-web/site)  CHROMIUM (/usr/bin/chromium)  MARVESSA_WEB_OUT (shots, figures)
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import zlib from "node:zlib";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.env.MARVESSA_SITE || path.join(here, "../../build-web/site"));
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";
const out = path.resolve(process.env.MARVESSA_WEB_OUT || path.join(site, "../browser-test"));
const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const TYPES = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream", ".png": "image/png", ".webmanifest": "application/manifest+json" };

const COMPRESSED = new Set([".wasm", ".js", ".html", ".webmanifest"]);

function serve(port) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://127.0.0.1");
    const name = url.pathname === "/" ? "index.html" : decodeURIComponent(url.pathname.slice(1));
    const file = path.join(site, name);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const type = TYPES[path.extname(file)] || "application/octet-stream";
    // Compressed as web/serve.py sends them: the program and its scripts, when the browser takes gzip.
    if (COMPRESSED.has(path.extname(file)) && /\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
      const body = zlib.gzipSync(fs.readFileSync(file), { level: 6 });
      res.writeHead(200, { "Content-Type": type, "Content-Encoding": "gzip", "Vary": "Accept-Encoding",
                           "Content-Length": body.length, "Cache-Control": "no-cache" });
      res.end(body);
      return;
    }
    res.writeHead(200, { "Content-Type": type, "Content-Length": fs.statSync(file).size, "Cache-Control": "no-cache" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function query(page, line) {
  return page.evaluate((l) => Module.UTF8ToString ? Module.UTF8ToString(Module._marvessa_query(Module.allocateUTF8(l)))
                                                  : "no runtime", line);
}

async function until(page, line, seconds) {
  const end = Date.now() + seconds * 1000;
  let last = "";
  while (Date.now() < end) {
    last = await query(page, line);
    if (!last.startsWith("FAIL") && last !== "refused") return;
    await sleep(100);
  }
  assert.fail(`"${line}" did not come true in ${seconds} s: ${last}`);
}

// The centre of an object on the page, in CSS pixels.
async function locate(page, name) {
  return page.evaluate((n) => {
    const text = Module.UTF8ToString(Module._marvessa_locate(Module.allocateUTF8(n)));
    if (!text) return null;
    const [l, t, r, b] = text.split(" ").map(Number);
    const c = Module.canvas.getBoundingClientRect();
    const kx = c.width / Module.canvas.width, ky = c.height / Module.canvas.height;
    return { left: c.left + l * kx, top: c.top + t * ky, right: c.left + r * kx, bottom: c.top + b * ky,
             x: c.left + (l + r) / 2 * kx, y: c.top + (t + b) / 2 * ky };
  }, name);
}

async function touch(page, name) {
  const at = await locate(page, name);
  assert.ok(at, `${name} is not on the screen`);
  await page.touchscreen.tap(at.x, at.y);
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
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=user-gesture-required",
                "--disable-gpu-sandbox", "--no-first-run", "--no-default-browser-check"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");  // Chromium's sandbox refuses root
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args,
                                           protocolTimeout: 180000 });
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
      const manifest = await page.evaluate(async () => {
        const m = await (await fetch(document.querySelector("link[rel=manifest]").href)).json();
        const sizes = [];
        for (const icon of m.icons) {
          const img = new Image();
          img.src = icon.src;
          await img.decode();
          sizes.push(`${img.naturalWidth}x${img.naturalHeight}` === icon.sizes);
        }
        return { name: m.name, orientation: m.orientation, theme: m.theme_color, sizes };
      });
      assert.deepEqual(manifest, { name: "Marvessa Memory", orientation: "portrait", theme: "#5b2a2e", sizes: [true, true] });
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
      await until(page, "expect scene MenuKolay", 10);
      await until(page, "expect gridLayout/0 pressable 1", 10);
      await sleep(800);
      await touch(page, "gridLayout/0");
      await until(page, "expect scene 1", 10);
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
      await sleep(1500);
      await shot(page, "won.png");
    });

    await t.test("a reload keeps the stars and the award", async () => {
      await sleep(1000);  // the save is written shortly after each change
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
      // The install copies every file of the site into its cache.
      await page.waitForFunction(async () => {
        const keys = await caches.keys();
        for (const k of keys) {
          const c = await caches.open(k);
          if (await c.match("./marvessa.data")) return true;
        }
        return false;
      }, { timeout: 180000, polling: 500 });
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
