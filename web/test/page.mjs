// What the browser tests share: a plain static server for a built site, and the calls that reach
// the game in a page (its scripted query, waiting for a query to come true, where an object is
// drawn, a tap on it).
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

export const TYPES = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                       ".data": "application/octet-stream", ".png": "image/png",
                       ".webmanifest": "application/manifest+json" };

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Serves the site's files as they are (no compression, revalidated every time) on a free port.
export function servePlain(site) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://127.0.0.1");
    const name = url.pathname === "/" ? "index.html" : decodeURIComponent(url.pathname.slice(1));
    const file = path.join(site, name);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
                         "Content-Length": fs.statSync(file).size, "Cache-Control": "no-cache" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// One line of the game's script language, answered by the game ("no runtime" before it runs).
export async function query(page, line) {
  return page.evaluate((l) => Module.UTF8ToString ? Module.UTF8ToString(Module._marvessa_query(Module.allocateUTF8(l)))
                                                  : "no runtime", line);
}

// Asks the line again until it no longer fails, or fails the test after the seconds.
export async function until(page, line, seconds) {
  const end = Date.now() + seconds * 1000;
  let last = "";
  while (Date.now() < end) {
    last = await query(page, line);
    if (!last.startsWith("FAIL") && last !== "refused") return;
    await sleep(100);
  }
  assert.fail(`"${line}" did not come true in ${seconds} s: ${last}`);
}

// Where an object is drawn on the page, in CSS pixels, with its centre (null when it is not shown).
export async function locate(page, name) {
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

// A tap on the centre of an object.
export async function touch(page, name) {
  const at = await locate(page, name);
  assert.ok(at, `${name} is not on the screen`);
  await page.touchscreen.tap(at.x, at.y);
}
