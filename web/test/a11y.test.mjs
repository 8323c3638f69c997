// The browser build heard through its accessibility tree (CDP Accessibility.getFullAXTree), as a
// screen reader user plays: level 1 is reached and won by keyboard, every decision taken from
// what the focused control's node and the polite live region say, never from the canvas. Face-down
// cards say only their place; the paintings' titles are heard while they show.
//   MARVESSA_SITE (build-web/site)  CHROMIUM (/usr/bin/chromium)
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { servePlain, sleep } from "./page.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.env.MARVESSA_SITE || path.join(here, "../../build-web/site"));
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";
// What the accessibility tree says: the focused control's node (role and name) and the live
// region's text.
async function hear(cdp) {
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const { root } = await cdp.send("DOM.getDocument", { depth: 0 });
  const idOf = async (selector) => {
    const { nodeId } = await cdp.send("DOM.querySelector", { nodeId: root.nodeId, selector });
    if (!nodeId) return null;
    const { node } = await cdp.send("DOM.describeNode", { nodeId });
    return node.backendNodeId;
  };
  const focusId = await idOf("#marvessa-a11y-focus");
  const liveId = await idOf("#marvessa-a11y-live");
  const focusNode = nodes.find((n) => n.backendDOMNodeId === focusId);
  const liveNode = nodes.find((n) => n.backendDOMNodeId === liveId);
  const text = (n) => {
    if (!n) return "";
    if (n.role && n.role.value === "StaticText") return n.name ? n.name.value : "";
    return (n.childIds || []).map((c) => text(byId.get(c))).join("");
  };
  const all = nodes.map((n) => (n.name && n.name.value) || "").join("\n");
  return {
    role: focusNode && focusNode.role ? focusNode.role.value : "",
    name: focusNode && focusNode.name ? focusNode.name.value : "",
    live: text(liveNode).replace(/\u200b/g, ""),
    all,
  };
}

async function until(cdp, what, check, seconds) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await hear(cdp);
    if (check(last)) return last;
    await sleep(150);
  }
  assert.fail(`${what}: not heard in ${seconds} s (focus "${last && last.name}", live "${last && last.live}")`);
}

test("level 1 played through the accessibility tree alone", { timeout: 600000 }, async () => {
  assert.ok(fs.existsSync(path.join(site, "index.html")), `no site in ${site}: build it with web/build.sh`);
  const server = await servePlain(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "marvessa-a11y-"));
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-gpu-sandbox", "--no-first-run",
                "--no-default-browser-check", "--force-renderer-accessibility", "--lang=en-US"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args,
                                           protocolTimeout: 180000 });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 540, height: 960 });
    const cdp = await page.createCDPSession();
    await cdp.send("Accessibility.enable");
    await cdp.send("DOM.enable");
    await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: "domcontentloaded" });
    await page.waitForFunction(() => window.Module && Module.marvessaFirstFrameMs > 0, { timeout: 180000, polling: 100 });
    await page.focus("#canvas");
    const key = async (k) => { await page.keyboard.press(k); await sleep(250); };

    // The page names the game, and offers its own button that speaks the state.
    let heard = await hear(cdp);
    assert.match(heard.all, /Marvessa Memory/);
    assert.match(heard.all, /Say the state/);

    // The how-to-play dialog: the first key shows the focus on its button.
    await sleep(5000);
    await key("ArrowDown");
    heard = await until(cdp, "the how-to-play button", (h) => /I UNDERSTAND/i.test(h.name), 10);
    assert.equal(heard.role, "button");
    assert.match(heard.live, /I UNDERSTAND, button/i);
    await key("Enter");
    // The main menu's play button has an icon only: the layer names it.
    heard = await until(cdp, "the play button", (h) => h.name === "Play", 10);
    assert.match(heard.live, /Play, button/);
    await key("Enter");
    // The category chooser: down to the landscapes.
    for (let i = 0; i < 8 && !/Landscape/.test((await hear(cdp)).name); i++) await key("ArrowDown");
    await until(cdp, "the landscapes", (h) => /Landscape/.test(h.name), 5);
    await key("Enter");
    // The level select: its first tile is level 1.
    await sleep(2500);
    for (let i = 0; i < 10 && !/^Level 1\b/.test((await hear(cdp)).name); i++) await key("ArrowDown");
    heard = await until(cdp, "level 1's tile", (h) => /^Level 1\b/.test(h.name), 5);
    await key("Enter");

    // The preview: the focus starts on the first card, and the cards face up say their painting.
    heard = await until(cdp, "the first card", (h) => /card, row 1, column 1$/.test(h.name), 15);
    const titles = new Map();
    for (let i = 0; i < 4; i++) {
      const h = await hear(cdp);
      const m = /^(.+), card, row (\d+), column (\d+)$/.exec(h.name);
      assert.ok(m, `a face-up card says its painting and place: "${h.name}"`);
      titles.set(`${m[2]},${m[3]}`, m[1]);
      await key("Tab");
    }
    assert.equal(titles.size, 4, "four places heard");
    const groups = new Map();
    for (const [place, title] of titles) groups.set(title, [...(groups.get(title) || []), place]);
    assert.equal(groups.size, 2, `two pairs of titles: ${[...titles.values()]}`);

    // Play begins: the cards say only their place now.
    await until(cdp, "the start", (h) => /face down\. Play!/.test(h.live) || /face down$/.test(h.name), 12);
    for (let i = 0; i < 6 && !/face down$/.test((await hear(cdp)).name); i++) await key("Tab");
    heard = await until(cdp, "a face-down card", (h) => /face down$/.test(h.name), 3);
    for (const title of titles.values()) assert.ok(!heard.all.includes(title), `no closed card's title in the tree: ${title}`);
    // The state on demand: the S key, and the layer's own button.
    await sleep(1100);
    await key("s");
    await until(cdp, "the state key", (h) => /Level 1\. Pairs found: 0 of 2\. Time: \d\d:\d\d/.test(h.live), 3);
    await sleep(1100);
    await page.evaluate(() => document.getElementById("marvessa-a11y-state").click());
    await until(cdp, "the state button", (h) => /^Level 1\. Pairs found: 0 of 2/.test(h.live), 3);
    assert.equal(await page.evaluate(() => document.activeElement && document.activeElement.id), "canvas",
                 "the keys go back to the game");

    const goTo = async (place) => {
      const [r, c] = place.split(",");
      const want = new RegExp(`row ${r}, column ${c}(, face down)?$`);
      for (let i = 0; i < 6 && !want.test((await hear(cdp)).name); i++) await key("Tab");
      await until(cdp, `the card at ${place}`, (h) => want.test(h.name), 3);
    };
    let found = 0;
    for (const [title, places] of groups) {
      await goTo(places[0]);
      await key("Enter");
      heard = await until(cdp, `the turned card ${places[0]}`, (h) => h.name.startsWith(title) || h.live.startsWith(title), 3);
      await goTo(places[1]);
      await key("Enter");
      found++;
      if (found < 2) await until(cdp, "the pair", (h) => h.live.includes(`Pair found: ${found} of 2`), 5);
    }

    // The result: heard with its stars.
    heard = await until(cdp, "the result", (h) => /of 3 stars\. Time \d\d:\d\d/.test(h.live), 10);
    assert.match(heard.live, /[123] of 3 stars\. Time \d\d:\d\d/);
  } finally {
    await browser.close();
    server.close();
  }
});
