// A phone's radio on loopback: a TCP proxy whose connections all share one link of a given
// bandwidth and latency, as a phone's connections share its one radio. Chromium's own throttling
// slows each page request apart and leaves the service worker's requests alone; this slows
// everything that goes to the server, whoever asks.
//
// The link, per direction: one queue served at `bitsPerSecond`, a quantum at a time, taking turns
// between the connections that have something to send (so two downloads at once each get half);
// every quantum arrives half the round trip after it left. A new connection waits one round trip
// (the handshake) before its first byte goes through. Counts the bytes each way.
import net from "node:net";

const QUANTUM = 4096;           // bytes sent in one turn of a connection
const HIGH_WATER = 256 * 1024;  // a connection's queue above this pauses its source
const LOW_WATER = 64 * 1024;    // ... and below this lets it go on

class Direction {
  constructor(bytesPerMs, delayMs) {
    this.bytesPerMs = bytesPerMs;
    this.delayMs = delayMs;
    this.freeAt = 0;      // when the link is done with what was sent so far
    this.queues = [];     // connections (their queue of this direction) with something to send
    this.turn = 0;
    this.timer = null;
    this.bytes = 0;
  }

  // Queues a chunk of one connection's stream; `deliver(chunk)` runs when it has crossed the link.
  push(queue, chunk) {
    queue.chunks.push(chunk);
    queue.size += chunk.length;
    if (!this.queues.includes(queue)) this.queues.push(queue);
    if (queue.size > HIGH_WATER) queue.source.pause();
    this.pump();
  }

  pump() {
    const now = performance.now();
    if (this.freeAt < now) this.freeAt = now;
    // Sends ahead by a few milliseconds at most, so that a connection that starts sending later
    // gets its share at once instead of behind everything queued before it.
    while (this.queues.length && this.freeAt < now + 4) {
      if (this.turn >= this.queues.length) this.turn = 0;
      const queue = this.queues[this.turn];
      let piece = queue.chunks[0];
      if (piece.length > QUANTUM) {
        queue.chunks[0] = piece.subarray(QUANTUM);
        piece = piece.subarray(0, QUANTUM);
      } else {
        queue.chunks.shift();
      }
      queue.size -= piece.length;
      this.bytes += piece.length;
      this.freeAt += piece.length / this.bytesPerMs;
      arrive(queue, piece, this.freeAt + this.delayMs);
      if (queue.size < LOW_WATER && queue.source.isPaused()) queue.source.resume();
      if (queue.chunks.length === 0) {
        this.queues.splice(this.turn, 1);
        if (queue.ended) arrive(queue, null, this.freeAt + this.delayMs);
      } else {
        this.turn++;
      }
    }
    if (this.queues.length && !this.timer) {
      this.timer = setTimeout(() => { this.timer = null; this.pump(); }, Math.max(1, this.freeAt - now - 2));
    }
  }

  // The source ended: its end goes through after its last byte.
  end(queue) {
    queue.ended = true;
    if (queue.chunks.length === 0 && !this.queues.includes(queue)) {
      arrive(queue, null, Math.max(this.freeAt, performance.now()) + this.delayMs);
    }
  }
}

// Hands what crossed the link to the other side at its time, in the order it was sent (one timer
// per connection and direction: timers of different lengths may fire out of order). A null piece
// is the end of the stream.
function arrive(queue, piece, at) {
  queue.transit.push({ at, piece });
  if (queue.timer) return;
  const flush = () => {
    queue.timer = null;
    const now = performance.now();
    while (queue.transit.length && queue.transit[0].at <= now + 0.5) {
      const { piece: p } = queue.transit.shift();
      if (p === null) queue.finish(); else queue.deliver(p);
    }
    if (queue.transit.length) queue.timer = setTimeout(flush, Math.max(0, queue.transit[0].at - now));
  };
  queue.timer = setTimeout(flush, Math.max(0, at - performance.now()));
}

// Starts the proxy on 127.0.0.1 in front of `targetPort`. Resolves to { port, stats(), close() };
// stats() gives the bytes that crossed the link each way and the connections opened so far.
export function startThrottle({ targetPort, bitsPerSecond = 9e6, latencyMs = 85 }) {
  const bytesPerMs = bitsPerSecond / 8 / 1000;
  const down = new Direction(bytesPerMs, latencyMs / 2);
  const up = new Direction(bytesPerMs, latencyMs / 2);
  const sockets = new Set();
  let connections = 0;
  const server = net.createServer((client) => {
    connections++;
    client.pause();
    sockets.add(client);
    const origin = net.connect(targetPort, "127.0.0.1");
    origin.pause();
    sockets.add(origin);
    const closeBoth = () => { client.destroy(); origin.destroy(); sockets.delete(client); sockets.delete(origin); };
    client.on("error", closeBoth);
    origin.on("error", closeBoth);
    client.on("close", () => { sockets.delete(client); });
    origin.on("close", () => { sockets.delete(origin); });
    const toOrigin = { chunks: [], size: 0, transit: [], timer: null, source: client, deliver: (c) => origin.writable && origin.write(c),
                       finish: () => origin.end() };
    const toClient = { chunks: [], size: 0, transit: [], timer: null, source: origin, deliver: (c) => client.writable && client.write(c),
                       finish: () => client.end() };
    client.on("data", (c) => up.push(toOrigin, c));
    origin.on("data", (c) => down.push(toClient, c));
    client.on("end", () => up.end(toOrigin));
    origin.on("end", () => down.end(toClient));
    // The handshake: one round trip before anything goes through.
    setTimeout(() => { client.resume(); origin.resume(); }, latencyMs);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({
    port: server.address().port,
    stats: () => ({ down: down.bytes, up: up.bytes, connections }),
    close: () => new Promise((r) => { for (const s of sockets) s.destroy(); server.close(() => r()); }),
  })));
}
