// web/site.py on a small resource root: the same input gives the same site byte for byte, a
// changed file changes only its own name and the page's list, equal contents share one file, the
// groups follow web/first-screens.txt, and a broken group file stops the build with its line.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const script = path.join(here, "../site.py");
const page = path.join(here, "../page");
const groups = path.join(here, "../first-screens.txt");

function write(root, rel, content) {
  const file = path.join(root, rel);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, content);
}

// Every file under `dir`, relative path -> bytes.
function tree(dir) {
  const out = new Map();
  (function walk(d) {
    for (const e of fs.readdirSync(d, { withFileTypes: true })) {
      const p = path.join(d, e.name);
      if (e.isDirectory()) walk(p); else out.set(path.relative(dir, p), fs.readFileSync(p));
    }
  })(dir);
  return out;
}

function build(work, res, site, groupFile = groups) {
  return spawnSync("python3", [script, "--resources", res, "--groups", groupFile, "--program", path.join(work, "program"),
                               "--page", page, "--site", site], { encoding: "utf8" });
}

function list(site) {
  const html = fs.readFileSync(path.join(site, "index.html"), "utf8");
  const m = /<script id="marvessa-site" type="application\/json">([\s\S]*?)<\/script>/.exec(html);
  assert.ok(m, "the page carries no file list");
  assert.ok(!html.includes("@SITE@") && !html.includes("@PAGE_SCRIPT@"));
  return JSON.parse(m[1]);
}

test("the site's files", async (t) => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "marvessa-site-test-"));
  t.after(() => fs.rmSync(work, { recursive: true, force: true }));
  const res = path.join(work, "res");
  write(res, "levels.tsv", "level\tcards\n1\t4\n");
  write(res, "img/UI/intro.jpg", "intro picture");
  write(res, "img/UI/duvar.jpg", "wall picture");
  write(res, "_Fonts/eng.ttf", "latin font");
  write(res, "_Fonts/jp1.ttf", "japanese font");
  write(res, "img/ResimlerBuyuk/Cicek/1.jpg", "large painting");
  write(res, "img/_OYUN/Kart/a.png", "card");
  write(res, "img/_OYUN/Kart/b.png", "card");  // the same bytes as a.png
  write(res, "paintings.tsv", "name\ttitle\nrose\tA rose\n");
  write(work, "program/marvessa.js", "the program's script");
  write(work, "program/marvessa.wasm", "the program");

  const first = path.join(work, "site1");
  assert.equal(build(work, res, first).status, 0);

  await t.test("the same input gives the same site, byte for byte", () => {
    const again = path.join(work, "site2");
    assert.equal(build(work, res, again).status, 0);
    const a = tree(first), b = tree(again);
    assert.deepEqual([...a.keys()].sort(), [...b.keys()].sort());
    for (const [name, bytes] of a) assert.ok(bytes.equals(b.get(name)), `${name} differs`);
  });

  await t.test("names are contents, and the groups and their order follow the group file", () => {
    const l = list(first);
    const byPath = new Map(l.files.map((f) => [f[0], f]));
    assert.equal(byPath.get("img/_OYUN/Kart/a.png")[1], byPath.get("img/_OYUN/Kart/b.png")[1], "equal files, one name");
    assert.notEqual(byPath.get("img/UI/intro.jpg")[1], byPath.get("img/UI/duvar.jpg")[1]);
    for (const f of l.files) {
      assert.match(f[1], /^files\/[0-9a-f]{20}\.[a-z]+$/);
      assert.ok(fs.readFileSync(path.join(first, f[1])).equals(fs.readFileSync(path.join(res, f[0]))), f[0]);
      assert.equal(f[2], fs.statSync(path.join(res, f[0])).size);
    }
    const group = (p) => l.groups[byPath.get(p)[3]];
    assert.deepEqual(["levels.tsv", "img/UI/intro.jpg", "_Fonts/eng.ttf", "_Fonts/jp1.ttf", "img/UI/duvar.jpg",
                      "paintings.tsv", "img/_OYUN/Kart/a.png", "img/ResimlerBuyuk/Cicek/1.jpg"].map(group),
                     ["first", "first", "first", "menu", "menu", "menu", "rest", "rest"]);
    // The boards come before the large paintings (the group file's order within the rest).
    const order = l.files.map((f) => f[0]);
    assert.ok(order.indexOf("img/_OYUN/Kart/a.png") < order.indexOf("img/ResimlerBuyuk/Cicek/1.jpg"));
    assert.match(l.program.url, /^marvessa-[0-9a-f]{20}\.js$/);
    assert.match(l.wasm.url, /^marvessa-[0-9a-f]{20}\.wasm$/);
    assert.ok(fs.existsSync(path.join(first, "sw.js")));
  });

  await t.test("one changed text changes its own file and the page's list, nothing else", () => {
    const next = path.join(work, "site3");
    fs.cpSync(first, next, { recursive: true, preserveTimestamps: true });
    write(res, "paintings.tsv", "name\ttitle\nrose\tA red rose\n");
    assert.equal(build(work, res, next).status, 0);
    const a = tree(first), b = tree(next);
    const changed = [...b.keys()].filter((n) => !a.has(n) || !a.get(n).equals(b.get(n))).sort();
    const gone = [...a.keys()].filter((n) => !b.has(n));
    const oldName = list(first).files.find((f) => f[0] === "paintings.tsv")[1];
    const newName = list(next).files.find((f) => f[0] === "paintings.tsv")[1];
    assert.notEqual(oldName, newName);
    assert.deepEqual(changed, [newName, "index.html"].sort());
    assert.deepEqual(gone, [oldName], "the old version's file stays behind");
    assert.notEqual(list(first).version, list(next).version);
  });

  await t.test("a broken group file stops the build and names its line", () => {
    const bad = path.join(work, "bad-groups.txt");
    fs.writeFileSync(bad, "first levels.tsv\nsoon img/UI\n");
    const r = build(work, res, path.join(work, "site4"), bad);
    assert.notEqual(r.status, 0);
    assert.match(r.stderr, /bad-groups\.txt:2: expected one of first, menu, rest/);
  });

  await t.test("an empty resource root is refused", () => {
    fs.mkdirSync(path.join(work, "empty"));
    const r = build(work, path.join(work, "empty"), path.join(work, "site5"));
    assert.notEqual(r.status, 0);
    assert.match(r.stderr, /no resources/);
  });
});
