// The browser build on a phone that turns: a level played upright at 390x844 (DPR 2), turned to
// 844x390 mid-level and back. The canvas fills the viewport at the device pixel ratio in both
// shapes (no bars: the wall reaches every edge), the board and the gauge lie on the screen and
// apart, and the level, the clock and the open card come through both turns.
//   MARVESSA_SITE (build-web/site)  CHROMIUM (/usr/bin/chromium)  MARVESSA_WEB_OUT (shots)
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { servePlain, sleep, touch, locate, query, until } from "./page.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.env.MARVESSA_SITE || path.join(here, "../../build-web/site"));
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";
const out = path.resolve(process.env.MARVESSA_WEB_OUT || path.join(site, "../browser-test"));
const UPRIGHT = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const TURNED = { ...UPRIGHT, width: 844, height: 390, isLandscape: true };
const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1 &&
                          Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1;

// The canvas fills the viewport at the device pixel ratio, and the play screen's pieces lie on it, apart.
async function expectLaidOut(page, view, what) {
  assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]),
                   [view.width * view.deviceScaleFactor, view.height * view.deviceScaleFactor], `${what}: canvas pixels`);
  const wall = await locate(page, "ArkaPlanE");
  assert.ok(wall, `${what}: no wall`);
  assert.ok(wall.left <= 0.5 && wall.top <= 0.5 && wall.right >= view.width - 0.5 && wall.bottom >= view.height - 0.5,
            `${what}: the wall leaves a band: ${JSON.stringify(wall)}`);
  const pieces = [["GostergeCerceve", await locate(page, "GostergeCerceve")], ["btnPause", await locate(page, "btnPause")]];
  for (const card of ["Kart01", "Kart02", "Kart03", "Kart04"]) pieces.push([card, await locate(page, card)]);
  for (const [name, r] of pieces) {
    assert.ok(r, `${what}: ${name} is not drawn`);
    assert.ok(r.left >= -0.5 && r.top >= -0.5 && r.right <= view.width + 0.5 && r.bottom <= view.height + 0.5,
              `${what}: ${name} leaves the screen: ${JSON.stringify(r)}`);
  }
  for (let i = 0; i < pieces.length; ++i) {
    for (let j = i + 1; j < pieces.length; ++j) {
      assert.ok(!overlap(pieces[i][1], pieces[j][1]), `${what}: ${pieces[i][0]} over ${pieces[j][0]}`);
    }
  }
  return Object.fromEntries(pieces);
}

async function clock(page) {
  const line = await query(page, "show txtSure");
  const m = /text="([^"]*)"/.exec(line);
  assert.ok(m, `no clock: ${line}`);
  return m[1];
}

test("a level played upright, turned and turned back", { timeout: 600000 }, async () => {
  assert.ok(fs.existsSync(path.join(site, "index.html")), `no site in ${site}: build it with web/build.sh`);
  fs.mkdirSync(out, { recursive: true });
  const server = await servePlain(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "marvessa-shapes-"));
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-gpu-sandbox", "--no-first-run",
                "--no-default-browser-check"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args,
                                           protocolTimeout: 180000 });
  try {
    const page = await browser.newPage();
    await page.setViewport(UPRIGHT);
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));
    await page.goto(url, { waitUntil: "domcontentloaded" });
    await page.waitForFunction(() => window.Module && Module.marvessaFirstFrameMs > 0, { timeout: 180000, polling: 100 });
    // The page reaches under a notch: the viewport covers it and the insets are the game's to keep clear.
    assert.match(await page.evaluate(() => document.querySelector("meta[name=viewport]").content), /viewport-fit=cover/);
    await until(page, "expect CanvasNasilOynanir exists 1", 20);
    await sleep(1200);
    await touch(page, "btnAnladim");
    await until(page, "expect CanvasNasilOynanir exists 0", 5);
    await sleep(800);
    await touch(page, "btnPlay");
    await until(page, "expect btnManzara pressable 1", 5);
    await sleep(800);
    await touch(page, "btnManzara");
    await until(page, "expect scene MenuKolay", 10);
    await until(page, "expect gridLayout/0 pressable 1", 10);
    await sleep(800);
    await touch(page, "gridLayout/0");
    await until(page, "expect scene 1", 10);
    await until(page, "expect Kart01 pressable 1", 15);

    const upright = await expectLaidOut(page, UPRIGHT, "upright");
    assert.ok(upright.GostergeCerceve.bottom <= upright.Kart01.top, "upright: the gauge is above the board");
    await touch(page, "Kart01");
    await until(page, "expect Kart01 pressable 0", 2);  // open
    const before = await clock(page);
    await page.screenshot({ path: path.join(out, "shapes-upright.png") });

    await page.setViewport(TURNED);
    await sleep(1500);
    await until(page, "expect scene 1", 2);
    await until(page, "expect Kart01 pressable 0", 1);  // still open
    const turned = await expectLaidOut(page, TURNED, "turned");
    assert.ok(turned.Kart02.right <= turned.GostergeCerceve.left, "turned: the gauge stands beside the board");
    assert.notEqual(await clock(page), before, "the clock runs on through the turn");
    await page.screenshot({ path: path.join(out, "shapes-turned.png") });
    // A card takes a touch at its new place.
    await touch(page, "Kart02");
    await until(page, "expect Kart02 pressable 0", 2);

    await page.setViewport(UPRIGHT);
    await sleep(1500);
    await until(page, "expect scene 1", 2);
    const back = await expectLaidOut(page, UPRIGHT, "turned back");
    for (const card of ["Kart01", "Kart02", "Kart03", "Kart04"]) {
      assert.ok(Math.abs(back[card].x - upright[card].x) < 1 && Math.abs(back[card].y - upright[card].y) < 1,
                `${card} is back in its place`);
    }
    await page.screenshot({ path: path.join(out, "shapes-back.png") });
    // The level plays on to its end: the taps that find both pairs of any four-card deal, each one
    // after a wrong pair has closed, leaving out the cards that are open or found already.
    const passes = (line) => query(page, line).then((a) => !a.startsWith("FAIL"));
    for (const card of ["Kart01", "Kart02", "Kart01", "Kart03", "Kart02", "Kart03", "Kart01", "Kart04"]) {
      await sleep(1300);
      if (await passes("expect CanvasSonucEkrani exists 1")) break;
      if (await passes(`expect ${card} pressable 1`)) await touch(page, card);
    }
    await until(page, "expect CanvasSonucEkrani exists 1", 8);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});
