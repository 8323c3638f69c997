// The throttling proxy the browser test measures through: bytes arrive whole and in order on
// many connections at once, connections share the one link instead of each getting it whole, a
// request waits for the handshake and the round trip, and the counts cover what crossed. Times are
// checked only from below (what the link cannot beat), never against a deadline.
import { test } from "node:test";
import assert from "node:assert/strict";
import http from "node:http";
import { startThrottle } from "./throttle.mjs";

// A body whose every byte depends on the request and its place, so that a lost, doubled or
// swapped piece shows.
function pattern(seed, length) {
  const b = Buffer.alloc(length);
  for (let i = 0; i < length; i++) b[i] = (i * 31 + seed * 7 + (i >> 12)) & 0xff;
  return b;
}

async function origin() {
  const server = http.createServer((req, res) => {
    const [, seed, length] = req.url.split("/").map(Number);
    const body = pattern(seed, length);
    res.writeHead(200, { "Content-Length": body.length });
    res.end(body);
  });
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  return server;
}

function download(port, seed, length, agent) {
  const started = performance.now();
  return new Promise((resolve, reject) => {
    http.get({ host: "127.0.0.1", port, path: `/${seed}/${length}`, agent }, (res) => {
      const parts = [];
      res.on("data", (c) => parts.push(c));
      res.on("end", () => resolve({ body: Buffer.concat(parts), ms: performance.now() - started }));
      res.on("error", reject);
    }).on("error", reject);
  });
}

test("the throttled link", async (t) => {
  const server = await origin();
  t.after(() => server.close());

  await t.test("bytes arrive whole and in order on many connections at once", async () => {
    const link = await startThrottle({ targetPort: server.address().port, bitsPerSecond: 400e6, latencyMs: 4 });
    const agent = new http.Agent({ keepAlive: true, maxSockets: 6 });
    try {
      const sizes = [1, 4095, 4096, 4097, 70000, 300000, 1000000];
      const jobs = [];
      for (let k = 0; k < 40; k++) jobs.push([k, sizes[k % sizes.length]]);
      const got = await Promise.all(jobs.map(([seed, length]) => download(link.port, seed, length, agent)));
      got.forEach((g, k) => assert.ok(g.body.equals(pattern(jobs[k][0], jobs[k][1])), `download ${k} arrived changed`));
      const total = jobs.reduce((n, [, length]) => n + length, 0);
      // Everything that went down: the bodies and their headers.
      assert.ok(link.stats().down > total && link.stats().down < total + jobs.length * 200, JSON.stringify(link.stats()));
      assert.ok(link.stats().up > 0);
    } finally {
      agent.destroy();
      await link.close();
    }
  });

  await t.test("two downloads at once share the link", async () => {
    const bitsPerSecond = 8e6, length = 200000;  // 0.2 s alone, 0.4 s for both
    const link = await startThrottle({ targetPort: server.address().port, bitsPerSecond, latencyMs: 10 });
    try {
      const started = performance.now();
      const [a, b] = await Promise.all([download(link.port, 1, length), download(link.port, 2, length)]);
      const both = performance.now() - started;
      const alone = (length * 8 / bitsPerSecond) * 1000;
      assert.ok(both >= 2 * alone * 0.98, `both in ${both} ms, one alone takes ${alone} ms`);
      // Turn by turn: neither gets the link to itself first.
      assert.ok(Math.min(a.ms, b.ms) >= 1.8 * alone, `the first finished in ${Math.min(a.ms, b.ms)} ms`);
    } finally {
      await link.close();
    }
  });

  await t.test("a request waits for the handshake and the round trip", async () => {
    const latencyMs = 120;
    const link = await startThrottle({ targetPort: server.address().port, bitsPerSecond: 100e6, latencyMs });
    const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });
    try {
      const first = await download(link.port, 3, 10, agent);
      assert.ok(first.ms >= 2 * latencyMs, `a new connection answered in ${first.ms} ms`);
      const again = await download(link.port, 4, 10, agent);  // the same connection: one round trip
      assert.ok(again.ms >= latencyMs, `a kept connection answered in ${again.ms} ms`);
      assert.equal(link.stats().connections, 1);
    } finally {
      agent.destroy();
      await link.close();
    }
  });
});
